// adMovieNative: network B's native video, a component of the shared content, played in a
// frame of the stone screen. A loaded native video may be played again until reloadNative.
#pragma once

#include "services/AdStandIn.h"
#include "shell/AdVideos.h"

namespace velandra {

class adMovieNative final : public ComponentOf<adMovieNative, NativeVideoB> {
public:
    NativeDone nativecomp_act;
    bool nativeplay_now = false;
    bool nativecomp_ret = false;
    bool nativesetup_ok = false;

    void start() override { nativeInit(); }
    void update() override { utility_.tick(*object()); }

    void nativeInit();
    bool playMovieN(const CRect& rect, NativeDone comp_act) override;
    void reloadNative() override;
    void delNative() override;
    bool getMovNSetup() const override { return nativesetup_ok; }
    bool getMovNPlayNow() const override { return nativeplay_now; }
    bool getMovNPlayChk() const override { return nativeplay_now || nativecomp_ret; }

private:
    void onClosed();
    AdStandIn utility_;
};

}  // namespace velandra
