// The recording header's start time: written to the tenth of a microsecond and read back,
// and text that names no instant refused.
#include <gtest/gtest.h>

#include "shell/Recording.h"

namespace velandra {
namespace {

TEST(RecordingTime, AStartTimeReadsBackToTheTick) {
    struct Case {
        const char* text;
        bool ok;
    };
    const Case cases[] = {
        {"2027-01-02 10:15:58.1234567 UTC", true},
        {"2028-02-29 23:59:59.9999999 UTC", true},  // a leap day
        {"1969-12-31 23:59:59.0000001 UTC", true},  // before the Unix epoch
        {"0001-01-01 00:00:00.0000000 UTC", true},
        {"2027-02-29 00:00:00.0000000 UTC", false},  // no leap day that year
        {"2027-01-02 24:00:00.0000000 UTC", false},
        {"2027-01-02 10:15:58.123 UTC", false},  // the ticks in full
        {"2027-01-02 10:15:58.1234567", false},
        {"2027-01-02 10:15:58.1234567 UTC and more", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        UtcTicks t = 0;
        EXPECT_EQ(utcFromText(c.text, t), c.ok);
        if (c.ok) {
            EXPECT_EQ(utcText(t), c.text);
        }
    }
    UtcTicks t = 0;
    ASSERT_TRUE(utcFromText("1970-01-01 00:00:01.5000000 UTC", t));
    EXPECT_EQ(t, kUnixEpochTicks + kTicksPerSecond * 3 / 2);
}

}  // namespace
}  // namespace velandra
