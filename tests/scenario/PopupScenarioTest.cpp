// Popups in the running game: the game-over popup, its close and its
// restart, settings that persist across launches, and popup flags left by a
// killed run that the next launch clears.
#include <gtest/gtest.h>

#include "tests/scenario/ScenarioHarness.h"

namespace lumora::test {
namespace {

// Builds the script line for a press. A button that is not on screen at that frame ends the run
// with exit code 2, so a run that exits with 0 also proves that its buttons were there.
nlohmann::json Button(const long at, const char* name) { return {{"at", at}, {"do", "button"}, {"name", name}}; }
// The target state is part of the line rather than a flip of the current one, so a test gets the
// same result whatever the switch showed before.
nlohmann::json Toggle(const long at, const char* name, const bool on) {
    return {{"at", at}, {"do", "toggle"}, {"name", name}, {"on", on}};
}

TEST(PopupScenarioTest, GameOverOpensOncePausesTheBoardAndItsCloseButtonEndsTheMatch) {
    Scenario s;
    s.SkipGuide();
    s.Call(20, "OnGameOver");
    s.Call(21, "OnGameOver"); // asked again while it shows: still one popup
    s.Probe(22, "popups");
    s.Probe(22, "pop");
    s.Probe(22, "board");
    s.Line(Button(30, "m_CloseGameButton")); // not yet: the offer runs
    s.Probe(31, "popups");
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    // The whole list is compared, so a second popup opened by the call at frame 21 would fail this
    // as surely as a missing one.
    EXPECT_EQ(r.At("popups", 22)["open"], nlohmann::json::array({"GameOverPopUp"}));
    EXPECT_EQ(r.At("pop", 22)["Pop"], true);
    EXPECT_EQ(r.At("board", 22)["paused"], true);
    // The close button ends the match at once.
    EXPECT_EQ(r.At("popups", 31)["open"], nlohmann::json::array());
}

// The press comes at 20 + 6 * 60 = 380, six seconds after the popup opens, when the restart button
// has taken its place on the popup. The state is read 3 frames later to give the reload time to
// happen.
TEST(PopupScenarioTest, TheRestartAfterTheOfferReloadsTheMatch) {
    Scenario s;
    s.SkipGuide();
    s.Call(20, "OnGameOver");
    s.Line(Button(20 + 6 * 60, "m_RestartGameButton"));
    s.Probe(20 + 6 * 60 + 3, "board");
    s.Probe(20 + 6 * 60 + 3, "pop");
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    const nlohmann::json board = r.At("board", 20 + 6 * 60 + 3);
    EXPECT_EQ(board["game_over"], false) << board;
    EXPECT_EQ(board["game_over_requested"], false) << "a new match";
    // The popup must be gone along with the old match, or the new board would start paused.
    EXPECT_EQ(r.At("pop", 20 + 6 * 60 + 3)["Pop"], false);
}

// Merges still resolving behind the revive offer raise the score; the final
// state shows the score the best was taken from.
TEST(PopupScenarioTest, TheFinalStateShowsTheScoreReachedDuringTheReviveOffer) {
    // 20 + 300 + 10 = 330: the popup opens at frame 20, and its final state is read 10 frames
    // after five seconds have passed.
    constexpr long kFinal = 20 + 5 * 60 + 10;
    Scenario s;
    s.SkipGuide();
    s.SetPref(10, "lumorascore", 1811);
    s.Call(20, "OnGameOver");
    // Changes the score 80 frames after the popup opened, while the offer is still up. A popup
    // that kept the score from its opening would show 1811 and fail both checks.
    s.SetPref(100, "lumorascore", 1813);
    s.Probe(kFinal, "popup_text", {{"name", "LocalScoreText"}});
    // Read one frame later than the other text because results are looked up by probe name and
    // frame. Two "popup_text" probes on the same frame could not be told apart that way.
    s.Probe(kFinal + 1, "popup_text", {{"name", "HighestScoreText"}});
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.At("popup_text", kFinal + 1), "Best: 1813");
    EXPECT_EQ(r.At("popup_text", kFinal), "1813");
}

// The score is set to 1811 first, so a zero after the restart cannot be a value that was there all
// along. The stored score and the HUD's text are checked separately, since the text could keep the
// old number after the score itself was reset.
TEST(PopupScenarioTest, PlayAgainStartsTheNewMatchsHudScoreAtZero) {
    constexpr long kRestart = 20 + 6 * 60;
    Scenario s;
    s.SkipGuide();
    s.SetPref(10, "lumorascore", 1811);
    s.Call(20, "OnGameOver");
    s.Line(Button(kRestart, "m_RestartGameButton"));
    s.Probe(kRestart + 3, "hud");
    s.Probe(kRestart + 3, "score");
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.At("score", kRestart + 3), 0);
    EXPECT_EQ(r.At("hud", kRestart + 3)["score"], "0") << "not the last match's score until a merge";
}

// A script line that cannot be carried out must stop the run with exit code 2 and a message that
// says why, instead of being passed over. Tests that rely on a press having happened depend on
// this.
TEST(PopupScenarioTest, ButtonsAndSwitchesThatAreNotOnScreenStopTheRun) {
    struct Case {
        nlohmann::json line;
        const char* message;
    };
    // The last case is written out by hand because Toggle always fills in "on", and that is the
    // key this case has to leave out.
    const Case cases[] = {
        {Button(30, "m_RestartGameButton"), "no popup is open"},
        {Button(30, "nothing"), "has no nothing on screen"},
        {Toggle(30, "MusicToggle", true), "has no MusicToggle on screen"},
        {{{"at", 30}, {"do", "toggle"}, {"name", "MusicToggle"}}, "needs \"on\""},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Scenario s;
        s.SkipGuide();
        // The first case needs an empty screen to get its message. The others need a popup open at
        // frame 30, so that the complaint is about the name or the missing key.
        if (i > 0) s.Call(20, "OnGameOver");
        s.Line(cases[i].line);
        const ScenarioResult r = s.Run();
        EXPECT_EQ(r.exitCode, 2) << cases[i].message;
        EXPECT_NE(r.stderrText.find(cases[i].message), std::string::npos) << r.stderrText;
    }
}

// Changes both switches in one launch and reads the stored values in the next, so what is checked
// is what was saved rather than what the popup still held.
TEST(PopupScenarioTest, SettingsAreTheSameAfterARestart) {
    Scenario s;
    s.SkipGuide();
    s.Call(10, "ShowPopup", {"SettingPopUPView"});
    s.Line(Toggle(11, "MusicToggle", false));
    s.Line(Toggle(11, "ShockToggle", false));
    s.Line(Button(12, "m_CloseGameButton"));
    ASSERT_EQ(s.Run().exitCode, 0);

    // From here on the script is that of a second launch, with its frames counted from the start
    // again. The stored prefs carry over from the first.
    s.NextLaunch();
    s.Probe(5, "pref", {{"key", "AudioListeneropen"}, {"type", "int"}});
    s.Probe(5, "pref", {{"key", "VibrationsEnabled"}, {"type", "int"}});
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    const auto prefs = r.Of("pref");
    // Both probes share a name and a frame, so they are read by position, in the order they were
    // added: sound first, then vibration. The size check guards the two indexes.
    ASSERT_EQ(prefs.size(), 2U);
    EXPECT_EQ(prefs[0]["value"], 0);
    EXPECT_EQ(prefs[1]["value"], 0);
}

// The first run simply ends with its popup open, which leaves the flags set in the stored prefs as
// a killed process would.
TEST(PopupScenarioTest, FlagsLeftByAKilledRunAreClearedAtTheNextStart) {
    Scenario s;
    s.SkipGuide();
    s.Call(10, "ShowPopup", {"SettingPopUPView"}); // the run ends with the popup open
    s.SetPref(10, "lumorawithdrawalMainPop", 1);
    s.Probe(11, "pop");
    const ScenarioResult first = s.Run();
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;
    // Confirms that both flags were really set before the next launch. Without this the test would
    // also pass if they had not been stored at all.
    EXPECT_EQ(first.At("pop", 11), (nlohmann::json{{"Pop", true}, {"withdrawalMainPop", true}}));

    s.NextLaunch();
    s.Probe(5, "pop");
    s.Probe(5, "board");
    const ScenarioResult next = s.Run();
    ASSERT_EQ(next.exitCode, 0) << next.stderrText;
    EXPECT_EQ(next.At("pop", 5), (nlohmann::json{{"Pop", false}, {"withdrawalMainPop", false}}));
    EXPECT_EQ(next.At("board", 5)["paused"], false);
}

// Three presses two frames apart must leave a single popup in the list. The press at frame 40 then
// shows that closing the popup lets the key open it again, so the limit is one at a time and not
// one per launch.
TEST(PopupScenarioTest, TheBackKeyOpensOneExitConfirmationUntilItIsClosed) {
    const auto back = [](const long at) { return nlohmann::json{{"at", at}, {"do", "key"}, {"key", "back"}}; };
    Scenario s;
    s.SkipGuide();
    s.Line(back(20));
    s.Line(back(22));
    s.Line(back(24));
    s.Probe(25, "popups");
    s.Line(Button(30, "m_CloseButton"));
    s.Probe(31, "popups");
    s.Line(back(40));
    s.Probe(41, "popups");
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.At("popups", 25)["open"], nlohmann::json::array({"ExitSure"}));
    EXPECT_EQ(r.At("popups", 31)["open"], nlohmann::json::array());
    EXPECT_EQ(r.At("popups", 41)["open"], nlohmann::json::array({"ExitSure"}));
}

} // namespace
} // namespace lumora::test
