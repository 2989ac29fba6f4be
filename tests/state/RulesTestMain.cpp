// RulesTestMain: the rules suite's main - the rules' context reset before each test.
#include <gtest/gtest.h>

#include "../ResetBeforeEachTest.h"
#include "state/RulesContext.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(
        new velandra::test::ResetBeforeEachTest(velandra::resetRulesContext));
    return RUN_ALL_TESTS();
}
