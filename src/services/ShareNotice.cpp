// ShareNotice: the notice from its template, its texts and its fade.
#include "services/ShareNotice.h"

#include <algorithm>

#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Visuals.h"
#include "platform/services/ShareSheet.h"
#include "state/gmDat.h"

namespace velandra {

namespace {

// A name absent from the template is skipped, but root itself must not be null.
void setText(Object* root, const char* name, const std::string& text) {
    Object* o = root->findInTree(name, true);
    if (Text* t = o ? o->get<Text>() : nullptr) t->text = text;
}

}  // namespace

std::string ShareNotice::titleFor(bool jp, bool handed) {
    if (handed) return jp ? "クリップボードにコピーしました" : "Copied to the clipboard";
    return jp ? "クリップボードにコピーできませんでした" : "Could not copy to the clipboard";
}

std::string ShareNotice::pathFor(bool jp, const std::string& path) {
    return (jp ? "スクリーンショット: " : "Screenshot: ") + path;
}

void ShareNotice::show(World& world, const ShareItem& item, bool handed) {
    Engine* engine = world.engine();
    Object* notice = engine ? engine->content().instantiate(world, TEMPLATE, nullptr) : nullptr;
    if (!notice) {
        // Failure is only logged, because the share itself has already been decided by then and
        // handed is merely reported.
        logError(std::string("share: the notice ") + TEMPLATE + " cannot be shown");
        return;
    }
    const bool jp = gmDat::langJp();
    setText(notice, OBJ_TITLE, titleFor(jp, handed));
    setText(notice, OBJ_TEXT, clipboardText(item));
    setText(notice, OBJ_PATH, pathFor(jp, item.imagePath));
    // The fade in update works through this group, so one is added when the template lacks it.
    if (!notice->get<OpacityGroup>()) notice->add<OpacityGroup>();
    notice->add<ShareNotice>();
}

void ShareNotice::update() {
    const Engine* e = world() ? world()->engine() : nullptr;
    // Uses unscaled time, so slowed game time does not prolong the notice. Without an engine a
    // fixed step still lets it expire.
    left_ -= e ? e->time().unscaledDt : Engine::kStep;
    if (left_ <= 0) {
        object()->destroy();
        return;
    }
    // The ratio stays above 1 until the last FADE_SECONDS, so the notice is opaque first and then
    // fades: 0.25 seconds left gives alpha 0.5.
    if (auto* g = object()->get<OpacityGroup>()) g->setAlpha(std::min(1.0f, left_ / FADE_SECONDS));
}

}  // namespace velandra
