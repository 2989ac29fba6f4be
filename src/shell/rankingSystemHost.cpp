// rankingSystemHost: the creation check of the ranking system.
#include "shell/rankingSystemHost.h"

#include "platform/core/Object.h"

namespace velandra {

void rankingSystemHost::start() {
    if (system_->start())
        object()->keepAcrossScenes();
    else
        object()->destroy();
}

}  // namespace velandra
