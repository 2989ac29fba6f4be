// The dialogs the game draws: one at a time in the order asked, answered by their buttons or
// the back key, shown in `dump state`, and modal over the screen below.
#include "ShellTestKit.h"
#include "platform/core/Visuals.h"
#include "shell/GameDialogs.h"

namespace velandra::shelltest {
namespace {

// Puts real dialogs over a test screen and checks their callbacks, the state dump and the counters
// the screen keeps of its updates and back keys. SetUp adds the ccOption scene before
// enterTestScreen boots to the menu and changes to OPTION. The tests ask through
// velandra::dialogs(), run frames so that a request or an answer takes effect, and then read
// state() or look up objects by name.
class Dialogs : public ShellGame {
protected:
    void SetUp() override {
        ShellGame::SetUp();
        addScene("ccOption");  // the test screen stands in for the options screen
    }
    void enterTestScreen() {
        bootToMenu();
        change(canvasField::GSTATE::OPTION);
        ASSERT_TRUE(screen());
    }
    GameDialogs& dialogs() { return *libSingle<GameDialogs>::Find(); }
};

TEST_F(Dialogs, OneShowsAtATimeInTheOrderAskedAndEachAnswersOnce) {
    enterTestScreen();
    ASSERT_EQ(&velandra::dialogs(), &dialogs()) << "the game's dialogs are installed";
    std::vector<std::string> answers;
    // All requests here are made before the first frame runs, so "second" has to wait behind
    // "first".
    velandra::dialogs().message("first", [&] { answers.push_back("first read"); });
    velandra::dialogs().yesNo("second", [&](bool yes) {
        answers.push_back(yes ? "second yes" : "second no");
        // An answer may ask again at once.
        velandra::dialogs().yesNo("third",
                                  [&](bool y) { answers.push_back(y ? "third yes" : "third no"); });
    });
    frames(1);
    Json s = state();
    EXPECT_EQ(s["dialog"], (Json{{"kind", "submit"}, {"text", "first"}}));
    EXPECT_FALSE(find("dialog_yes")) << "a submit dialog has one button";

    exec("tap @dialog_ok");
    frames(2);
    EXPECT_EQ(state()["dialog"], (Json{{"kind", "select"}, {"text", "second"}}));
    exec("tap @dialog_yes");
    frames(2);
    EXPECT_EQ(state()["dialog"]["text"], "third");
    // The back key counts as no, which is why the last answer recorded is "third no".
    exec("back");
    frames(2);
    EXPECT_FALSE(state().contains("dialog"));
    EXPECT_EQ(answers, (std::vector<std::string>{"first read", "second yes", "third no"}));
    // Thirty idle frames give a callback that fires twice the time to add a fourth answer.
    frames(30);
    EXPECT_EQ(answers.size(), 3u);
}

TEST_F(Dialogs, TheScreenBelowWaitsAndNeverSeesTheAnsweringTouchOrKey) {
    enterTestScreen();
    frames(2);
    const int updates = screen()->updates;
    bool no = false;
    // The flag turns true only if the callback runs with false, so it tells an answer of no from
    // no answer.
    velandra::dialogs().yesNo("question", [&](bool yes) { no = !yes; });
    frames(10);
    EXPECT_EQ(screen()->updates, updates) << "no screen logic while a dialog shows";
    exec("back");
    frames(1);
    EXPECT_TRUE(no);
    EXPECT_EQ(screen()->backs, 0) << "the key answered the dialog only";
    EXPECT_EQ(screen()->updates, updates) << "nor in the frame it closed";
    frames(1);
    EXPECT_EQ(screen()->updates, updates + 1);
}

TEST_F(Dialogs, ButtonCaptionsFollowTheLanguageAndTheTextStaysAsGiven) {
    struct Case {
        const char* lang;
        const char *yes, *no;
    };
    for (const Case c : {Case{"ja", "はい", "いいえ"}, Case{"en", "Yes", "No"}}) {
        SCOPED_TRACE(c.lang);
        options_.lang = c.lang;
        enterTestScreen();
        velandra::dialogs().yesNo("クラウド", {});
        frames(1);
        // A missing object or text gives "?", so the comparison fails with a readable value
        // instead of following a null pointer.
        auto caption = [&](const char* name) {
            Object* b = find(name);
            Object* t = b ? b->findInTree("button_text", false) : nullptr;
            return t && t->get<Text>() ? t->get<Text>()->text : "?";
        };
        EXPECT_EQ(caption("dialog_yes"), c.yes);
        EXPECT_EQ(caption("dialog_no"), c.no);
        ASSERT_TRUE(find("dialog_text"));
        EXPECT_EQ(find("dialog_text")->get<Text>()->text, "クラウド");
        // Dropping the driver makes the next language start from a new boot, with options_ set
        // before it.
        driver_.reset();
    }
}

}  // namespace
}  // namespace velandra::shelltest
