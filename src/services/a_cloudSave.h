// a_cloudSave: backup of the 2048 save slots to the game service's saved games and restore from
// there, so a player can move a game to another device. The payload is the slots in index order,
// each a little-endian signed 32-bit integer: 8192 bytes, no header, no time stamps, no install id.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace velandra {

class a_cloudSave {
public:
    using Callback = std::function<void(bool success)>;

    static constexpr const char* cCloudSaveName = "game_savedata";
    static constexpr int PAYLOAD_SLOTS = 2048;
    static constexpr int PAYLOAD_BYTES = PAYLOAD_SLOTS * 4;

    // The payload of the last backup.
    static std::vector<uint8_t> mSaveData;
    // -1 at start and after a failure, 0 while an operation runs, 1 after a success.
    static int mCloudSaveResult;

    // my_cb(true) once the payload is stored in the cloud, my_cb(false) otherwise (at once when
    // not signed in; a sign-in is started then). The local save is not changed.
    static void BackupDataToCloud(Callback my_cb);
    // my_cb(true) once the cloud payload has replaced the slots (memory and store, no flush),
    // my_cb(false) otherwise, with every slot as it was. Time stamps are not touched.
    static void RestoreDataFromCloud(Callback my_cb);

    // The payload of the slots as they are now.
    static std::vector<uint8_t> payloadEncode();
    // Slot i of a payload of at least PAYLOAD_BYTES.
    static int32_t payloadSlot(std::span<const uint8_t> data, int i);
    // Writes every slot of the payload through to the store; bytes beyond PAYLOAD_BYTES are
    // ignored. False, with nothing written, when the payload is shorter.
    static bool payloadApply(std::span<const uint8_t> data);
    // How a transferred game starts once the restore was confirmed to the player: no money, an
    // empty gauge, the accrual stamp saved, the money counter jumping, and a save pending.
    static void restoreSettle();

    // The dialog texts of both flows (shown in Japanese in both languages).
    static constexpr const char* MSG_BACKUP_CONFIRM =
        "クラウド上に引き継ぎ用データを保存します。引き継ぎの際に想数石やストームグラスの値は0に"
        "なります。";
    static constexpr const char* MSG_RESTORE_CONFIRM =
        "クラウド上の引き継ぎデータを現在のデータに反映します。現在進行中のデータは削除されます。"
        "引き継ぎの際に想数石やストームグラスの値は0になります。";
    static constexpr const char* MSG_BACKUP_DONE = "引き継ぎ用データの保存が完了しました。";
    static constexpr const char* MSG_BACKUP_FAILED = "引き継ぎ用データの保存に失敗しました。";
    static constexpr const char* MSG_RESTORE_DONE = "引き継ぎ用データを反映しました。";
    static constexpr const char* MSG_RESTORE_FAILED = "引き継ぎ用データの反映に失敗しました";
};

}  // namespace velandra
