// libSound: track changes through a fade-out, effect channel choice, volumes in the store.
#include "toolkit/libSound.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"

namespace velandra {

libSound::libSound(PrefStore& prefs, Mixer& mix) : prefs_(prefs), mixer_(mix) {}

libSound::~libSound() {
    if (&soundSink() == this) setSoundSink(nullptr);
}

float libSound::storedVolume(const char* key, float def) const {
    // The store is outside input: a damaged value must not leave the game mute or deafening.
    const float v = prefs_.getFloat(key, def);
    return std::isnan(v) ? def : std::clamp(v, 0.0f, 1.0f);
}

void libSound::init() {
    if (_bgmSource >= 0) return;
    _bgmSource = mixer_.addChannel();
    for (int i = 0; i < SE_SOURCE_NUM; ++i)
        _seSourceList.push_back(mixer_.addChannel());
    mixer_.setVolume(_bgmSource, storedVolume(BGM_VOLUME_KEY, BGM_VOLUME_DEFULT));
    const float se = storedVolume(SE_VOLUME_KEY, SE_VOLUME_DEFULT);
    for (int ch : _seSourceList)
        mixer_.setVolume(ch, se);
    for (const ClipInfo& c : mixer_.loadFolder(BGM_PATH))
        _bgmDic[c.name] = c.id;
    for (const ClipInfo& c : mixer_.loadFolder(SE_PATH))
        _seDic[c.name] = c.id;
    setSoundSink(this);
}

void libSound::PlaySE(const std::string& seName, float delay) {
    const auto it = _seDic.find(seName);
    if (it == _seDic.end()) {
        logWarning(seName + "という名前のSEがありません");
        return;
    }
    if (delay > 0)
        _delayedSE.push_back({it->second, delay});
    else
        playOnFreeChannel(it->second);
}

void libSound::playOnFreeChannel(ClipId clip) {
    // All ten busy: the effect is dropped rather than cutting one that is still sounding.
    for (int ch : _seSourceList) {
        if (!mixer_.isPlaying(ch)) {
            mixer_.play(ch, clip, false);
            return;
        }
    }
}

void libSound::PlayBGM(const std::string& bgmName, float fadeSpeedRate) {
    const auto it = _bgmDic.find(bgmName);
    if (it == _bgmDic.end()) {
        logWarning(bgmName + "という名前のBGMがありません");
        return;
    }
    if (!mixer_.isPlaying(_bgmSource)) {
        _nextBGMName.clear();
        _bgmClipName = bgmName;
        mixer_.play(_bgmSource, it->second, true);
    } else if (_bgmClipName != bgmName) {
        // The new track starts when the old one has faded out; a later request replaces it.
        _nextBGMName = bgmName;
        FadeOutBGM(fadeSpeedRate, true);
    }
}

void libSound::StopBGM() {
    mixer_.stop(_bgmSource);
    // Stopping means silence: a fade in progress must not start the next track afterwards
    // (a video would play over music), and the channel gets back the level the fade took.
    if (_isFadeOut || _isFadeIn) {
        _isFadeOut = _isFadeIn = false;
        _nextBGMName.clear();
        mixer_.setVolume(_bgmSource, storedVolume(BGM_VOLUME_KEY, BGM_VOLUME_DEFULT));
    }
}

void libSound::FadeOutBGM(float fadeSpeedRate, bool stop_bgm) {
    if (!mixer_.isPlaying(_bgmSource)) return;
    _bgmFadeSpeedRate = fadeSpeedRate;
    _isFadeOut = true;
    _isFadeStop = stop_bgm;
}

void libSound::FadeInBGM(float fadeSpeedRate) {
    if (!mixer_.isPlaying(_bgmSource)) return;
    _isFadeIn = true;
    _bgmFadeSpeedRate = fadeSpeedRate;
    _fadeinVol = storedVolume(BGM_VOLUME_KEY, BGM_VOLUME_DEFULT);
}

void libSound::ChangeVolume(float BGMVolume, float SEVolume) {
    const float bgm = std::isnan(BGMVolume) ? 0.0f : std::clamp(BGMVolume, 0.0f, 1.0f);
    const float se = std::isnan(SEVolume) ? 0.0f : std::clamp(SEVolume, 0.0f, 1.0f);
    mixer_.setVolume(_bgmSource, bgm);
    for (int ch : _seSourceList)
        mixer_.setVolume(ch, se);
    prefs_.setFloat(BGM_VOLUME_KEY, bgm);
    prefs_.setFloat(SE_VOLUME_KEY, se);
}

void libSound::step(float dt) {
    if (_isFadeOut) {
        const float v = mixer_.volume(_bgmSource) - dt * _bgmFadeSpeedRate;
        if (v > 0) {
            mixer_.setVolume(_bgmSource, v);
        } else {
            mixer_.setVolume(_bgmSource, 0);
            _isFadeOut = false;
            if (_isFadeStop) {
                mixer_.stop(_bgmSource);
                mixer_.setVolume(_bgmSource, storedVolume(BGM_VOLUME_KEY, BGM_VOLUME_DEFULT));
                // The channel is stopped now, so this starts the next track at once.
                if (!_nextBGMName.empty()) PlayBGM(_nextBGMName, BGM_FADE_SPEED_RATE_HIGH);
            }
        }
    } else if (_isFadeIn) {
        float v = mixer_.volume(_bgmSource) + dt * _bgmFadeSpeedRate;
        if (v >= _fadeinVol) {
            v = _fadeinVol;
            _isFadeIn = false;
        }
        mixer_.setVolume(_bgmSource, v);
    }

    if (_delayedSE.empty()) return;
    std::vector<ClipId> due;
    for (DelayedSE& d : _delayedSE)
        if ((d.wait -= dt) <= 0) due.push_back(d.clip);
    std::erase_if(_delayedSE, [](const DelayedSE& d) { return d.wait <= 0; });
    for (ClipId clip : due)
        playOnFreeChannel(clip);
}

void libSound::update() {
    // Fades follow real time: a slowed or sped-up game keeps its music changes steady.
    const World* w = world();
    const Engine* e = w ? w->engine() : nullptr;
    step(e ? e->time().unscaledDt : Engine::kStep);
}

}  // namespace velandra
