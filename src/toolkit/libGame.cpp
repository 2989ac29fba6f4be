// libGame: display metrics and the game's arithmetic, random and formatting helpers.
// Sections: display metrics, random numbers, integer and float helpers, trigonometry,
//   digits and counters, hit tests, other.
#include "toolkit/libGame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "state/RulesContext.h"

namespace velandra {

namespace {

// Wrap-around int arithmetic, as the game's counters have always behaved on overflow.
int wrapAdd(int a, int b) {
    // Unsigned addition wraps where signed overflow would be undefined: INT32_MAX + 1 gives
    // INT32_MIN.
    return int(uint32_t(a) + uint32_t(b));
}
int wrapNeg(int a) {
    // INT32_MIN has no positive counterpart and comes back unchanged.
    return int(0u - uint32_t(a));
}

// The shortest text that reads back as v, without an exponent in the everyday range.
std::string shortFloat(float v) {
    char buf[64];
    int prec = 1;
    // Nine significant digits identify every float, so when the loop runs out, prec is 9 and needs
    // no test.
    for (; prec < 9; ++prec) {
        std::snprintf(buf, sizeof buf, "%.*g", prec, double(v));
        if (std::strtof(buf, nullptr) == v) break;
    }
    const double a = std::fabs(double(v));
    if (a >= 1e-5 && a < 1e15) {
        const int exp10 = int(std::floor(std::log10(a)));
        // Turns significant digits into decimals: 0.05 has prec 1 and exp10 -2, giving 2 decimals;
        // 1234.5 has prec 5 and exp10 3, giving 1. Zero goes to the other branch, since log10
        // cannot take it.
        std::snprintf(buf, sizeof buf, "%.*f", std::max(0, prec - 1 - exp10), double(v));
    } else {
        std::snprintf(buf, sizeof buf, "%.*g", prec, double(v));
    }
    return buf;
}

}  // namespace

// ---- display metrics ----

int libGame::sc_width = 640;
int libGame::sc_height = 960;
int libGame::gm_width = 640;
int libGame::gm_height = 960;
float libGame::gm_aspect = 1.5f;
int libGame::safe_height = 0;
int libGame::gfps = 60;

libGame::DispFit libGame::dispFit(float scw, float sch) {
    // Written as negated comparisons so that NaN is caught as well as zero and negative sizes.
    if (!(scw > 0.0f) || !(sch > 0.0f)) return {1.0f, mst_width, mst_height};
    const float ratio = sch / scw;
    // A screen with a height-to-width ratio below 1.5 is scaled to match mst_height and its width
    // follows; a taller one is scaled to match mst_width. A 1000 by 2000 screen has ratio 2 and
    // fits by width.
    const float asp = ratio < 1.5f ? float(mst_height) / sch : float(mst_width) / scw;
    return {asp, int(scw * asp), int(sch * asp)};
}

// Only stores the area; it takes effect at the next setGmdisp(). y counts from the bottom of the
// screen.
void libGame::setSafeArea(float x, float y, float w, float h) {
    rulesContext().safeArea = {true, x, y, w, h};
}

void libGame::clearSafeArea() {
    rulesContext().safeArea = {};
}

// The larger of the top and bottom insets is taken off both ends, so the usable area stays
// centred. With sch 1000, safe y 20 and height 900, the insets are 80 and 20; asp 1.5 turns 80
// into 120, and h 1500 becomes 1260.
void libGame::setGmdisp(int scw, int sch, int w, int h, float asp) {
    sc_width = scw;
    sc_height = sch;
    gm_width = w;
    gm_height = h;
    gm_aspect = asp;
    float bottom = 0.0f, top = 0.0f;
    if (const auto& safe = rulesContext().safeArea; safe.set) {
        bottom = safe.y;
        top = float(sc_height) - (safe.y + safe.h);
    }
    float inset = top > bottom ? top : bottom;
    // A safe area reported outside the screen must not grow the usable area or swallow it whole.
    inset = std::clamp(inset, 0.0f, float(std::max(sc_height, 0)) / 2.0f);
    safe_height = int(inset * gm_aspect);
    // At most half the height, so gm_height cannot fall below zero when twice this is subtracted.
    safe_height = std::clamp(safe_height, 0, std::max(gm_height, 0) / 2);
    gm_height -= 2 * safe_height;
}

void libGame::resetGmdisp() {
    sc_width = 640;
    sc_height = 960;
    gm_width = mst_width;
    gm_height = mst_height;
    gm_aspect = 1.5f;
    safe_height = 0;
    setScreenSize(0, 0);
    clearSafeArea();
}

// Goes negative when the usable height exceeds mst_height: 100 units more give -50 here and
// mst_height + 50 in pHD().
int libGame::pHU() {
    return (mst_height - gm_height) / 2;
}
int libGame::pHD() {
    return (gm_height - mst_height) / 2 + mst_height;
}
int libGame::pHL() {
    return (mst_width - gm_width) / 2;
}
int libGame::pHR() {
    return (gm_width - mst_width) / 2 + mst_width;
}
int libGame::upHU() {
    return gm_height / 2;
}
int libGame::upHD() {
    return -gm_height / 2;
}

float libGame::nowAspect() {
    return gm_width != 0 ? float(gm_height) / float(gm_width) : 0.0f;
}

// screenW alone decides the source of both numbers, so setScreenSize(0, 0) returns to sc_width and
// sc_height.
float libGame::screenRate() {
    const RulesContext& c = rulesContext();
    const int w = c.screenW > 0 ? c.screenW : sc_width;
    const int h = c.screenW > 0 ? c.screenH : sc_height;
    return w != 0 ? float(h) / float(w) : 0.0f;
}

void libGame::setScreenSize(int w, int h) {
    rulesContext().screenW = w;
    rulesContext().screenH = h;
}

// ---- random numbers ----

Rng& libGame::rng() {
    Rng* r = rulesContext().rng;
    return r ? *r : defaultRng();
}
// Keeps the bare pointer, so r must live until it is replaced; null goes back to defaultRng().
void libGame::setRng(Rng* r) {
    rulesContext().rng = r;
}

int libGame::rand(int max) {
    if (max <= 0) return 0;
    // Callers index tables with the result: hold it inside the range whatever the generator does.
    return std::clamp(rng().rangeInt(0, max), 0, max - 1);
}

// One of 1000 steps from 0 to 0.999; 1 is never reached.
float libGame::rndn() {
    return float(rand(1000)) * 0.001f;
}

int libGame::rndpm() {
    return rand(2) == 0 ? 1 : -1;
}

float libGame::grndn(float n) {
    return rndn() * n;
}

float libGame::grndnp(int n) {
    return float(n) * rndn() * float(rndpm());
}

// A linear congruential generator whose state lives in the rules context, so equal seeds repeat
// the sequence. The result is 15 bits, 0 to 32767: seed 0 makes the state 2531011 and yields 38.
int libGame::o_rand() {
    int64_t& holder = rulesContext().oRandHolder;
    holder = int64_t(uint64_t(holder) * 214013u + 2531011u);
    return int((holder >> 16) & 0x7FFF);
}

int libGame::o_rand(int max) {
    // Drawn before max is tested, so the sequence advances even for max 0.
    const int v = o_rand();
    return max != 0 ? v % max : 0;
}

void libGame::o_srand(int64_t s) {
    rulesContext().oRandHolder = s;
}

// ---- integer and float helpers ----

int libGame::abs(int n) {
    return n < 0 ? wrapNeg(n) : n;
}

float libGame::absf(float n) {
    return n < 0 ? -n : n;
}

// Limits the size of n to that of max and keeps its sign: absmax(-7, 5) is -5. The 64-bit values
// hold the magnitude of INT32_MIN.
int libGame::absmax(int n, int max) {
    const int64_t an = n < 0 ? -int64_t(n) : n;
    const int64_t am = max < 0 ? -int64_t(max) : max;
    if (an < am) return n;
    return int(std::min<int64_t>(am, INT32_MAX)) * mark(n);
}

// Zero counts as positive, so this never returns 0.
int libGame::mark(int n) {
    return n < 0 ? -1 : 1;
}

// Moves n by m towards zero without stopping there: minus(-5, 2) is -3, but minus(1, 3) is -2.
int libGame::minus(int n, int m) {
    return n < 0 ? wrapAdd(n, m) : wrapAdd(n, wrapNeg(m));
}

// Passing one end lands exactly on the other, whatever the excess: in 0 to 9, both 8 + 2 and 8 + 5
// give 0.
int libGame::chgnumLoop(int n, int m, int min, int max) {
    int v = wrapAdd(n, m);
    if (v > max) v = min;
    if (v < min) v = max;
    return v;
}

int libGame::chgnumLimit(int n, int m, int min, int max) {
    int v = wrapAdd(n, m);
    if (v > max) v = max;
    if (v < min) v = min;
    return v;
}

// ---- trigonometry ----

float libGame::getSinf(int rot) {
    return std::sin(float(rot % 360) * DEG2RAD);
}

float libGame::getCosf(int rot) {
    return std::cos(float(rot % 360) * DEG2RAD);
}

namespace {
// (ctt * turn) / max, truncated; 0 for max 0.
int64_t stepOf(int ctt, int turn, int max) {
    // The product is 64-bit because ctt * 360 leaves the int range from about six million.
    return max != 0 ? int64_t(ctt) * turn / max : 0;
}
}  // namespace

// A full wave over max: ctt 15 of 60 is 90 degrees and gives 1.
float libGame::getSinfC(int ctt, int max) {
    return std::sin(float(stepOf(ctt, 360, max)) * DEG2RAD);
}

// The halved factor makes this half a wave: 0 at the start, 1 at max / 2 and back to about 0 at
// max.
float libGame::getSinf360(int ctt, int max) {
    return std::sin(float(stepOf(ctt, 360, max)) * (DEG2RAD * 0.5f));
}

// A quarter wave, rising from 0 to 1 as ctt reaches max.
float libGame::getSinf180(int ctt, int max) {
    return std::sin(float(stepOf(ctt, 180, max)) * (DEG2RAD * 0.5f));
}

float libGame::getNonf(int ctt, int max) {
    return max != 0 ? float(ctt) / float(max) : 0.0f;
}

// Rotation 0 moves towards smaller x and 90 towards larger y, the opposite sense to angleGet(),
// where a point at larger x is at 0.
CPoint libGame::anglePos(const CPoint& pos, int rot, float len) {
    return CPoint(pos.x - getCosf(rot) * len, pos.y + getSinf(rot) * len);
}

int libGame::angleGet(const CPoint& p1, const CPoint& p2) {
    const float dy = p2.y - p1.y;
    const float a = std::atan2(-dy, p2.x - p1.x);
    // Cuts to whole degrees towards zero; the line after next lifts negative angles, so -90
    // becomes 270 and results stay in 0 to 359.
    int deg = int(a * 180.0f / 3.14159265f);
    if (deg < 0) deg += 360;
    return deg;
}

// ---- digits and counters ----

int libGame::KetaGet(int num) {
    if (num == 0) return 1;
    const int64_t a = num < 0 ? -int64_t(num) : num;
    int64_t p = 10;
    for (int d = 1; d <= 9; ++d, p *= 10)
        if (a < p) return d;
    // Ten-digit magnitudes have no count here and give 0, which callers must allow for.
    return 0;
}

int libGame::KetaMax(int keta) {
    if (keta < 1) return 0;
    // 64-bit so that ten digits can be computed before the cap: 3 gives 999, and 10 or more gives
    // INT32_MAX.
    int64_t p = 1;
    for (int i = 0; i < keta && p <= INT32_MAX; ++i)
        p *= 10;
    return int(std::min<int64_t>(p - 1, INT32_MAX));
}

// Returns np moved one step towards sc, for calling repeatedly. The step is a row of ones as long
// as the difference: 778 moves by 111.
int libGame::ChgScore(int sc, int np) {
    if (sc == np) return sc;
    const int64_t diff = int64_t(sc) - np;
    const int64_t a = diff < 0 ? -diff : diff;
    int64_t b = 0;
    int64_t rep = 1, p = 10;
    for (int d = 1; d <= 9; ++d, p *= 10, rep = rep * 10 + 1) {
        if (a < p) {
            b = rep;
            break;
        }
    }
    // A row of ones can exceed the difference, so near the low end a fifth is used: from 0 to 1000
    // the step is 1111 / 5 = 222, where 1111 would overshoot.
    const int64_t s = (a < 2 * b && b > 10) ? b / 5 : b;
    return int(np < sc ? np + s : np - s);
}

std::string libGame::CommaNum(int64_t num) {
    const bool neg = num < 0;
    // Group the magnitude; a minus sign, when there is one, goes in front of the first group.
    const uint64_t mag = neg ? 0u - uint64_t(num) : uint64_t(num);
    const std::string digits = std::to_string(mag);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        // Tests the digits still to come, so 1234567 gets its commas before the 2 and the 5.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    if (!neg) return out;
    std::string signedOut = "-";
    signedOut += out;
    return signedOut;
}

// ---- hit tests ----

bool libGame::BoxCheck(const CPoint& pos, const CRect& r) {
    // The right and bottom edges are excluded, so a point on the border of two adjoining boxes
    // belongs to one of them.
    return r.x <= pos.x && pos.x < r.x + r.w && r.y <= pos.y && pos.y < r.y + r.h;
}

// Edges count here, unlike in BoxCheck(): boxes that merely touch are a hit.
bool libGame::BoxHitChk(const CRect& p1, const CRect& p2) {
    return p2.x <= p1.x + p1.w && p1.x <= p2.x + p2.w && p2.y <= p1.y + p1.h && p1.y <= p2.y + p2.h;
}

// ---- other ----

libGame::Color libGame::ColorGet(uint32_t c, float a) {
    // Red, green and blue come from the low 24 bits; the top byte is ignored and alpha is a.
    return {float((c >> 16) & 255) / 255.0f, float((c >> 8) & 255) / 255.0f,
            float(c & 255) / 255.0f, a};
}

// Uses the stored frame time, 0.02 giving 50, and falls back to gfps while that is zero or
// negative.
float libGame::getfps() {
    const float step = rulesContext().frameTime;
    return step > 0.0f ? 1.0f / step : float(gfps);
}

float libGame::get_1fps() {
    return gfps > 0 ? 1.0f / float(gfps) : 0.0f;
}

void libGame::setFrameTime(float seconds) {
    rulesContext().frameTime = seconds;
}

bool libGame::isEditor() {
    return rulesContext().editor;
}
void libGame::setEditor(bool editor) {
    rulesContext().editor = editor;
}
bool libGame::networkOk() {
    return rulesContext().network;
}
void libGame::setNetworkOk(bool ok) {
    rulesContext().network = ok;
}

void libGame::log(const std::string&) {}

std::string libGame::logs_cp(const CPoint& pos) {
    std::string s = "[";
    s += shortFloat(pos.x);
    s += " , ";
    s += shortFloat(pos.y);
    s += ']';
    return s;
}

}  // namespace velandra
