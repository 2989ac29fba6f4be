// SaveNotice: a banner over every screen when the game could not be saved - the reason, and that
// the last good save is kept. It shows for a few seconds at each new failure and then hides;
// touches pass through it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ObjectId.h"

namespace velandra {

class Object;
class World;

class SaveNotice final : public BehaviourOf<SaveNotice> {
public:
    static constexpr const char* OBJ_SELF = "save_notice";
    static constexpr const char* OBJ_BANNER = "save_notice_banner";
    static constexpr const char* OBJ_TITLE = "save_notice_title";
    static constexpr const char* OBJ_TEXT = "save_notice_text";
    // Over the state machine's cover, so that it shows during a screen change too.
    static constexpr int SORTING_ORDER = 1100;
    static constexpr float SHOW_SECONDS = 5.0f;
    static constexpr float FADE_SECONDS = 0.5f;

    // Builds the banner (hidden) under parent and returns its behaviour.
    static SaveNotice* attach(World& world, Object* parent);
    // The banner's title and text in the game's language; reason may be empty.
    static const char* titleFor(bool jp);
    static std::string textFor(bool jp, const std::string& reason);

    void update() override;
    bool showing() const { return left_ > 0; }

private:
    void show(const std::string& reason);

    uint32_t seen_ = 0;  // failures already shown
    float left_ = 0;     // seconds the banner still shows
    ObjectId banner_;
    ObjectId title_;
    ObjectId text_;
};

}  // namespace velandra
