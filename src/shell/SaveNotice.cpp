// SaveNotice: the banner's objects, its text and its few seconds on screen.
#include "shell/SaveNotice.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Visuals.h"
#include "state/gmDat.h"
#include "state/libSave.h"

namespace velandra {

namespace {

// The panel of the art direction, with the money gold as the warning's edge.
constexpr Color kOutline{0xF4 / 255.0f, 0xC5 / 255.0f, 0x42 / 255.0f, 1};
constexpr Color kPanel{0x1B / 255.0f, 0x27 / 255.0f, 0x48 / 255.0f, 0.96f};
constexpr Color kInk{0xF2 / 255.0f, 0xF5 / 255.0f, 0xFF / 255.0f, 1};
// In the top part of the reference screen, clear of the header strip: inside the safe area of
// every device shape.
constexpr Vec3 kPanelAt{0, 300, 0};
constexpr Vec2 kPanelSize{600, 170};

Object* box(World& w, const char* name, Object* parent, Vec2 size, Color color) {
    Object* o = w.create(name, parent);
    o->setSize(size);
    o->add<Picture>()->color = color;
    return o;
}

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
    Object* edge = box(world, "save_notice_edge", banner, kPanelSize, kOutline);
    edge->setLocalPosition(kPanelAt);
    box(world, "save_notice_panel", edge, kPanelSize - Vec2{6, 6}, kPanel);
    Object* label = world.create(OBJ_TEXT, edge);
    label->setSize(kPanelSize - Vec2{40, 24});
    auto* text = label->add<Text>();
    text->fontSize = 22;
    text->color = kInk;
    banner->setActive(false);
    auto* notice = root->add<SaveNotice>();
    notice->banner_ = banner->id();
    notice->text_ = label->id();
    return notice;
}

std::string SaveNotice::textFor(bool jp, const std::string& reason) {
    std::string text = jp ? "セーブできませんでした" : "The game could not be saved";
    if (!reason.empty()) text += (jp ? "（" : " (") + reason + (jp ? "）" : ")");
    text += jp ? "。\n最後にセーブできたデータはそのまま残っています。次のセーブの機会にもう一度保"
                 "存します。"
               : ".\nYour last good save is kept; the game tries again at the next save point.";
    return text;
}

void SaveNotice::update() {
    const libSave::SaveStatus& status = libSave::saveStatus();
    // The count starts again with each store: a new store's first failure is news.
    if (status.failures < seen_) seen_ = 0;
    if (status.failures != seen_ && !status.ok) {
        seen_ = status.failures;
        show(textFor(gmDat::langJp(), status.reason));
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

void SaveNotice::show(const std::string& text) {
    Object* banner = banner_.get();
    if (!banner) return;
    if (Object* label = text_.get())
        if (auto* t = label->get<Text>()) t->text = text;
    if (auto* g = banner->get<OpacityGroup>()) g->setAlpha(1);
    banner->setActive(true);
    left_ = SHOW_SECONDS;
}

}  // namespace velandra
