// libSound: the sound player - one looping music channel that fades out on a track change, and
// ten one-shot effect channels. It lives for the whole run on a persistent object.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundSink.h"
#include "platform/core/Component.h"
#include "toolkit/ListResDir.h"

namespace velandra {

class PrefStore;

class libSound final : public BehaviourOf<libSound>, public SoundSink {
public:
    static constexpr const char* BGM_PATH = ListResDir::AUDIO_BGM;
    static constexpr const char* SE_PATH = ListResDir::AUDIO_SE;
    static constexpr const char* BGM_VOLUME_KEY = "BGM_VOLUME_KEY";
    static constexpr const char* SE_VOLUME_KEY = "SE_VOLUME_KEY";
    static constexpr float BGM_VOLUME_DEFULT = 1.0f;
    static constexpr float SE_VOLUME_DEFULT = 1.0f;
    static constexpr float BGM_FADE_SPEED_RATE_HIGH = 0.9f;
    static constexpr float BGM_FADE_SPEED_RATE_LOW = 0.3f;
    static constexpr int SE_SOURCE_NUM = 10;

    // The volumes live in prefs; the store and the mixer must outlive the player.
    explicit libSound(PrefStore& prefs, Mixer& mix = mixer());
    libSound(const libSound&) = default;
    ~libSound() override;

    // Opens the 11 channels at the stored volumes, loads every clip of both folders and makes
    // this player the game's sound sink. Runs once; later calls do nothing.
    void init();

    void PlaySE(const std::string& seName, float delay) override;
    void PlayBGM(const std::string& bgmName, float fadeSpeedRate) override;
    void StopBGM() override;
    void FadeOutBGM(float fadeSpeedRate, bool stop_bgm);
    void FadeInBGM(float fadeSpeedRate);
    void ChangeVolume(float BGMVolume, float SEVolume) override;

    // One frame: the music fade, then effects whose delay has run out.
    void step(float dt);
    void update() override;

    // The mixer channels, for the backends' state dumps (-1 / empty before init).
    int musicChannel() const { return _bgmSource; }
    const std::vector<int>& effectChannels() const { return _seSourceList; }

private:
    struct DelayedSE {
        ClipId clip;
        float wait;
    };
    float storedVolume(const char* key, float def) const;
    void playOnFreeChannel(ClipId clip);

    PrefStore& prefs_;
    Mixer& mixer_;

    float _bgmFadeSpeedRate = BGM_FADE_SPEED_RATE_HIGH;
    std::string _nextBGMName;
    bool _isFadeOut = false;
    bool _isFadeIn = false;
    float _fadeinVol = 1.0f;
    bool _isFadeStop = false;
    int _bgmSource = -1;
    std::string _bgmClipName;  // the clip last set on the music channel
    std::vector<int> _seSourceList;
    std::unordered_map<std::string, ClipId> _bgmDic;
    std::unordered_map<std::string, ClipId> _seDic;
    std::vector<DelayedSE> _delayedSE;
};

}  // namespace velandra
