// A combo's counts and praise word as the player sees them: one chain of
// merges (the first-play guide's layout) shows each new count in place of the
// last, and the word, like the HUD's hands, lies under any popup's dimming.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenario/BoardProbes.h"
#include "tests/scenario/ScenarioHarness.h"

namespace lumora::test {
namespace {

long CountOf(const nlohmann::json& effects, const char* type) {
    long count = 0;
    for (const auto& e : effects) count += e.value("type", "") == type ? 1 : 0;
    return count;
}

TEST(ComboScenarioTest, EachNewCountOfAChainTakesThePlaceOfTheOneBefore) {
    constexpr long kDrop = 60;
    constexpr long kUntil = 330; // the chain has reached the durian
    Scenario s;
    s.Tap(kDrop, kBoxMiddleX, kBoxMiddleY);
    s.ProbeEach(kDrop, kUntil, "effects");
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;

    int highest = 0;
    for (long at = kDrop; at <= kUntil; ++at) {
        const nlohmann::json effects = r.At("effects", at);
        ASSERT_LE(CountOf(effects, "Combo"), 1) << "frame " << at << ": " << effects.dump();
        for (const auto& e : effects) {
            if (e.value("type", "") == "Combo") highest = std::max(highest, e["value"].get<int>());
        }
    }
    EXPECT_GE(highest, 8) << "the chain's counts were shown";
}

// Where a canvas of this name is drawn among the screen's canvases; -1 when it is not.
long DrawIndex(const nlohmann::json& canvases, const std::string& name) {
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        if (canvases[i].value("name", "") == name) return static_cast<long>(i);
    }
    return -1;
}

// The HUD (with the guide's hands) and the praise word lie under the dimming
// of whatever popup opens over them.
TEST(ComboScenarioTest, TheHudsHandsAndThePraiseWordAreDrawnBelowEveryPopup) {
    struct Case {
        const char* popup; // its canvas
        nlohmann::json open;
    };
    const std::vector<Case> cases{
        {"ExitSure", {{"do", "call"}, {"op", "ShowPopup"}, {"args", {"ExitSure"}}}},
        {"PremPopUPViewRP", {{"do", "call"}, {"op", "ShowVideoPopUP"}, {"args", {"Compound"}}}},
        {"GameOverPopUPView", {{"do", "call"}, {"op", "OnGameOver"}, {"args", nlohmann::json::array()}}},
        {"PopupView", {{"do", "call"}, {"op", "ShowPopupView"}, {"args", {"AD/NOREADY", true}}}},
    };
    constexpr long kWord = 262; // the chain's praise word is on screen
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        Scenario s;
        s.Tap(60, kBoxMiddleX, kBoxMiddleY);
        nlohmann::json open = c.open;
        open["at"] = kWord;
        s.Line(open);
        s.Probe(kWord + 5, "canvases");
        const ScenarioResult r = s.Run();
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        const nlohmann::json canvases = r.At("canvases", kWord + 5);
        const long popup = DrawIndex(canvases, c.popup);
        ASSERT_GE(popup, 0) << canvases.dump();
        ASSERT_GE(DrawIndex(canvases, "UI"), 0) << canvases.dump();
        ASSERT_GE(DrawIndex(canvases, "FlowerWordCanvas"), 0) << canvases.dump();
        EXPECT_LT(DrawIndex(canvases, "UI"), popup) << canvases.dump();
        EXPECT_LT(DrawIndex(canvases, "FlowerWordCanvas"), popup) << canvases.dump();
    }
}

} // namespace
} // namespace lumora::test
