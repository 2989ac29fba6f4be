// GameDialogs: the queue of dialogs, their objects and their answers.
#include "shell/GameDialogs.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Visuals.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "shell/LayoutSpace.h"
#include "state/gmDat.h"
#include "toolkit/UiParts.h"
#include "toolkit/libTouch.h"

namespace velandra {

namespace {

// Shows one dialog at a time over the game and hands its answer to a callback. A request becomes
// the shown dialog or joins a queue, build() makes its objects, update() turns a touch or the back
// key into an answer, and answer() removes the objects, runs the callback and brings up the next
// in line. Frame numbers kept at opening and closing stop one touch from counting twice.
constexpr Color kShade{0.02f, 0.03f, 0.08f, 0.6f};
constexpr Vec2 kPanelSize{580, 400};
constexpr Vec2 kButtonSize{230, 84};
constexpr float kButtonsY = -122;

// An empty id, or one whose object is gone, counts as untouched, so update() can test all three
// buttons whatever the dialog's kind.
bool touched(const ObjectId& id) {
    const Object* btn = id.get();
    return btn && btn->activeInHierarchy() && libTouch::touchCheck(layoutRectOf(*btn), 0);
}

}  // namespace

GameDialogs* GameDialogs::attach(World& world, Object* parent) {
    Object* root = world.create(OBJ_SELF, parent);
    auto* d = root->add<GameDialogs>();
    setDialogs(d);
    return d;
}

GameDialogs::~GameDialogs() {
    // Withdraws the registration just when it is still this object's, so a newer instance stays
    // registered.
    if (&dialogs() == this) setDialogs(nullptr);
}

const char* GameDialogs::kindName(Kind k) {
    switch (k) {
        case Kind::select:
            return "select";
        case Kind::submit:
            return "submit";
        case Kind::none:
            break;
    }
    return "";
}

const char* GameDialogs::yesText(bool jp) {
    return jp ? "はい" : "Yes";
}
const char* GameDialogs::noText(bool jp) {
    return jp ? "いいえ" : "No";
}

long GameDialogs::frameNow() const {
    const World* w = world();
    const Engine* e = w ? w->engine() : nullptr;
    return e ? long(e->frameCount()) : 0;
}

bool GameDialogs::blocking() const {
    // Still true for the rest of the closing frame, so the touch that answered does not also press
    // something below: closed in frame 120, it blocks until 121.
    return shown_.kind != Kind::none || closedFrame_ == frameNow();
}

void GameDialogs::yesNo(const std::string& text, std::function<void(bool yes)> done) {
    show({Kind::select, text, std::move(done)});
}

void GameDialogs::message(const std::string& text, std::function<void()> done) {
    // The answer is dropped, so the back key runs this callback just as OK does.
    show({Kind::submit, text, [d = std::move(done)](bool) {
              if (d) d();
          }});
}

void GameDialogs::show(Pending p) {
    if (shown_.kind != Kind::none) {
        waiting_.push_back(std::move(p));
        return;
    }
    // Must be set before build(), which reads the kind and the text from it.
    shown_ = std::move(p);
    openedFrame_ = frameNow();
    build();
}

void GameDialogs::build() {
    World* w = world();
    if (!w || !object()) return;
    const bool jp = gmDat::langJp();
    Object* root = w->create(OBJ_ROOT, object());
    root->setSize({640, 960});
    auto* canvas = root->add<Canvas>();
    canvas->sortingOrder = SORTING_ORDER;
    root_ = root->id();
    // The shade covers every aspect the canvas grows to: nothing below looks touchable.
    ui::box(*w, "dialog_shade", root, {}, {4000, 4000}, kShade);
    Object* edge = ui::box(*w, "dialog_panel", root, {0, 40, 0}, kPanelSize, ui::OUTLINE);
    // Six units smaller than the edge box, which leaves a 3-unit outline on each side.
    ui::box(*w, "dialog_panel_face", edge, {}, kPanelSize - Vec2{6, 6}, ui::PANEL);
    ui::box(*w, "dialog_panel_light", edge, {0, kPanelSize.y / 2 - 6, 0}, {kPanelSize.x - 6, 3},
            ui::PANEL_LIGHT);
    ui::label(*w, OBJ_TEXT, edge, {0, 58, 0}, {kPanelSize.x - 70, 230}, 27, ui::INK, shown_.text,
              true);
    yes_ = no_ = ok_ = {};
    if (shown_.kind == Kind::select) {
        no_ = ui::button(*w, OBJ_NO, edge, {-136, kButtonsY, 0}, kButtonSize, ui::PANEL_LIGHT,
                         ui::INK, noText(jp))
                  ->id();
        yes_ = ui::button(*w, OBJ_YES, edge, {136, kButtonsY, 0}, kButtonSize, ui::GLASS,
                          ui::OUTLINE, yesText(jp))
                   ->id();
    } else {
        ok_ = ui::button(*w, OBJ_OK, edge, {0, kButtonsY, 0}, kButtonSize, ui::GLASS, ui::OUTLINE,
                         OK_TEXT)
                  ->id();
    }
}

void GameDialogs::update() {
    if (shown_.kind == Kind::none) return;
    // The touch that opened the dialog is not an answer to it.
    if (openedFrame_ == frameNow()) return;
    if (input().backPressed()) {
        answer(false);
        return;
    }
    if (!libTouch::touchDown(0)) return;
    if (touched(yes_) || touched(ok_))
        answer(true);
    else if (touched(no_))
        answer(false);
}

void GameDialogs::answer(bool yes) {
    // Closed before the answer is told, so the answer may open the next dialog at once.
    Pending done = std::move(shown_);
    shown_ = {};
    closedFrame_ = frameNow();
    if (Object* root = root_.get()) root->destroy();
    root_ = yes_ = no_ = ok_ = {};
    if (done.done) done.done(yes);
    // The callback may have opened a dialog itself, and that one goes ahead of the queue: with B
    // waiting, if A's answer opens C, B follows once C is answered.
    if (shown_.kind == Kind::none && !waiting_.empty()) {
        Pending next = std::move(waiting_.front());
        waiting_.pop_front();
        show(std::move(next));
    }
}

}  // namespace velandra
