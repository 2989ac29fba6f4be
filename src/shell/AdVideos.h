// AdVideos: what the screen flow asks of the two ad networks - network A's rewarded video (the
// ad manager made at boot) and network B's rewarded and native videos (components of the
// shared content). The components themselves live in services/.
#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "toolkit/CRect.h"

namespace velandra {

class ContentRegistry;

// Receives true exactly when the network reported the reward earned before the video closed.
using RewardDone = std::function<void(bool rewarded)>;
// done: the native video played to its end; isVideo: it was a video rather than a still.
using NativeDone = std::function<void(bool done, bool isVideo)>;

// Network A's rewarded video, as served by the ad manager.
class RewardVideoA : public Behaviour {
public:
    virtual bool getAdRewardSetup() const = 0;
    virtual bool getAdRewardPlayNow() const = 0;
    // With no video loaded: comp_act(false) at once.
    virtual void adRewardPlay(RewardDone comp_act) = 0;
};

// Network B's rewarded video.
class RewardVideoB : public Behaviour {
public:
    virtual bool getMovRSetup() const = 0;
    virtual bool getMovRPlayNow() const = 0;
    // With no video ready: comp_act(false) and false.
    virtual bool playMovieR(RewardDone comp_act) = 0;
};

// Network B's native video (the stone screen shows it).
class NativeVideoB : public Behaviour {
public:
    virtual bool getMovNSetup() const = 0;
    virtual bool getMovNPlayNow() const = 0;
    virtual bool getMovNPlayChk() const = 0;
    // With no video ready: comp_act(false, false) and false.
    virtual bool playMovieN(const CRect& rect, NativeDone comp_act) = 0;
    virtual void reloadNative() = 0;
    virtual void delNative() = 0;
};

// Registers the network B components of the shared content ("adMovieReward",
// "adMovieNative").
void registerAdStandIns(ContentRegistry& registry);

}  // namespace velandra
