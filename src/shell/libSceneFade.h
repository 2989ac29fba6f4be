// libSceneFade: a single-instance scene changer - a black overlay fades in, the scene loads,
// the overlay fades out - with events when the screen is covered and when it is clear again.
// The game's own flow changes screens through canvasField; this serves tools and test scenes.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectId.h"

namespace velandra {

class libCanvasFade;

// A list of callbacks raised together; add returns the id that remove takes.
class FadeEvent {
public:
    int add(std::function<void()> fn);
    void remove(int id);
    void raise();
    size_t size() const { return handlers_.size(); }

private:
    std::vector<std::pair<int, std::function<void()>>> handlers_;
    int next_ = 1;
};

class libSceneFade final : public BehaviourOf<libSceneFade> {
public:
    static constexpr float FADE_TIME = 0.5f;
    static constexpr int SORTING_ORDER = 999;  // just below the state machine's overlay
    static constexpr const char* MSG_FADING = "フェード中です！";

    std::string beforeSceneName;
    std::string currentSceneName;
    std::string nextSceneName;
    float fadeTime = FADE_TIME;
    FadeEvent FadeOutFinished;  // the screen is fully covered
    FadeEvent FadeInFinished;   // the screen is clear again

    // The creation check: a duplicate removes itself; the instance survives scene loads,
    // builds its overlay and starts hidden.
    void start() override;

    bool IsFading();
    const std::string& BeforeSceneName() const { return beforeSceneName; }
    const std::string& CurrentSceneName() const { return currentSceneName; }
    const std::string& NextSceneName() const { return nextSceneName; }
    // Refused with a log line while a change runs.
    void Change(const std::string& sceneName, float fadeTime = FADE_TIME);

    libCanvasFade* fader() const;
    Object* faderObject() const { return faderObj_.get(); }

private:
    void Reset();
    void covered();
    void uncovered();

    ObjectId faderObj_;
};

}  // namespace velandra
