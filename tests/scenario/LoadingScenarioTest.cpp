// A launch through the loading popup with the desktop stand-in: it closes
// once the SDK is ready, the first user record has come and the bar has run,
// whichever comes last; then "loadFinish" is 1 and the first-play guide
// starts. A failed start-up, or none of the answers within the timeout, shows
// the reload group, whose button sends init again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/scenario/BoardProbes.h"
#include "tests/scenario/ScenarioHarness.h"

namespace lumora::test {
namespace {

// The slowest case closes at about frame 315 and is then read one frame later, so sampling up to
// 420 leaves roughly 100 frames of room. A longer delay in the cases needs a larger value here.
constexpr long kLast = 420;

// The probe's "open" value is a list of popup names, so the loading popup is found even when other
// popups are open beside it.
bool LoadingOpen(const nlohmann::json& popups) {
    const auto& open = popups["open"];
    return std::find(open.begin(), open.end(), "LoadingPopUp") != open.end();
}

// The pref probes in these tests take their arguments from here, which keeps the stored key in one
// place.
nlohmann::json LoadFinish() { return {{"key", "lumoraloadFinish"}}; }

// The closing frame is known after the run at the earliest, and the test reads the frames just
// before and just after it. Hence every frame from 1 to kLast is sampled, and the three probes
// cover the same range so that they can be compared frame by frame.
void ProbeTheLaunch(Scenario& s) {
    s.ProbeEach(1, kLast, "popups", 1);
    s.ProbeEach(1, kLast, "pref", 1, LoadFinish());
    s.ProbeEach(1, kLast, "fruits", 1);
}

// Adds up the init calls over all bridge probes of a run. This relies on a probe holding the calls
// made since the one before it: with a start-up init seen at frame 30 and a retry seen at frame 41
// the sum is 2, whereas a call listed in both probes would make it 3.
int InitCalls(const ScenarioResult& r) {
    int count = 0;
    for (const auto& probe : r.Of("bridge")) {
        for (const auto& call : probe["value"]) count += call["method"] == "init" ? 1 : 0;
    }
    return count;
}

// In each case a different one of the three conditions is made the slowest. The frame of closing
// is then found from the popups and the other two probes are checked against that same frame.
TEST(LoadingScenarioTest, LoadingClosesWhenTheLastOfReadyUserRecordAndBarHasComeThenTheGuideStarts) {
    struct Case {
        const char* name;
        nlohmann::json fault; // a delay of one start-up answer, or null
        long closesAfter;     // frame by which the last of the three has come
    };
    // At 60 frames a second the delays give 15 + 4 * 60 = 255 and 15 + 5 * 60 = 315. Both lie well
    // past the bar's 132, so the delayed answer is certain to be the last. A delay of 1 s would
    // give 75, and the bar would decide the closing instead.
    const Case cases[] = {
        {"the bar comes last", nullptr, 132},
        {"the SDK is ready last", {{"at", 0}, {"do", "fault"}, {"call", "init"}, {"kind", "delay"}, {"seconds", 4}},
         15 + 4 * 60},
        {"the user record comes last",
         {{"at", 0}, {"do", "fault"}, {"call", "queryUserInfo"}, {"kind", "delay"}, {"seconds", 5}}, 15 + 5 * 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s;
        s.FromProcessStart();
        // A null fault adds no line, which leaves the launch undisturbed and lets the bar decide.
        if (!c.fault.is_null()) s.Line(c.fault);
        ProbeTheLaunch(s);
        const ScenarioResult r = s.Run();
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;

        const long closed = r.FirstFrame("popups", [](const nlohmann::json& v) { return !LoadingOpen(v); });
        // This has to stop the case, because the lookups below use closed - 1 and closed + 1,
        // which have no sample when no closing frame was found.
        ASSERT_GT(closed, 0) << "the loading popup never closed";
        EXPECT_GE(closed, c.closesAfter) << "closed before the last of the three";
        // With the lower bound this makes a window of four frames. For the delayed init that is
        // 255 to 258, so a popup that closes on the bar at 132 or lingers for a second fails.
        EXPECT_LE(closed, c.closesAfter + 3);
        // Compares the first frame on which the pref reads 1 with the closing frame, so a flag set
        // even one frame early or late fails.
        EXPECT_EQ(r.FirstFrame("pref", [](const nlohmann::json& v) { return v == 1; }), closed)
            << "loadFinish becomes 1 as it closes";
        EXPECT_TRUE(BoardFruits(r.At("fruits", closed - 1)).empty()) << "the guide waits for the loading";
        EXPECT_FALSE(BoardFruits(r.At("fruits", closed + 1)).empty()) << "then its layout is laid out";
        EXPECT_TRUE(AnyFrozen(r.At("fruits", closed + 1)));
    }
}

// The loading popup's "loadTimeout" (15 s) in frames.
constexpr long kTimeoutFrames = 15 * 60;

TEST(LoadingScenarioTest, AStandInThatNeverAnswersOrNoSdkAtAllShowsTheReloadGroupAfterTheTimeout) {
    struct Case {
        const char* name;
        nlohmann::json fault;
        std::vector<std::string> args;
    };
    // The first case is set up by a script line and the second by a command-line argument, which
    // is why a case carries both a fault and args and leaves one of them empty.
    const Case cases[] = {
        {"init is never answered", {{"at", 0}, {"do", "fault"}, {"call", "init"}, {"kind", "no_answer"}}, {}},
        {"no SDK", nullptr, {"--sdk", "none"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s;
        s.FromProcessStart();
        if (!c.fault.is_null()) s.Line(c.fault);
        s.Probe(600, "popups");
        s.Probe(600, "pref", LoadFinish());
        s.Probe(600, "pop");
        // The filter is cut short on purpose: it lets through the message about init as well as
        // the one about the user record, and the exact check below then tells which of them was
        // logged.
        s.Probe(kTimeoutFrames + 5, "logs", {{"contains", "LoadingPopUp: no"}});
        // Fails the run unless the reload button is on screen by then.
        s.Line({{"at", kTimeoutFrames + 10}, {"do", "button"}, {"name", "m_reloadBtn"}});
        s.Probe(kTimeoutFrames + 20, "pop");
        const ScenarioResult r = s.Run(c.args);
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        EXPECT_TRUE(LoadingOpen(r.At("popups", 600))) << "the launch waits up to the timeout";
        // Compared with "not equal to 1" rather than "equal to 0", because a key that was not
        // stored does not read as 0.
        EXPECT_NE(r.At("pref", 600), 1) << "loadFinish is 0 (or, on a fresh install, not stored)";
        EXPECT_EQ(r.At("pop", 600)["Pop"], true) << "the board stays paused";
        EXPECT_TRUE(HasLine(r.LogLines(), "LoadingPopUp: no init_Finish within 15 s; the reload group is shown"));
        EXPECT_EQ(r.At("pop", kTimeoutFrames + 20)["Pop"], true) << "the retry waits again";
    }
}

// Here init is answered and the user record is what stays away, so the timeout has to name the
// record. The press at frame 910 sends init again, and that init's own query brings the record
// that was missing.
TEST(LoadingScenarioTest, AUserRecordThatNeverComesShowsTheReloadGroupWhoseInitBringsItWithTheReloadScene) {
    Scenario s;
    s.FromProcessStart();
    // With "times" at 1 the fault uses itself up on the launch's query. Without it the retry's
    // query would go unanswered too and the loading would not end.
    s.Line({{"at", 0}, {"do", "fault"}, {"call", "queryUserInfo"}, {"kind", "no_answer"}, {"times", 1}});
    s.Probe(kTimeoutFrames + 5, "logs", {{"contains", "LoadingPopUp: no"}});
    s.Line({{"at", kTimeoutFrames + 10}, {"do", "button"}, {"name", "m_reloadBtn"}});
    // Frame 1100 is 190 frames after the press, which leaves enough time for the bar to run
    // through once more.
    s.Probe(kTimeoutFrames + 200, "popups");
    s.Probe(kTimeoutFrames + 200, "pref", LoadFinish());
    s.Probe(kTimeoutFrames + 200, "logs", {{"contains", "reward server: queryUserInfo"}});
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_TRUE(HasLine(r.LogLines(), "LoadingPopUp: no user record within 15 s; the reload group is shown"));
    EXPECT_FALSE(LoadingOpen(r.At("popups", kTimeoutFrames + 200))) << "the retry's user record ends the loading";
    EXPECT_EQ(r.At("pref", kTimeoutFrames + 200), 1);
    // The scene in parentheses tells which init led to the query. Finding the reload scene and
    // missing the launch scene proves that the retry's record closed the popup, not a late answer
    // to the first query.
    EXPECT_TRUE(HasLine(r.LogLines(), "reward server: queryUserInfo (init_ReloadInit) answered"));
    EXPECT_FALSE(HasLine(r.LogLines(), "reward server: queryUserInfo (init_VelquinAndroidInit) answered"))
        << "the launch's own was never answered";
}

TEST(LoadingScenarioTest, TheLaunchsFirstUserRecordCarriesTheLaunchScene) {
    Scenario s;
    s.FromProcessStart();
    s.Probe(60, "logs", {{"contains", "reward server: queryUserInfo"}});
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_TRUE(HasLine(r.LogLines(), "reward server: queryUserInfo (init_VelquinAndroidInit) answered"));
}

// An error answer brings the reload group straight away: the button is pressed at frame 40, far
// ahead of the timeout at frame 900. The error is used up by the first init, so the second one
// succeeds and the launch completes.
TEST(LoadingScenarioTest, AFailedStartUpShowsTheReloadGroupAndItsButtonSendsInitAgain) {
    Scenario s;
    s.FromProcessStart();
    s.Line({{"at", 0}, {"do", "fault"}, {"call", "init"}, {"kind", "error"}, {"times", 1}});
    // This probe also takes the first init out of the way, so that the one at frame 41 shows what
    // the button press sent.
    s.Probe(30, "bridge"); // the start-up's init
    s.Line({{"at", 40}, {"do", "button"}, {"name", "m_reloadBtn"}});
    s.Probe(41, "bridge");
    s.Probe(100, "popups");
    s.Probe(250, "popups");
    s.Probe(250, "pref", LoadFinish());
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText << "\n(the reload button must be on screen at frame 40)";
    EXPECT_EQ(InitCalls(r), 2) << "the start-up's and the retry's";
    const auto retry = r.At("bridge", 41);
    EXPECT_TRUE(std::any_of(retry.begin(), retry.end(), [](const auto& c) { return c["method"] == "init"; }));
    // Frame 100 is 60 frames after the retry and frame 250 is 210 after it. The popup must still
    // be open at the first and gone by the second, which shows that the retry does not carry on
    // from the old progress of the bar.
    EXPECT_TRUE(LoadingOpen(r.At("popups", 100))) << "the bar runs again from 0";
    EXPECT_FALSE(LoadingOpen(r.At("popups", 250)));
    EXPECT_EQ(r.At("pref", 250), 1);
}

// The counterpart of the failed start-up: the same press at the same frame 40 without a fault must
// stop the run with exit code 2 and name the button. It shows that the other tests' presses really
// depend on the reload group being shown.
TEST(LoadingScenarioTest, WithoutAFailureTheReloadButtonIsNotOnScreen) {
    Scenario s;
    s.FromProcessStart();
    s.Line({{"at", 40}, {"do", "button"}, {"name", "m_reloadBtn"}});
    const ScenarioResult r = s.Run();
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.stderrText.find("m_reloadBtn"), std::string::npos) << r.stderrText;
}

} // namespace
} // namespace lumora::test
