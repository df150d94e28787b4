// The main screen's HUD in the running game through the `hud` probe: the
// labels as shown, the chest filling on a short cloud interval and opening
// the "Compound" offer, and the SDK switching the economy entries off.
#include <gtest/gtest.h>

#include "tests/scenario/ScenarioHarness.h"

namespace lumora::test {
namespace {

using nlohmann::json;

// Only builds the script line: nothing is pressed until the caller hands it to Line and the
// scenario reaches that frame.
json HudButton(const long at, const char* name) { return {{"at", at}, {"do", "hud_button"}, {"name", name}}; }

TEST(HudScenarioTest, TheChestFillsOnTheCloudIntervalAndOpensTheOfferOnce) {
    Scenario s;
    s.SkipGuide();
    // Set at frame 0 so that the short interval already counts when the chest starts to fill. The
    // probes at 10 and 300 must stay on either side of the moment it is full, so a longer interval
    // needs a later second probe and press.
    s.Line({{"at", 0}, {"do", "sdk_config"}, {"key", "cloud.ab_Compound_Reward_TimeInter"}, {"value", "3"}});
    // The slot target is the server's: its first user record came during the loading.
    s.SetPref(0, "lumoraslotProgressCumulative", 12);
    s.Probe(10, "hud");
    s.Probe(300, "hud");
    s.Line(HudButton(301, "chest"));
    s.Probe(303, "popups");
    s.Probe(303, "hud");
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;

    const json early = r.At("hud", 10);
    EXPECT_EQ(early["chest"]["state"], "filling") << early;
    EXPECT_EQ(early["chest"]["clickable"], false);
    // Both texts follow from the stored 12 and the server's target of 20: 20 - 12 = 8 merges to
    // go. Changing the stored progress changes both.
    EXPECT_EQ(early["slot"]["text"], "12 / 20");
    EXPECT_EQ(early["slot"]["still"], "8 more merges to spin the slot");
    EXPECT_EQ(early["score"], "0");
    for (const char* entry : {"cash_out", "bubble", "chest", "settings"}) EXPECT_EQ(early["visible"][entry], true) << entry;

    const json full = r.At("hud", 300);
    EXPECT_EQ(full["chest"]["state"], "full") << full;
    EXPECT_EQ(full["chest"]["fill"], 1.0);
    EXPECT_EQ(full["chest"]["clickable"], true);

    EXPECT_EQ(r.At("popups", 303)["open"], json::array({"VideoPopUP"}));
    // Two frames after the press the chest is neither filling nor full: it is paused while its
    // offer is open.
    EXPECT_EQ(r.At("hud", 303)["chest"]["state"], "paused");
}

TEST(HudScenarioTest, TheCashOutButtonsBalanceIsReportedInTheLayoutShown) {
    struct Case {
        const char* useNewUi;
        const char* shownKey;
        const char* hiddenKey;
        const char* shown; // the stored balance after the count
    };
    // Each layout gets a run of its own with the same three stored values, so only use_new_ui
    // decides which label shows. 1500 coins read "1,500" with a thousands comma; "12.5" with the
    // symbol reads "R$12.50", padded to two decimals.
    for (const Case& c : {Case{"0", "balance_coins", "cash", "1,500"}, Case{"1", "cash", "balance_coins", "R$12.50"}}) {
        Scenario s;
        s.SkipGuide();
        s.Line({{"at", 0}, {"do", "sdk_config"}, {"key", "cloud.use_new_ui"}, {"value", c.useNewUi}});
        // Written at frame 20, with the HUD already up, so that the label has to count to the new
        // balance: frame 30 catches it on the way, frame 150 after it has arrived.
        s.Line({{"at", 20}, {"do", "set_pref"}, {"key", "lumoraPRSymbol"}, {"string", "R$"}});
        s.Line({{"at", 20}, {"do", "set_pref"}, {"key", "lumoraPRNumberStr"}, {"string", "12.5"}});
        s.SetPref(20, "lumoracoinNumber", 1500);
        s.Probe(30, "hud");
        s.Probe(150, "hud");
        const ScenarioResult r = s.Run();
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        const json counting = r.At("hud", 30);
        EXPECT_TRUE(counting[c.shownKey].is_string()) << counting;
        EXPECT_NE(counting[c.shownKey], c.shown) << "still counting: " << counting;
        const json done = r.At("hud", 150);
        EXPECT_EQ(done[c.shownKey], c.shown) << done;
        // The hidden layout's key has to be in the probe with a null value, not left out:
        // operator[] on a const json object requires the key to exist.
        EXPECT_EQ(done[c.hiddenKey], nullptr) << done;
        EXPECT_EQ(done["plus"], nullptr) << "the plus-sign clip has ended";
    }
}

TEST(HudScenarioTest, TheSdkSwitchingEarningOffHidesEveryEconomyEntry) {
    Scenario s;
    s.SkipGuide();
    s.Probe(10, "hud");
    s.Line({{"at", 20}, {"do", "sdk"}, {"method", "OnlineEarningSwitchChanged"}, {"text", "0"}});
    s.Probe(22, "hud");
    s.Line(HudButton(23, "settings"));
    s.Probe(24, "popups");
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    // The baseline: the entry was on screen before the switch, so its absence at frame 22 is the
    // switch's doing.
    EXPECT_EQ(r.At("hud", 10)["visible"]["cash_out"], true);
    const json off = r.At("hud", 22);
    for (const char* entry : {"cash_out", "bubble", "chest"}) EXPECT_EQ(off["visible"][entry], false) << entry;
    EXPECT_EQ(off["cash"], nullptr);
    EXPECT_EQ(off["visible"]["settings"], true);
    EXPECT_EQ(r.At("popups", 24)["open"], json::array({"SettingPopUPView"}));
}

TEST(HudScenarioTest, PressingAHiddenOrUnclickableHudButtonStopsTheRun) {
    struct Case {
        std::vector<json> lines;
        const char* message;
    };
    // Three refusals: a chest still filling at frame 10, a button hidden by the switch five frames
    // earlier, and the name "money", for which stderr need only repeat the name.
    const Case cases[] = {
        {{HudButton(10, "chest")}, "the HUD's chest button cannot be pressed now"},
        {{{{"at", 5}, {"do", "sdk"}, {"method", "OnlineEarningSwitchChanged"}, {"text", "0"}}, HudButton(10, "cash_out")},
         "the HUD's cash_out button is not on screen"},
        {{HudButton(10, "money")}, "money"},
    };
    for (const Case& c : cases) {
        Scenario s;
        s.SkipGuide();
        for (const json& line : c.lines) s.Line(line);
        const ScenarioResult r = s.Run();
        EXPECT_NE(r.exitCode, 0) << c.message;
        EXPECT_NE(r.stderrText.find(c.message), std::string::npos) << r.stderrText;
    }
}

// A tap on any of the HUD's widgets is the HUD's: the held fruit stays where it hangs.
TEST(HudScenarioTest, ATapOnAHudWidgetNeverDropsTheHeldFruit) {
    struct Widget {
        const char* name;
        float x, y; // its middle on the 1080 x 1920 screen
    };
    const Widget widgets[] = {
        {"goods bubble", 857, 1800}, {"goods bubble's gauge", 857, 1851}, {"chest", 119, 1826},
        {"cash-out button", 422, 1826}, {"settings", 1009, 119}, {"score", 771, 99},
        {"durian counter", 250, 119}, {"slot text", 462, 119}, {"slot bar", 771, 187},
    };
    Scenario s;
    s.SkipGuide();
    long at = 60; // a fruit is held from frame 48 on
    for (const Widget& w : widgets) {
        // Taps come ten frames apart, at 60, 70 and so on to 140, and each probe falls three
        // frames after its own tap and before the next, so a drop is pinned on the right widget.
        s.Tap(at, w.x, w.y);
        s.Probe(at + 3, "fruits");
        at += 10;
    }
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    // Rewound to walk the same frames as the script loop; start and step must match there, or At
    // asks for frames that were not probed.
    at = 60;
    for (const Widget& w : widgets) {
        const json held = r.At("fruits", at + 3);
        // Exactly one fruit, the held one, since nothing was dropped before; this also makes
        // held[0] valid below.
        ASSERT_EQ(held.size(), 1u) << w.name << ": " << held.dump();
        EXPECT_FALSE(held[0]["fall"].get<bool>()) << "a tap on the " << w.name << " dropped the fruit";
        at += 10;
    }
}

} // namespace
} // namespace lumora::test
