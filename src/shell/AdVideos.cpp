// AdVideos: the no-fill networks.
#include "shell/AdVideos.h"

#include "platform/core/ContentRegistry.h"
#include "shell/libSingle.h"

namespace velandra {

void NoFillRewardVideoA::start() {
    if (libSingle<RewardVideoA>::claim(*this))
        object()->setName("libAdg");
    else
        object()->remove(this);
}

void NoFillRewardVideoA::adRewardPlay(RewardDone comp_act) {
    if (comp_act) comp_act(false);
}

bool NoFillRewardVideoB::playMovieR(RewardDone comp_act) {
    if (comp_act) comp_act(false);
    return false;
}

bool NoFillNativeVideoB::playMovieN(const CRect&, NativeDone comp_act) {
    if (comp_act) comp_act(false, false);
    return false;
}

void registerAdStandIns(ContentRegistry& registry) {
    registry.registerBehaviour<NoFillRewardVideoB>("NoFillRewardVideoB");
    registry.registerBehaviour<NoFillNativeVideoB>("NoFillNativeVideoB");
}

}  // namespace velandra
