// TestMain: the suite's main - the whole context reset before each test.
#include <gmock/gmock.h>

#include "ResetBeforeEachTest.h"
#include "platform/core/Context.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(
        new velandra::test::ResetBeforeEachTest(velandra::resetContext));
    return RUN_ALL_TESTS();
}
