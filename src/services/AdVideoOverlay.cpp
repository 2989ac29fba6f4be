// AdVideoOverlay: the overlay's objects, its countdown text and the close button's hit test.
#include "services/AdVideoOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Visuals.h"
#include "platform/core/World.h"
#include "shell/LayoutSpace.h"
#include "state/gmDat.h"
#include "toolkit/UiParts.h"
#include "toolkit/libGame.h"
#include "toolkit/libTouch.h"

namespace velandra {

namespace {

constexpr Color kShade{0.02f, 0.03f, 0.08f, 0.94f};
constexpr Color kPanelLight{0x2E / 255.f, 0x3E / 255.f, 0x6B / 255.f, 1};
constexpr Color kQuiet{0xA9 / 255.f, 0xB6 / 255.f, 0xD9 / 255.f, 1};
constexpr Color kGlass{0x43 / 255.f, 0xD9 / 255.f, 0xE8 / 255.f, 1};

std::string secondsText(int seconds, bool rewarded) {
    const std::string n = std::to_string(seconds < 0 ? 0 : seconds);
    if (!rewarded) return n + (gmDat::langJp() ? " 秒" : " s");
    return gmDat::langJp() ? "報酬まであと " + n + " 秒" : "Reward in " + n + " s";
}

// The centre of a frame given in display coordinates, in centred canvas units.
Vec3 frameCentre(const CRect& f) {
    const float dispW = float(libGame::gm_width);
    const float dispH = float(libGame::gm_height + 2 * libGame::safe_height);
    return {f.x + f.w / 2 - dispW / 2, dispH / 2 - f.y - f.h / 2, 0};
}

// A stone falls through the native clip, twice a second, for as long as it plays.
constexpr float kClipDrops = 2.0f;

}  // namespace

void AdVideoOverlay::open(Object& host, const CRect* frame, int seconds) {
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
    const Vec2 size = full ? Vec2{560, 420} : Vec2{frame->w, frame->h};
    const Vec3 centre = full ? Vec3{0, 40, 0} : frameCentre(*frame);
    if (full) ui::box(*w, "ad_shade", root, {0, 0, 0}, {4000, 4000}, kShade);
    Object* panel = ui::box(*w, "ad_panel", root, centre, size, ui::PANEL);
    ui::box(*w, "ad_panel_edge", panel, {0, size.y / 2 - 3, 0}, {size.x, 6}, kGlass);
    // Text stays readable in a small frame.
    const float font = full ? 1.0f : std::max(0.7f, size.y / 420.0f);
    ui::label(*w, "ad_caption", panel, {0, size.y * 0.28f, 0}, {size.x - 40, 60 * font}, 40 * font,
              ui::INK, gmDat::langJp() ? "動画広告" : "VIDEO AD", true);
    seconds_ = ui::label(*w, OBJ_SECONDS, panel, {0, -size.y * 0.12f, 0}, {size.x - 40, 50 * font},
                         30 * font, kQuiet, secondsText(seconds, full), true)
                   ->id();
    // The bar fills as the video plays.
    const Vec2 bar{size.x - 80, std::max(6.0f, 12 * font)};
    ui::box(*w, "ad_progress_bg", panel, {0, -size.y * 0.3f, 0}, bar, kPanelLight);
    Object* fill = ui::box(*w, "ad_progress", panel, {0, -size.y * 0.3f, 0}, bar, kGlass);
    Picture* fp = fill->get<Picture>();
    fp->fillMethod = FillMethod::Horizontal;
    fp->setFillAmount(0);
    progress_ = fill->id();

    if (!full) {
        // The clip: a stone dropping down the frame's left side.
        const float side = std::max(12.0f, 28 * font);
        clipTop_ = size.y / 2 - side;
        clipSeconds_ = float(seconds);
        clipFall_ = size.y - 2 * side;
        Object* clip =
            ui::box(*w, OBJ_CLIP, panel, {-size.x * 0.36f, clipTop_, 0}, {side, side}, kGlass);
        clip->setLocalRotation({0, 0, 45});
        clip_ = clip->id();
        return;
    }
    // The close button stands clear of the bottom row where screens keep their own buttons.
    Object* btn = ui::box(*w, OBJ_CLOSE, root, {240, 390, 0}, {76, 76}, kPanelLight);
    ui::label(*w, "ad_close_mark", btn, {0, 0, 0}, {76, 76}, 76 * 0.7f, ui::INK, "×", true);
    close_ = btn->id();
}

void AdVideoOverlay::close() {
    if (Object* root = root_.get()) root->destroy();
    root_ = {};
    seconds_ = {};
    progress_ = {};
    close_ = {};
    clip_ = {};
}

bool AdVideoOverlay::shown() const {
    return root_.get() != nullptr;
}

void AdVideoOverlay::setProgress(float played, int secondsLeft) {
    if (Object* o = seconds_.get())
        if (Text* t = o->get<Text>()) t->text = secondsText(secondsLeft, !clip_.get());
    if (Object* o = clip_.get()) {
        const float cycle = played * kClipDrops * clipSeconds_;
        const Vec3 p = o->localPosition();
        o->setLocalPosition({p.x, clipTop_ - clipFall_ * (cycle - std::floor(cycle)), p.z});
    }
    if (Object* o = progress_.get())
        if (Picture* p = o->get<Picture>()) p->setFillAmount(played);
}

void AdVideoOverlay::showEnd() {
    setProgress(1, 0);
    if (Object* o = seconds_.get())
        if (Text* t = o->get<Text>())
            t->text = gmDat::langJp() ? "ご視聴ありがとうございました" : "Thanks for watching";
    if (Object* o = clip_.get()) o->destroy();
    clip_ = {};
}

bool AdVideoOverlay::closeTouched() const {
    const Object* btn = close_.get();
    // The touch must begin on the button; a finger that slides onto it from elsewhere does not
    // close the video.
    return btn && libTouch::touchDown(0) && libTouch::touchCheck(layoutRectOf(*btn), 0);
}

}  // namespace velandra
