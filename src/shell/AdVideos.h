// AdVideos: what the screen flow asks of the two ad networks - network A's rewarded video (the
// ad manager made at boot) and network B's rewarded and native videos (components of the
// shared content) - and stand-ins for networks that never fill, used until a real kit serves.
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

// A network with no fill: nothing ever loads, so every request answers "not ready" at once -
// what a player without a connection to the ad network sees.
class NoFillRewardVideoA final : public ComponentOf<NoFillRewardVideoA, RewardVideoA> {
public:
    void start() override;
    bool getAdRewardSetup() const override { return false; }
    bool getAdRewardPlayNow() const override { return false; }
    void adRewardPlay(RewardDone comp_act) override;
};

class NoFillRewardVideoB final : public ComponentOf<NoFillRewardVideoB, RewardVideoB> {
public:
    bool getMovRSetup() const override { return false; }
    bool getMovRPlayNow() const override { return false; }
    bool playMovieR(RewardDone comp_act) override;
};

class NoFillNativeVideoB final : public ComponentOf<NoFillNativeVideoB, NativeVideoB> {
public:
    bool getMovNSetup() const override { return false; }
    bool getMovNPlayNow() const override { return false; }
    bool getMovNPlayChk() const override { return false; }
    bool playMovieN(const CRect& rect, NativeDone comp_act) override;
    void reloadNative() override {}
    void delNative() override {}
};

// Registers the network B stand-ins for the shared content ("NoFillRewardVideoB",
// "NoFillNativeVideoB").
void registerAdStandIns(ContentRegistry& registry);

}  // namespace velandra
