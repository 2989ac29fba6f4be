// ResetBeforeEachTest: the test mains' listener that puts everything process-wide back to its
// start before each test, so that no test sees what an earlier one left and the suite passes in
// any order.
#pragma once

#include <gtest/gtest.h>

namespace velandra::test {

class ResetBeforeEachTest final : public ::testing::EmptyTestEventListener {
public:
    explicit ResetBeforeEachTest(void (*reset)()) : reset_(reset) {}
    // Runs before the test's fixture is made, so a fixture's own set-up still applies.
    void OnTestStart(const ::testing::TestInfo&) override { reset_(); }

private:
    void (*reset_)();
};

}  // namespace velandra::test
