// AdVideoOverlay: the overlay's objects, its countdown text and the close button's hit test.
#include "services/AdVideoOverlay.h"

#include <algorithm>
#include <string>

#include "platform/core/Visuals.h"
#include "platform/core/World.h"
#include "shell/LayoutSpace.h"
#include "state/gmDat.h"
#include "toolkit/UiParts.h"
#include "toolkit/libTouch.h"

namespace velandra {

namespace {

constexpr Color kShade{0.02f, 0.03f, 0.08f, 0.94f};
constexpr Color kPanelLight{0x2E / 255.f, 0x3E / 255.f, 0x6B / 255.f, 1};
constexpr Color kQuiet{0xA9 / 255.f, 0xB6 / 255.f, 0xD9 / 255.f, 1};
constexpr Color kGlass{0x43 / 255.f, 0xD9 / 255.f, 0xE8 / 255.f, 1};

std::string secondsText(int seconds) {
    const std::string n = std::to_string(seconds < 0 ? 0 : seconds);
    return gmDat::langJp() ? "報酬まであと " + n + " 秒" : "Reward in " + n + " s";
}

}  // namespace

void AdVideoOverlay::open(Object& host, const CRect* frame, int seconds) {
    // Runs before the world check, so an older overlay goes away even when no new one can be
    // built.
    close();
    World* w = host.world();
    if (!w) return;
    Object* root = w->create(OBJ_ROOT, &host);
    root->setSize({640, 960});
    auto* canvas = root->add<Canvas>();
    canvas->referenceSize = {640, 960};
    canvas->sortingOrder = SORTING_ORDER;
    root_ = root->id();

    // The frame in centred canvas units; full screen covers every aspect the canvas grows to.
    const bool full = frame == nullptr;
    // A frame is converted from a top-left origin with y down to a centred origin with y up on the
    // 640 by 960 canvas. A frame at (40, 100) of 560 by 420 gets its centre at x = 40 + 280 - 320
    // = 0 and y = 480 - 100 - 210 = 170.
    const Vec2 size = full ? Vec2{560, 420} : Vec2{frame->w, frame->h};
    const Vec3 centre = full
                            ? Vec3{0, 40, 0}
                            : Vec3{frame->x + frame->w / 2 - 320, 480 - frame->y - frame->h / 2, 0};
    if (full) ui::box(*w, "ad_shade", root, {0, 0, 0}, {4000, 4000}, kShade);
    Object* panel = ui::box(*w, "ad_panel", root, centre, size, ui::PANEL);
    ui::box(*w, "ad_panel_edge", panel, {0, size.y / 2 - 3, 0}, {size.x, 6}, kGlass);
    // Text scales with the frame's height relative to the 420 of the full-screen panel: a frame
    // 210 high halves the sizes, so the caption is 20 instead of 40.
    const float font = full ? 1.0f : size.y / 420.0f;
    ui::label(*w, "ad_caption", panel, {0, size.y * 0.28f, 0}, {size.x - 40, 60 * font}, 40 * font,
              ui::INK, gmDat::langJp() ? "動画広告" : "VIDEO AD", true);
    // Ids are kept instead of pointers, so setProgress and closeTouched can tell when the objects
    // are gone.
    seconds_ = ui::label(*w, OBJ_SECONDS, panel, {0, -size.y * 0.12f, 0}, {size.x - 40, 50 * font},
                         30 * font, kQuiet, secondsText(seconds), true)
                   ->id();
    // The bar fills as the video plays.
    const Vec2 bar{size.x - 80, std::max(6.0f, 12 * font)};
    ui::box(*w, "ad_progress_bg", panel, {0, -size.y * 0.3f, 0}, bar, kPanelLight);
    Object* fill = ui::box(*w, "ad_progress", panel, {0, -size.y * 0.3f, 0}, bar, kGlass);
    Picture* fp = fill->get<Picture>();
    fp->fillMethod = FillMethod::Horizontal;
    fp->setFillAmount(0);
    progress_ = fill->id();

    // The close button stands clear of the bottom row where screens keep their own buttons.
    const float side = full ? 76 : std::max(36.0f, 48 * font);
    // Full screen puts the button above the panel, whose top edge is at 250; in a frame it sits 6
    // units inside the top right corner.
    const Vec3 at =
        full ? Vec3{240, 390, 0}
             : Vec3{centre.x + size.x / 2 - side / 2 - 6, centre.y + size.y / 2 - side / 2 - 6, 0};
    // A child of root, not of the panel, because the position is already in canvas units.
    Object* btn = ui::box(*w, OBJ_CLOSE, root, at, {side, side}, kPanelLight);
    ui::label(*w, "ad_close_mark", btn, {0, 0, 0}, {side, side}, side * 0.7f, ui::INK, "×", true);
    close_ = btn->id();
}

// May be called with nothing open. Clearing the ids makes later progress updates and touch tests
// do nothing.
void AdVideoOverlay::close() {
    if (Object* root = root_.get()) root->destroy();
    root_ = {};
    seconds_ = {};
    progress_ = {};
    close_ = {};
}

bool AdVideoOverlay::shown() const {
    return root_.get() != nullptr;
}

void AdVideoOverlay::setProgress(float played, int secondsLeft) {
    // Each part is looked up on its own, so a missing label does not stop the bar.
    if (Object* o = seconds_.get())
        if (Text* t = o->get<Text>()) t->text = secondsText(secondsLeft);
    if (Object* o = progress_.get())
        if (Picture* p = o->get<Picture>()) p->setFillAmount(played);
}

bool AdVideoOverlay::closeTouched() const {
    const Object* btn = close_.get();
    // The touch must begin on the button; a finger that slides onto it from elsewhere does not
    // close the video.
    return btn && libTouch::touchDown(0) && libTouch::touchCheck(layoutRectOf(*btn), 0);
}

}  // namespace velandra
