// ShareNotice: tells the player where a share went - the text and link now on the clipboard and
// the screenshot's file - for a few seconds over the screen; touches pass through it.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace velandra {

class World;
struct ShareItem;

class ShareNotice final : public BehaviourOf<ShareNotice> {
public:
    static constexpr const char* TEMPLATE = "Prefabs/share_notice";
    static constexpr const char* OBJ_TITLE = "share_notice_title";
    static constexpr const char* OBJ_TEXT = "share_notice_text";
    static constexpr const char* OBJ_PATH = "share_notice_path";
    static constexpr float SHOW_SECONDS = 6.0f;
    static constexpr float FADE_SECONDS = 0.5f;

    // Shows the notice of item over the current scene; handed: the platform took it.
    static void show(World& world, const ShareItem& item, bool handed);
    static std::string titleFor(bool jp, bool handed);
    static std::string pathFor(bool jp, const std::string& path);

    void update() override;

private:
    float left_ = SHOW_SECONDS;
};

}  // namespace velandra
