// rankingSystemHost: the ranking system as a process-wide component on its own object; a
// duplicate takes its whole object with it.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "services/rankingSystem.h"

namespace velandra {

class rankingSystemHost final : public BehaviourOf<rankingSystemHost> {
public:
    rankingSystemHost() : system_(std::make_unique<rankingSystem>()) {}
    // A copy is a new candidate with a ranking system of its own.
    rankingSystemHost(const rankingSystemHost& o)
        : BehaviourOf<rankingSystemHost>(o), system_(std::make_unique<rankingSystem>()) {}

    void start() override;
    rankingSystem& system() { return *system_; }

private:
    std::unique_ptr<rankingSystem> system_;
};

}  // namespace velandra
