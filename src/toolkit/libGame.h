// libGame: the display metrics fixed at boot, and the game's small helpers: random numbers,
// integer and float arithmetic, whole-degree trigonometry, digit counts, the rolling counter,
// comma grouping, box hit tests, colours, frame rate, environment queries and a delayed call.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Rng.h"
#include "toolkit/CPoint.h"
#include "toolkit/CRect.h"

namespace velandra {

class Tween;

class libGame {
public:
    // ---- display metrics (fixed at boot) ----
    static constexpr int mst_width = 640;
    static constexpr int mst_height = 960;
    static int sc_width;
    static int sc_height;
    static int gm_width;
    static int gm_height;
    static float gm_aspect;
    static int safe_height;
    static int gfps;

    // Boot's fit of the reference to a screen of scw x sch pixels: asp = 960 / sch when the
    // screen is wider than 2:3, else 640 / scw; w, h = the screen in reference units, truncated.
    struct DispFit {
        float asp;
        int w;
        int h;
    };
    static DispFit dispFit(float scw, float sch);

    // The platform's safe area in screen pixels, origin bottom-left. Until set, the whole screen.
    static void setSafeArea(float x, float y, float w, float h);
    static void clearSafeArea();
    // Stores the metrics and removes the larger unsafe band at top and bottom.
    static void setGmdisp(int scw, int sch, int w, int h, float asp);
    // Metrics back to their values before boot (tests, a second headless run).
    static void resetGmdisp();
    static int pHU();
    static int pHD();
    static int pHL();
    static int pHR();
    static int upHU();
    static int upHD();
    static float nowAspect();
    // Current screen height / width in pixels (the window now, not at boot).
    static float screenRate();
    static void setScreenSize(int w, int h);

    // ---- random numbers ----
    static int rand(int max);
    static float rndn();
    static int rndpm();
    static float grndn(float n);
    static float grndnp(int n);
    static int o_rand();
    static int o_rand(int max);
    static void o_srand(int64_t s);
    // The engine's uniform generator; nullptr restores the default seeded one.
    static Rng& rng();
    static void setRng(Rng* r);

    // ---- integer and float helpers ----
    static int abs(int n);
    static float absf(float n);
    static int absmax(int n, int max);
    static int mark(int n);
    static int minus(int n, int m);
    static int chgnumLoop(int n, int m, int min, int max);
    static int chgnumLimit(int n, int m, int min, int max);

    // ---- trigonometry in whole degrees ----
    static constexpr float DEG2RAD = 0.017453292f;
    static float getSinf(int rot);
    static float getCosf(int rot);
    static float getSinfC(int ctt, int max);
    static float getSinf360(int ctt, int max);
    static float getSinf180(int ctt, int max);
    static float getNonf(int ctt, int max);
    static CPoint anglePos(const CPoint& pos, int rot, float len);
    static int angleGet(const CPoint& p1, const CPoint& p2);

    // ---- digits and counters ----
    static int KetaGet(int num);
    static int KetaMax(int keta);
    static int ChgScore(int sc, int np);
    static std::string CommaNum(int64_t num);

    // ---- hit tests ----
    static bool BoxCheck(const CPoint& pos, const CRect& r);
    static bool BoxHitChk(const CRect& p1, const CRect& p2);

    // ---- other ----
    struct Color {
        float r, g, b, a;
        bool operator==(const Color&) const = default;
    };
    static Color ColorGet(uint32_t c, float a);
    static float getfps();
    static float get_1fps();
    // Duration of the last frame in seconds, reported by the frame loop.
    static void setFrameTime(float seconds);
    static bool isEditor();
    static void setEditor(bool editor);
    static bool networkOk();
    static void setNetworkOk(bool ok);
    // Runs cb once after delay seconds of real time (time scaling does not slow it); kill the
    // handle to cancel. A delayed call of the tween library, so it lives with the game layer
    // (libGameWait.cpp), not with the arithmetic above: the rules never wait.
    static Tween waitAction(float delay, std::function<void()> cb);
    static void log(const std::string& text);
    static std::string logs_cp(const CPoint& pos);
};

}  // namespace velandra
