// SaveNotice: the banner's objects, its text and its few seconds on screen.
#include "shell/SaveNotice.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Visuals.h"
#include "state/gmDat.h"
#include "state/libSave.h"
#include "toolkit/UiParts.h"

namespace velandra {

namespace {

// In the top part of the reference screen, clear of the header strip: inside the safe area of
// every device shape.
constexpr Vec3 kPanelAt{0, 300, 0};
constexpr Vec2 kPanelSize{600, 170};
constexpr Color kPanel{ui::PANEL.r, ui::PANEL.g, ui::PANEL.b, 0.96f};

}  // namespace

SaveNotice* SaveNotice::attach(World& world, Object* parent) {
    // The behaviour sits on an object that stays active; the banner under it comes and goes.
    Object* root = world.create(OBJ_SELF, parent);
    Object* banner = world.create(OBJ_BANNER, root);
    banner->setSize({640, 960});
    auto* canvas = banner->add<Canvas>();
    canvas->sortingOrder = SORTING_ORDER;
    canvas->receivesTouches = false;
    banner->add<OpacityGroup>();
    Object* edge = ui::box(world, "save_notice_edge", banner, kPanelAt, kPanelSize, ui::GOLD);
    ui::box(world, "save_notice_panel", edge, {}, kPanelSize - Vec2{6, 6}, kPanel);
    Object* title =
        ui::label(world, OBJ_TITLE, edge, {0, 52, 0}, {560, 40}, 28, ui::GOLD, "", true);
    Object* body = ui::label(world, OBJ_TEXT, edge, {0, -22, 0}, {560, 100}, 22, ui::INK);
    banner->setActive(false);
    auto* notice = root->add<SaveNotice>();
    notice->banner_ = banner->id();
    notice->title_ = title->id();
    notice->text_ = body->id();
    return notice;
}

const char* SaveNotice::titleFor(bool jp) {
    return jp ? "セーブできませんでした" : "The game could not be saved";
}

std::string SaveNotice::textFor(bool jp, const std::string& reason) {
    std::string text;
    if (!reason.empty()) text = (jp ? "（" : "(") + reason + (jp ? "）\n" : ")\n");
    text +=
        jp ? "これまでのセーブデータはそのまま残っています。次のセーブの機会にもう一度保存します。"
           : "What was saved before is kept; the game tries again at the next save point.";
    return text;
}

void SaveNotice::update() {
    const libSave::SaveStatus& status = libSave::saveStatus();
    // The count starts again with each store: a new store's first failure is news.
    if (status.failures < seen_) seen_ = 0;
    if (status.failures != seen_ && !status.ok) {
        seen_ = status.failures;
        show(status.reason);
        return;
    }
    seen_ = status.failures;
    Object* banner = banner_.get();
    if (left_ <= 0 || !banner) return;
    const Engine* e = world()->engine();
    left_ -= e ? e->time().unscaledDt : Engine::kStep;
    if (left_ <= 0) {
        left_ = 0;
        banner->setActive(false);
        return;
    }
    if (auto* g = banner->get<OpacityGroup>()) g->setAlpha(std::min(1.0f, left_ / FADE_SECONDS));
}

void SaveNotice::show(const std::string& reason) {
    Object* banner = banner_.get();
    if (!banner) return;
    const bool jp = gmDat::langJp();
    if (Object* title = title_.get()) title->get<Text>()->text = titleFor(jp);
    if (Object* body = text_.get()) body->get<Text>()->text = textFor(jp, reason);
    if (auto* g = banner->get<OpacityGroup>()) g->setAlpha(1);
    banner->setActive(true);
    left_ = SHOW_SECONDS;
}

}  // namespace velandra
