// Recipe template expansion: parameters, arithmetic, generators and the errors a broken
// recipe must report.
#include <gtest/gtest.h>

#include "baker/Template.h"
#include "baker/audio/Synth.h"

namespace velandra::baker {
namespace {

// Feeds evalExpr, expandTemplate, formatNumber and noteFrequency small inputs whose results can be
// worked out by hand. Failure shows in two ways: evalExpr and noteFrequency return false, while
// expandTemplate fills an error string that stays empty on success. Parameters are stored as text,
// so a name works in arithmetic only if its text is a number. The tests share no state and can run
// in any order.
TEST(Template, ExpressionsOverParameters) {
    const Params p = {{"w", "88"}, {"h", "128"}, {"pip_n", "3"}, {"name", "gold"}};
    const struct {
        const char* expr;
        bool ok;
        double value;
    } cases[] = {
        {"w/2", true, 44},
        {"w - 2 * 3", true, 82},
        {"(w-4)/2+4", true, 46},
        {"-w + 1", true, -87},
        {"min(1,max(0,pip_n-2))", true, 1},
        {"min(1,max(0,pip_n-3))", true, 0},
        {"44+(1-(pip_n-1)/2)*13", true, 44},
        {"cos(180)", true, -1},
        {"name", false, 0},  // not a number
        {"missing + 1", false, 0},
        {"w/0", false, 0},
        {"w +", false, 0},
        {"hypot(1,2)", false, 0},
    };
    // Angles are in degrees, since cos(180) gives -1, and division keeps fractions. With pip_n = 3
    // the pip row gives 44 + (1 - 2/2) * 13 = 44.
    for (const auto& c : cases) {
        double v = 0;
        EXPECT_EQ(evalExpr(c.expr, p, v), c.ok) << c.expr;
        if (c.ok) {
            EXPECT_NEAR(v, c.value, 1e-9) << c.expr;
        }
    }
}

TEST(Template, ExpandsNamesNumbersAndEscapesText) {
    const Params p = {{"w", "60"}, {"label", "A & B <ok>"}, {"ratio", "0.5"}};
    std::string error;
    EXPECT_EQ(expandTemplate("<t x=\"{{w/4}}\" s=\"{{ratio*3}}\">{{label}}</t>", p, error),
              "<t x=\"15\" s=\"1.5\">A &amp; B &lt;ok&gt;</t>");
    EXPECT_EQ(error, "");
    // Three decimals at most, and a value that rounds to zero must lose its minus sign.
    EXPECT_EQ(formatNumber(1.0 / 3), "0.333");
    EXPECT_EQ(formatNumber(-0.0001), "0");
}

TEST(Template, BrokenPlaceholdersAreReported) {
    const Params p = {{"w", "60"}};
    const char* broken[] = {"{{nope}}", "{{w+}}", "{{w", "{{@stars:1:2}}",
                            "{{@wobble:1:1:0:0:1:1:1:c}}"};
    for (const char* t : broken) {
        // Declared inside the loop so that a message from one template cannot make the next one
        // pass.
        std::string error;
        expandTemplate(t, p, error);
        EXPECT_NE(error, "") << t;
    }
}

TEST(Template, ScatterGeneratorsAreRepeatableAndSeeded) {
    const Params p = {{"w", "100"}, {"col", "#FFFFFF"}};
    std::string e1, e2, e3;
    const std::string a = expandTemplate("{{@stars:7:12:0:0:w:w:2:col}}", p, e1);
    const std::string b = expandTemplate("{{@stars:7:12:0:0:w:w:2:col}}", p, e2);
    const std::string c = expandTemplate("{{@stars:8:12:0:0:w:w:2:col}}", p, e3);
    // Joining the three strings checks in one step that none of the expansions failed.
    EXPECT_EQ(e1 + e2 + e3, "");
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // The second generator argument, 12, is the number of circles; the first is the seed.
    size_t circles = 0;
    for (size_t at = a.find("<circle"); at != std::string::npos; at = a.find("<circle", at + 1))
        ++circles;
    EXPECT_EQ(circles, 12u);
}

TEST(Synth, NoteNames) {
    const struct {
        const char* note;
        bool ok;
        double hz;
    } cases[] = {{"A4", true, 440.0},     {"A5", true, 880.0},     {"C4", true, 261.6256},
                 {"F#3", true, 184.9972}, {"Bb2", true, 116.5409}, {"H4", false, 0},
                 {"C", false, 0},         {"C44", false, 0}};
    // Each octave doubles the frequency. Bb2 is one semitone above A2: 110 * 2^(1/12) = 116.5409.
    for (const auto& c : cases) {
        double hz = 0;
        EXPECT_EQ(noteFrequency(c.note, hz), c.ok) << c.note;
        if (c.ok) {
            EXPECT_NEAR(hz, c.hz, 0.001) << c.note;
        }
    }
}

}  // namespace
}  // namespace velandra::baker
