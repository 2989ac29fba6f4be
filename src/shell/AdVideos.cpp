// AdVideos: the network B components by the names the shared content uses.
#include "shell/AdVideos.h"

#include "platform/core/ContentRegistry.h"
#include "services/adMovieNative.h"
#include "services/adMovieReward.h"

namespace velandra {

void registerAdStandIns(ContentRegistry& registry) {
    registry.registerBehaviour<adMovieReward>("adMovieReward");
    registry.registerBehaviour<adMovieNative>("adMovieNative");
}

}  // namespace velandra
