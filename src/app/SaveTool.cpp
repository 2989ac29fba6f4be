// SaveTool: the save commands. show, export and check only look at the folder (the slots as
// stored, no start-up rules run); import takes the folder's lock, applies a payload exactly as a
// successful cloud restore does, then saves.
#include "app/SaveTool.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "cards/achieveDat.h"
#include "cards/cardInfo.h"
#include "platform/services/MemorySavedGame.h"
#include "platform/store/FileStore.h"
#include "services/a_cloudSave.h"
#include "state/gmDat.h"
#include "state/libSave.h"

namespace velandra {

namespace {

using KI = cardInfo::KINDINFO;
using GCPACK = cardInfo::GCPACK;

constexpr const char* kUsage =
    "usage: velandra save show [--data-dir D]\n"
    "       velandra save export FILE [--data-dir D]\n"
    "       velandra save import FILE [--data-dir D]\n"
    "       velandra save check [--data-dir D]\n";

struct Command {
    std::string verb;
    std::string file;     // export / import
    std::string dataDir;  // empty: the default data folder
};

std::optional<Command> parse(const std::vector<std::string>& args) {
    if (args.empty()) return std::nullopt;
    Command c;
    c.verb = args[0];
    std::vector<std::string> words;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--data-dir") {
            if (++i >= args.size() || args[i].empty()) return std::nullopt;
            c.dataDir = args[i];
        } else if (a.rfind("--data-dir=", 0) == 0 && a.size() > 11) {
            c.dataDir = a.substr(11);
        } else if (a.rfind("--", 0) == 0) {
            return std::nullopt;
        } else {
            words.push_back(a);
        }
    }
    const bool wantsFile = c.verb == "export" || c.verb == "import";
    const bool known = wantsFile || c.verb == "show" || c.verb == "check";
    if (!known || words.size() != (wantsFile ? 1u : 0u)) return std::nullopt;
    if (wantsFile) c.file = words[0];
    return c;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "velandra: %s\n", message.c_str());
    return 1;
}

bool hasSave(const PrefStore& store) {
    return store.getInt(libSave::KEY_DATA_INIT, 0) != 0;
}

// Loads the stored slots without running the start-up rules (no first run can happen here:
// callers make sure a save exists).
void loadSlots() {
    libSave::dataInit(gmDat::OTHERD_MAX, gmDat::TIME_DAT_MAX);
}

nlohmann::ordered_json describeSave() {
    nlohmann::ordered_json j;
    j["money"] = gmDat::moneyGet();
    j["storm_now"] = gmDat::otherdGet(gmDat::OTHERD_STORM_NOW);
    j["storm_max"] = gmDat::otherdGet(gmDat::OTHERD_STORM_MAX);
    j["se"] = gmDat::otherdGet(gmDat::OTHERD_SE);
    j["bgm"] = gmDat::otherdGet(gmDat::OTHERD_BGM);
    j["result_skip"] = gmDat::optGet_ResultSkip();
    j["version"] = gmDat::otherdGet(gmDat::OTHERD_VERSION);
    j["kinds"] = cardInfo::cdataGet(GCPACK::MAX, KI::GET_KIND);
    j["copies"] = cardInfo::cdataGet(GCPACK::MAX, KI::GET_NUM);
    auto& byRarity = j["copies_by_rarity"] = nlohmann::ordered_json::array();
    for (int r = 0; r < cardInfo::GCRARE_MAX; ++r)
        byRarity.push_back(cardInfo::cdataGet(GCPACK::MAX, KI(int(KI::N_NUM) + r)));
    auto& packs = j["packs"] = nlohmann::ordered_json::array();
    for (int p = 0; p < int(GCPACK::MAX); ++p) {
        packs.push_back({{"code", p},
                         {"unlocked", cardInfo::packOpen_Now(GCPACK(p))},
                         {"percent", cardInfo::cdataGet(GCPACK(p), KI::PACK_PERCENT)}});
    }
    auto& states = j["achievements"] = nlohmann::ordered_json::array();
    for (int i = 0; i < achieveDat::AC_LNUM_MAX; ++i)
        states.push_back(achieveDat::myacGet(i));
    auto& favs = j["favourites"] = nlohmann::ordered_json::array();
    for (int i = 0; i < cardInfo::favCard_Kind(); ++i)
        favs.push_back(gmDat::otherdGet(gmDat::OTHERD_FAVCARD + i));
    auto& ex = j["exchange"] = nlohmann::ordered_json::array();
    for (int r = 0; r < cardInfo::GCRARE_MAX; ++r)
        ex.push_back(cardInfo::exchangeGet(r));
    return j;
}

// The save as the store found it, or why there is none to read.
bool readable(const FileStore& store, int& rc) {
    if (const std::string why = store.refusal(); !why.empty()) {
        rc = fail(why);
        return false;
    }
    if (!hasSave(store)) {
        rc = fail("no save in " + store.folder());
        return false;
    }
    loadSlots();
    return true;
}

int show(FileStore& store) {
    int rc = 0;
    if (!readable(store, rc)) return rc;
    std::printf("%s\n", describeSave().dump().c_str());
    return 0;
}

bool writeFile(const std::string& file, const std::vector<uint8_t>& bytes) {
    // The payload is the player's save: readable by them alone.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int e = errno;
            ::close(fd);
            errno = e;
            return false;
        }
        done += size_t(n);
    }
    return ::close(fd) == 0;
}

int exportPayload(FileStore& store, const std::string& file) {
    if (store.ownsPath(file))
        return fail(file + " is one of the save's own files; export to a file of its own");
    int rc = 0;
    if (!readable(store, rc)) return rc;
    if (!writeFile(file, a_cloudSave::payloadEncode()))
        return fail("cannot write " + file + " (" + std::strerror(errno) + ")");
    std::printf("exported the save of %s to %s (%d bytes)\n", store.folder().c_str(), file.c_str(),
                a_cloudSave::PAYLOAD_BYTES);
    return 0;
}

// Reads the first payload's worth of a file; anything beyond it is not part of a payload.
bool readPayload(const std::string& file, std::vector<uint8_t>& out, std::string& why) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        why = std::filesystem::exists(file, ec) ? "is not a regular file" : "does not exist";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = std::string("cannot be read (") + std::strerror(errno) + ")";
        return false;
    }
    out.assign(size_t(a_cloudSave::PAYLOAD_BYTES), 0);
    in.read(reinterpret_cast<char*>(out.data()), a_cloudSave::PAYLOAD_BYTES);
    const size_t got = size_t(in.gcount());
    if (got < out.size()) {
        why = "holds " + std::to_string(got) + " bytes; a save payload is " +
              std::to_string(a_cloudSave::PAYLOAD_BYTES) + " bytes";
        return false;
    }
    return true;
}

// The payload over the loaded save, as the game's cloud restore applies it, then one flush.
int applyPayload(FileStore& store, const std::string& file, std::vector<uint8_t> payload) {
    // As in the game: the start (a first start in an empty folder), then the restore.
    gmDat::init();
    // The file takes the restore's own road, as the cloud's saved game.
    MemorySavedGame cloud(std::move(payload));
    setGameService(&cloud);
    bool restored = false;
    a_cloudSave::RestoreDataFromCloud([&](bool ok) { restored = ok; });
    setGameService(nullptr);
    if (!restored)
        return fail(file + " could not be applied; the save keeps what it held before the import");
    // The transferred game's empty gauge fills from now, not from the old stamp.
    libSave::timeReset(gmDat::T_SPAN_STONE);
    a_cloudSave::restoreSettle();
    gmDat::next_save_flg = false;
    if (!store.flush()) return fail("the import could not be saved: " + store.lastError());
    std::printf("imported %s into %s\n", file.c_str(), store.folder().c_str());
    return 0;
}

int importPayload(const Command& cmd) {
    std::vector<uint8_t> payload;
    std::string why;
    if (!readPayload(cmd.file, payload, why))
        return fail(cmd.file + " " + why + "; the save was not changed");
    FileStore store(cmd.dataDir);
    if (store.lock() == FileStore::Lock::InUse)
        return fail(store.lockError() + " The save was not changed.");
    if (store.lock() != FileStore::Lock::Held)
        return fail(store.lockError() + "; the save was not changed");
    if (const std::string refused = store.refusal(); !refused.empty()) return fail(refused);
    libSave::setStore(&store);
    const int rc = applyPayload(store, cmd.file, std::move(payload));
    libSave::setStore(nullptr);
    return rc;
}

const char* sourceText(LoadReport::Source s) {
    switch (s) {
        case LoadReport::Source::Current:
            return "the current file";
        case LoadReport::Source::Previous:
            return "the previous generation";
        case LoadReport::Source::Fresh:
        default:
            return "nothing (no sound save file)";
    }
}

// Slots whose stored value no play can produce.
std::vector<std::string> outOfRange() {
    std::vector<std::string> out;
    auto want = [&](const char* what, int slot, int lo, int hi) {
        const int v = gmDat::otherdGet(slot);
        if (v < lo || v > hi) {
            char line[160];
            std::snprintf(line, sizeof line, "%s (slot %d) is %d, outside %d-%d", what, slot, v, lo,
                          hi);
            out.emplace_back(line);
        }
    };
    want("money", gmDat::OTHERD_MY_MONEY, 0, gmDat::MONEY_MAX);
    want("effect volume", gmDat::OTHERD_SE, 0, gmDat::VOLUME_MAX);
    want("music volume", gmDat::OTHERD_BGM, 0, gmDat::VOLUME_MAX);
    want("gauge capacity", gmDat::OTHERD_STORM_MAX, 73000, 90000);
    want("gauge", gmDat::OTHERD_STORM_NOW, 0, gmDat::otherdGet(gmDat::OTHERD_STORM_MAX));
    for (int i = 0; i < achieveDat::AC_LNUM_MAX; ++i) {
        const int slot = gmDat::OTHERD_ACHIEVE + i / gmDat::PACK_DIGITS;
        const int raw = gmDat::otherdGet(slot);
        if (raw < 0) {
            // One line for the whole slot: its digits are not states at all.
            if (i % gmDat::PACK_DIGITS == 0)
                out.push_back("achievement slot " + std::to_string(slot) + " is " +
                              std::to_string(raw) + ", below 0");
            continue;
        }
        const int d = gmDat::digitGet(gmDat::OTHERD_ACHIEVE, i);
        if (d > achieveDat::AC_CLEAR_F_END) {
            out.push_back("achievement " + std::to_string(i) + " (slot " + std::to_string(slot) +
                          ") has state " + std::to_string(d) + ", outside 0-2");
        }
    }
    for (int s = 0; s <= cardInfo::ALLCARD_MAX / 9; ++s)
        want("card copies", gmDat::OTHERD_NUMSET + s, 0, 999999999);
    for (int i = 0; i < cardInfo::FAVCARD_MAX; ++i)
        want("favourite", gmDat::OTHERD_FAVCARD + i, 0, cardInfo::ALLCARD_MAX);
    return out;
}

int check(FileStore& store) {
    const LoadReport& r = store.loadReport();
    std::printf("folder: %s\n", r.folder.c_str());
    if (!r.unreadable.empty()) {
        std::printf("unreadable: %s\n", r.unreadable.c_str());
        std::printf("the save cannot be read; nothing was changed\n");
        return 1;
    }
    std::printf("loaded: %s\n", sourceText(r.source));
    for (const std::string& s : r.recovered)
        std::printf("recovered: %s\n", s.c_str());
    for (const std::string& s : r.damaged)
        std::printf("damaged: %s\n", s.c_str());
    if (!r.message.empty()) std::printf("message: %s\n", r.message.c_str());
    if (!hasSave(store)) {
        std::printf("save: none\n");
        return 1;
    }
    int stored = 0;
    for (int i = 0; i < gmDat::OTHERD_MAX; ++i)
        stored += store.hasKey(libSave::otherKey(i));
    const bool id = store.getString(libSave::KEY_MYID_DATA).size() == 36;
    std::printf("save: %d of %d slots stored, install id %s\n", stored, gmDat::OTHERD_MAX,
                id ? "present" : "missing");
    loadSlots();
    const std::vector<std::string> bad = outOfRange();
    // A hostile payload can put every slot out of range: name the first few, count the rest.
    constexpr size_t kListed = 20;
    for (size_t i = 0; i < bad.size() && i < kListed; ++i)
        std::printf("out of range: %s\n", bad[i].c_str());
    if (bad.size() > kListed) std::printf("out of range: %zu more\n", bad.size() - kListed);
    // A crash the loader recovers from by itself loses nothing: not a problem of the save.
    const bool sound = r.damaged.empty() && bad.empty();
    std::printf("%s\n", !sound ? "problems found" : r.recovered.empty() ? "ok" : "recovered");
    return sound ? 0 : 1;
}

}  // namespace

int runSaveTool(const std::vector<std::string>& args) {
    const std::optional<Command> cmd = parse(args);
    if (!cmd) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (cmd->verb == "import") return importPayload(*cmd);
    // The reading commands only look: no lock, nothing moved or written in the folder, so they
    // run beside a game that is playing on it.
    FileStore store(cmd->dataDir, cmd->verb == "check", FileStore::Access::Inspect);
    libSave::setStore(&store);
    int rc = 1;
    if (cmd->verb == "show") rc = show(store);
    if (cmd->verb == "export") rc = exportPayload(store, cmd->file);
    if (cmd->verb == "check") rc = check(store);
    libSave::setStore(nullptr);
    return rc;
}

}  // namespace velandra
