// The rating popup: the top star starts the review flow and reports 1, a
// lower rating reports 2, a close without rating reports 3 and never 1 or 2;
// the stars light up to the tapped one and never drop below it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/store/Prefs.h"
#include "engine/ui/Toggle.h"
#include "game/popups/core/PopManager.h"
#include "game/popups/review/StarReviewPopup.h"
#include "game/sdk/INativeBridge.h"
#include "game/sdk/NativeBridgeHost.h"
#include "tests/game/scenes/MatchSceneFixture.h"

namespace lumora::test {
namespace {

// Records what the rating popup sends to the native side and compares it with the calls each way
// out should make. The host builds its bridge through a factory, so the bridge and the test share
// one ReviewCalls, which lasts as long as either holds it. The fixture installs the factory before
// it shows the popup, then plays past the opening clip. All calls go into one list, so their order
// is checked as well.
struct ReviewCalls {
    std::vector<std::string> lines;
};

class ReviewBridge final : public INativeBridge {
public:
    explicit ReviewBridge(std::shared_ptr<ReviewCalls> calls) : m_Calls(std::move(calls)) {}
    // Event id and json are joined by a space, so a close without rating is recorded as app_score
    // {"category":3}.
    void dataReport(const std::string& eventId, const std::string& json) override {
        m_Calls->lines.push_back(eventId + " " + json);
    }
    void launchReviewFlow() override { m_Calls->lines.emplace_back("launchReviewFlow"); }

private:
    std::shared_ptr<ReviewCalls> m_Calls;
};

class StarReviewTest : public MatchSceneFixture {
protected:
    StarReviewTest() : m_Calls(std::make_shared<ReviewCalls>()) {
        LoadMatch();
        Frame();
        // The lambda captures a copy of the shared pointer and not the fixture, so each bridge it
        // makes writes to the same list.
        NativeBridgeHost::SetFactory([calls = m_Calls] { return std::make_unique<ReviewBridge>(calls); });
        PopManager::Instance().Show(PopType::StarReviewPopup, {});
        Play(1.5f); // the opening clip has played
    }
    // Runs before the base destructor, so the factory is already gone when the scene is cleared.
    ~StarReviewTest() override { NativeBridgeHost::SetFactory(nullptr); }

    static StarReviewPopup& Popup() { return *StarReviewPopup::Instance(); }
    static Toggle& Star(const std::size_t i) { return *Popup().Stars().at(i).Get(); }
    [[nodiscard]] std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (const auto& star : Popup().Stars()) lit.push_back(star->IsOn());
        return lit;
    }

    std::shared_ptr<ReviewCalls> m_Calls;
};

TEST_F(StarReviewTest, TappingAStarLightsTheRowUpToItAndALitStarKeepsTheRating) {
    ASSERT_EQ(Popup().Stars().size(), 5U);
    // No star lit at first: a bare tap on Rate must not send the top rating.
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false, false, false}));
    Star(4).SetIsOn(true);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true, true, true}));
    Star(2).SetIsOn(false); // a lit star tapped: the rating stays at it
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true, false, false}));
    Star(0).SetIsOn(false);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false, false, false}));
    Star(3).SetIsOn(true);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true, true, false}));
}

TEST_F(StarReviewTest, EachWayOutReportsItsOneScore) {
    struct Case {
        const char* name;
        int topStar; // -1: close without rating; 5: Rate with no star tapped
        std::vector<std::string> calls;
        int starType;
    };
    const Case cases[] = {
        {"top star", 4, {"launchReviewFlow", "app_score {\"category\":1}"}, StarReviewPopup::Top},
        {"lower", 2, {"app_score {\"category\":2}"}, StarReviewPopup::Lower},
        {"no star chosen", 5, {"app_score {\"category\":2}"}, StarReviewPopup::Lower},
        {"closed", -1, {"app_score {\"category\":3}"}, StarReviewPopup::ClosedWithoutRating},
    };
    for (const Case& c : cases) {
        m_Calls->lines.clear();
        if (StarReviewPopup::Instance() == nullptr) {
            PopManager::Instance().Show(PopType::StarReviewPopup, {});
            Play(1.5f);
        }
        StarReviewPopup& popup = Popup();
        if (c.topStar >= 0) {
            if (c.topStar < 5) Star(static_cast<std::size_t>(c.topStar)).SetIsOn(true);
            popup.OnOK();
        } else {
            popup.OnClose();
        }
        EXPECT_EQ(popup.GetStarType(), c.starType) << c.name;
        EXPECT_EQ(m_Calls->lines, c.calls) << c.name;
        EXPECT_FALSE(Prefs::Secure().GetString(StarReviewPopup::kClosedAtKey, "").empty()) << c.name;
        Frame();
    }
    EXPECT_EQ(Prefs::Secure().GetInt(StarReviewPopup::kRatedKey, 0), StarReviewPopup::kRatedValue);
}

} // namespace
} // namespace lumora::test
