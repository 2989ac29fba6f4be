// GameContent: the shell's component names of the content.
#include "shell/GameContent.h"

#include "platform/core/Content.h"
#include "shell/AdVideos.h"
#include "shell/AnimEvent.h"
#include "shell/Obj_endact.h"
#include "shell/TemplateInclude.h"
#include "shell/ccManagerSplash.h"
#include "shell/libCanvasFade.h"
#include "shell/libSceneFade.h"
#include "toolkit/picData.h"

namespace velandra {

void registerGameContent(Content& content) {
    ContentRegistry& registry = content.registry();
    registerTemplateInclude(content);
    // The string is the name matched against content, so renaming a class must leave its string as
    // it is, or content using that name no longer resolves.
    registry.registerBehaviour<ccManagerSplash>("ccManagerSplash");
    registry.registerBehaviour<Obj_enddel>("Obj_enddel");
    registry.registerBehaviour<AnimEvent>("AnimEvent");
    registry.registerBehaviour<cameraDat>("cameraDat");
    registry.registerBehaviour<libCanvasFade>("libCanvasFade");
    registry.registerBehaviour<libSceneFade>("libSceneFade");
    registerAdStandIns(registry);
    registerCardPictureContent(registry);
}

}  // namespace velandra
