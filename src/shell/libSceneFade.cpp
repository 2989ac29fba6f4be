// libSceneFade: the overlay, the two halves of a change and their events.
#include "shell/libSceneFade.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Visuals.h"
#include "shell/libCanvasFade.h"
#include "shell/libSingle.h"

namespace velandra {

// Ids count up and are not reused, so removing an old id a second time can't hit a newer handler.
int FadeEvent::add(std::function<void()> fn) {
    handlers_.emplace_back(next_, std::move(fn));
    return next_++;
}

void FadeEvent::remove(int id) {
    std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
}

void FadeEvent::raise() {
    // A copy: a handler may add or remove handlers.
    const auto list = handlers_;
    // A handler removed during the raise is still called this time, and one added during it waits
    // for the next raise.
    for (const auto& h : list)
        if (h.second) h.second();
}

void libSceneFade::start() {
    // Checked before anything is built, so a duplicate leaves no second overlay behind.
    if (!libSingle<libSceneFade>::claim(*this)) {
        object()->remove(this);
        return;
    }
    if (!faderObject()) Reset();
    // Gives the first change a correct scene name to move into beforeSceneName.
    if (Engine* e = world()->engine()) currentSceneName = e->sceneName();
    if (Object* f = faderObject()) f->setActive(false);
}

void libSceneFade::Reset() {
    object()->setName("libSceneFade");
    Object* canvasObj = world()->create("FadeCanvas", object());
    canvasObj->setSize({640, 960});
    auto* canvas = canvasObj->add<Canvas>();
    canvas->sortingOrder = SORTING_ORDER;
    canvas->receivesTouches = true;  // touches stop here while the overlay shows
    canvasObj->add<OpacityGroup>()->setAlpha(0);
    canvasObj->add<libCanvasFade>();
    Object* image = world()->create("Image", canvasObj);
    // Much larger than the 640 by 960 canvas, so the black also reaches past its edges.
    image->setSize({2000, 2000});
    image->add<Picture>()->color = Color::black();
    canvasObj->setActive(false);
    faderObj_ = canvasObj->id();
}

libCanvasFade* libSceneFade::fader() const {
    Object* f = faderObject();
    return f ? f->get<libCanvasFade>() : nullptr;
}

bool libSceneFade::IsFading() {
    libCanvasFade* f = fader();
    // The opacity counts too: when the cover fade has ended, the fader is idle but still opaque,
    // and a Change called from a FadeOutFinished handler must be refused.
    return f && (f->IsFading() || f->Alpha() != 0);
}

void libSceneFade::Change(const std::string& sceneName, float time) {
    if (IsFading()) {
        logError(MSG_FADING);
        return;
    }
    libCanvasFade* f = fader();
    if (!f) return;
    nextSceneName = sceneName;
    fadeTime = time;
    faderObject()->setActive(true);
    // Runs in real time, so a slowed or stopped game clock does not hold up the change.
    f->Play(false, fadeTime, true, [this] { covered(); });
}

void libSceneFade::covered() {
    // Raised before the load and before the names move on, so handlers still see the old scene in
    // currentSceneName and the target in nextSceneName.
    FadeOutFinished.raise();
    if (Engine* e = world() ? world()->engine() : nullptr) e->loadScene(nextSceneName);
    beforeSceneName = currentSceneName;
    currentSceneName = nextSceneName;
    if (libCanvasFade* f = fader()) {
        f->setAlpha(1);
        f->Play(true, fadeTime, true, [this] { uncovered(); });
    }
}

void libSceneFade::uncovered() {
    // Hidden before the event is raised. The opacity is 0 and the fader idle by then, so a handler
    // can start the next Change at once, and its overlay is not switched off afterwards.
    if (Object* f = faderObject()) f->setActive(false);
    FadeInFinished.raise();
}

}  // namespace velandra
