// The launch's loading popup over the real match: it closes only once the
// SDK is ready, the first user record has come and the bar has run, in any
// order; the consent switch; the reload group after a failure; and the small
// loading overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/data/GameDataMgr.h"
#include "game/popups/core/PopFlags.h"
#include "game/popups/core/PopLoadingView.h"
#include "game/popups/core/PopManager.h"
#include "game/popups/loading/LoadingPopUp.h"
#include "game/sdk/VelquinAdverManager.h"
#include "tests/game/scenes/MatchSceneFixture.h"
#include "tests/game/sdk/FakeNativeBridge.h"
#include "tests/game/sdk/LogCapture.h"

namespace lumora::test {
namespace {

// A start-up answer with code 0, the success form; passing it to init_Finish is what "the SDK is
// ready" means in the tests below.
constexpr const char* kReady = R"({"code":0,"msg":"init success"})";
// A complete user record. Its coin value of 10 is what the order test later reads back from
// coinNumber to see that the record was applied.
constexpr const char* kUserRecord =
    R"({"coin":10,"cash":"0.10","durian":0,"goods":{"coin":100,"name":"R$1","cash":"1.00","symbol":"R$"}})";
// An error answer that carries exception_data instead of the expected fields. The same text is
// given to both init_Finish and queryUserInfo_Finish, so both callbacks have to recognise it as a
// failure.
constexpr const char* kError = R"({"exception_data":{"message":"down","code":500},"query_duration":0,"sceneParams":""})";

class LoadingPopUpTest : public MatchSceneFixture {
protected:
    // The two flags are static and outlive a popup, so a value left by an earlier test would count
    // as progress already made in this one.
    LoadingPopUpTest() {
        LoadingPopUp::loadfinsh = false;
        LoadingPopUp::loadinfofinsh = false;
    }
    void Launch() {
        LoadMatchUnderLoading();
        Frame();
    }
    static LoadingPopUp* Popup() { return LoadingPopUp::Instance(); }
    // Looks a part up by name below the live popup, so it may be called only while Popup() is not
    // null.
    static Object& Part(const char* name) {
        Object* part = Popup()->GetObject().FindDescendant(name);
        EXPECT_NE(part, nullptr) << name;
        return *part;
    }
    static bool StartInteractable() { return Part("m_startBtn").GetComponent<Button>()->Interactable(); }
    // Counts the recorded SDK calls that begin with "init|". rfind with start position 0 can match
    // only at the very beginning, so "init||0|" counts and a line with "init|" further in does
    // not.
    [[nodiscard]] int InitCalls() const {
        return static_cast<int>(std::count_if(sdk.state->calls.begin(), sdk.state->calls.end(),
                                              [](const std::string& c) { return c.rfind("init|", 0) == 0; }));
    }

    // Records the calls made to the SDK. As a member it exists before any test body runs Launch,
    // so calls sent during the launch are recorded too.
    FakeNativeSdk sdk;
};

TEST_F(LoadingPopUpTest, ClosesOnlyWhenReadyUserRecordAndBarHaveAllComeInAnyOrder) {
    // The three conditions as actions that can run in any order. The bar step plays 2.4 s because
    // a full run takes about 2.3 s: 1.3 s up to 0.9 and another 1.0 s up to 1.
    const std::vector<std::pair<std::string, std::function<void()>>> steps{
        {"ready", [] { VelquinAdverManager::init_Finish(kReady); }},
        {"user", [] { VelquinAdverManager::queryUserInfo_Finish(kUserRecord); }},
        {"bar", [this] { Play(2.4f); }},
    };
    // Must start sorted: next_permutation returns false after the last ordering, so starting from
    // 0, 1, 2 visits all six orders.
    std::vector<int> order{0, 1, 2};
    do {
        std::string name;
        for (const int i : order) name += steps[i].first + " ";
        SCOPED_TRACE(name);
        // Each round has to look like a fresh launch. The static flags and GameStart::first are
        // not part of the scene, so clearing the scene alone would carry them over from the round
        // before.
        LoadingPopUp::loadfinsh = false;
        LoadingPopUp::loadinfofinsh = false;
        m_Scene.Clear();
        GameStart::first = false;
        Launch();
        ASSERT_NE(Popup(), nullptr);
        // The previous round ended with loadFinish at 1 and this loop does not reset it, so the 0
        // here also shows that a new launch starts the value over.
        EXPECT_EQ(GameDataManager::Instance().loadFinish.Value(), 0);
        EXPECT_TRUE(PopFlags::Pop().Value()) << "the board waits";
        for (std::size_t k = 0; k < order.size(); ++k) {
            steps[order[k]].second();
            Frame();
            // True only for the third step (k = 2). Comparing it with the popup's absence catches
            // both a popup that closes too early and one that stays too long.
            const bool last = k + 1 == order.size();
            EXPECT_EQ(Popup() == nullptr, last) << "after " << steps[order[k]].first;
        }
        EXPECT_EQ(GameDataManager::Instance().loadFinish.Value(), 1);
        EXPECT_FALSE(PopFlags::Pop().Value()) << "the board resumes";
        EXPECT_EQ(GameDataManager::Instance().coinNumber.Value(), 10) << "the user record was applied";
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(LoadingPopUpTest, TheBarRunsFastToNinetyThenSlowlyToTheEnd) {
    Launch();
    Play(1.2f);
    EXPECT_FALSE(Popup()->IsCompletedSlider());
    // After 1.2 s of the 1.3 s fast stretch the value is 0.9 * 1.2 / 1.3, about 0.83; the
    // tolerance allows for frame steps.
    EXPECT_NEAR(Popup()->SliderValue(), 0.9f * 1.2f / 1.3f, 0.03f);
    Play(0.15f);
    // 1.35 s have now been played, just past the fast stretch. The completed state therefore
    // begins at about 0.9, well before the bar is full.
    EXPECT_TRUE(Popup()->IsCompletedSlider());
    Play(0.45f);
    // 1.8 s in total is 0.5 s into the slow stretch, half of its last tenth: 0.95.
    EXPECT_NEAR(Popup()->SliderValue(), 0.9f + 0.1f * 0.5f, 0.02f);
    Play(0.6f);
    // 2.4 s in total is past the end of both stretches, and the value has to rest at exactly 1
    // without running over.
    EXPECT_FLOAT_EQ(Popup()->SliderValue(), 1.0f);
    ASSERT_NE(Popup(), nullptr) << "still waiting for the SDK";
}

TEST_F(LoadingPopUpTest, TurningConsentOffStopsTheBarAndBlocksStartUntilItIsBackOn) {
    Launch();
    EXPECT_TRUE(Part("m_Slider").ActiveSelf());
    EXPECT_FALSE(Part("m_startset").ActiveSelf()) << "consent is on by default: no start button";
    Play(0.5f);
    Part("m_toggle").GetComponent<Toggle>()->SetIsOn(false);
    const float stopped = Popup()->SliderValue();
    Play(0.5f);
    EXPECT_FLOAT_EQ(Popup()->SliderValue(), stopped);
    EXPECT_FALSE(Part("m_Slider").ActiveSelf());
    EXPECT_TRUE(Part("m_startset").ActiveSelf());
    EXPECT_FALSE(StartInteractable());
    // The fallback of 1 means a missing mark would read as consent given, so a 0 proves that
    // turning the toggle off was saved.
    EXPECT_EQ(Prefs::Secure().GetInt(LoadingPopUp::kToggleMark, 1), 0);

    Part("m_toggle").GetComponent<Toggle>()->SetIsOn(true);
    EXPECT_TRUE(StartInteractable());
    // Start works only after consent is back on. It saves the first-start mark, hides the start
    // group and sets the bar going.
    Popup()->startOnclick();
    EXPECT_EQ(Prefs::Secure().GetInt(LoadingPopUp::kFirstStartMark, 0), 1);
    EXPECT_FALSE(Part("m_startset").ActiveSelf());
    Play(0.3f);
    // 0.3 s of the fast stretch gives 0.9 * 0.3 / 1.3, about 0.21, comfortably above the limit.
    EXPECT_GT(Popup()->SliderValue(), 0.1f) << "the bar runs again from 0";
}

TEST_F(LoadingPopUpTest, WithConsentOffTheNextLaunchWaitsForTheStartButton) {
    // Both marks are stored before Launch, because the popup has to find them when it opens:
    // consent was turned off, and start was already pressed once.
    Prefs::Secure().SetInt(LoadingPopUp::kToggleMark, 0);
    Prefs::Secure().SetInt(LoadingPopUp::kFirstStartMark, 1);
    Launch();
    EXPECT_FALSE(Part("m_Slider").ActiveSelf());
    EXPECT_TRUE(Part("m_startset").ActiveSelf());
    EXPECT_FALSE(Part("m_toggle").GetComponent<Toggle>()->IsOn());
    VelquinAdverManager::init_Finish(kReady);
    VelquinAdverManager::queryUserInfo_Finish(kUserRecord);
    // 3 s would be enough for a whole run of the bar, and the other two conditions are met, so
    // only the missing bar keeps the popup open.
    Play(3.0f);
    EXPECT_NE(Popup(), nullptr) << "no bar runs, so loading never completes by itself";
}

TEST_F(LoadingPopUpTest, AFailureShowsTheReloadGroupWhoseButtonSendsInitAgain) {
    struct Case {
        const char* name;
        std::function<void()> fail;
        // Whether the failure must also send a net_error_dialog_show event naming init_Finish. The
        // start-up failures do; a bad user record only shows the reload group.
        bool reported;
    };
    const Case cases[] = {
        {"SDK start-up", [] { VelquinAdverManager::init_Finish(kError); }, true},
        {"empty start-up", [] { VelquinAdverManager::init_Finish(""); }, true},
        {"user record", [] { VelquinAdverManager::queryUserInfo_Finish(kError); }, false},
        {"unreadable user record", [] { VelquinAdverManager::queryUserInfo_Finish(R"({"coin":1})"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Scene.Clear();
        GameStart::first = false;
        // Without this, an event recorded for an earlier case would satisfy the search below and
        // make a user-record failure look reported.
        sdk.state->calls.clear();
        Launch();
        EXPECT_FALSE(Popup()->ReloadShown());
        EXPECT_TRUE(Part("LoadingText").ActiveSelf());
        c.fail();
        EXPECT_TRUE(Popup()->ReloadShown());
        EXPECT_FALSE(Part("LoadingText").ActiveSelf()) << "a failed start-up is not \"Loading...\"";
        // Both texts must occur in the same recorded call; an error event for some other scene
        // does not count.
        const bool reported = std::any_of(sdk.state->calls.begin(), sdk.state->calls.end(), [](const std::string& l) {
            return l.find("net_error_dialog_show") != std::string::npos && l.find("init_Finish") != std::string::npos;
        });
        EXPECT_EQ(reported, c.reported);
        const float stopped = Popup()->SliderValue();
        Play(0.5f);
        EXPECT_FLOAT_EQ(Popup()->SliderValue(), stopped) << "the bar stopped";
        c.fail(); // a second failure while the group shows changes nothing
        EXPECT_TRUE(Popup()->ReloadShown());

        // The launch may have sent init calls of its own, so the retry is measured as a difference
        // of one and not as a total.
        const int before = InitCalls();
        Popup()->ReloadInit();
        EXPECT_FALSE(Popup()->ReloadShown());
        EXPECT_TRUE(Part("LoadingText").ActiveSelf());
        EXPECT_EQ(InitCalls(), before + 1);
        // The init call must also be the last one recorded, so the retry sends nothing to the SDK
        // after it.
        EXPECT_EQ(sdk.state->calls.back(), "init||0|");
        VelquinAdverManager::init_Finish(kReady);
        VelquinAdverManager::queryUserInfo_Finish(kUserRecord);
        Play(2.4f);
        EXPECT_EQ(Popup(), nullptr) << "loading completes after the retry";
    }
}

TEST_F(LoadingPopUpTest, APushOfTheSlotsIsOpenedOnceLoadingCompletes) {
    Launch();
    VelquinAdverManager::push_Finish("slots");
    // The push is only stored at this point; nothing is opened while the loading popup still
    // waits.
    EXPECT_EQ(Popup()->PushJson(), "slots");
    // Capturing starts after the push arrived, so the line searched for below can come only from
    // the steps that follow.
    const LogCapture log;
    VelquinAdverManager::init_Finish(kReady);
    VelquinAdverManager::queryUserInfo_Finish(kUserRecord);
    EXPECT_FALSE(log.HasLine("弹窗:PushResult")) << "not before loading completes";
    // The bar is the last of the three conditions here, so its end is what completes loading and
    // releases the stored push.
    Play(2.4f);
    EXPECT_TRUE(log.HasLine("弹窗:PushResult"));
}

class PopLoadingViewTest : public MatchSceneFixture {
protected:
    PopLoadingViewTest() { LoadMatch(); }
};

TEST_F(PopLoadingViewTest, ShowAndHideReuseOneOverlayAndPauseTheBoardMeanwhile) {
    {
        const LogCapture log;
        // Hiding before any overlay was ever created is an error, unlike hiding one that exists
        // but is already hidden, which is silent further down.
        PopManager::Instance().HidePopLoadingView();
        EXPECT_TRUE(log.HasError("PopLoadingView instance == null"));
    }
    PopManager::Instance().Show(PopType::PopLoadingView);
    PopLoadingView* shown = PopLoadingView::Instance();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(PopLoadingView::IsShown());
    EXPECT_EQ(PopManager::Instance().PopNames(), std::vector<std::string>{"PopLoadingView"});
    EXPECT_TRUE(PopFlags::Pop().Value());
    PopManager::Instance().Show(PopType::PopLoadingView); // already showing
    EXPECT_EQ(PopManager::Instance().PopNames().size(), 1U);

    PopManager::Instance().HidePopLoadingView();
    EXPECT_FALSE(PopLoadingView::IsShown());
    EXPECT_TRUE(PopManager::Instance().PopNames().empty());
    EXPECT_FALSE(PopFlags::Pop().Value());
    {
        const LogCapture log;
        PopManager::Instance().HidePopLoadingView(); // hidden already
        EXPECT_TRUE(log.errors.empty());
    }
    PopManager::Instance().Show(PopType::PopLoadingView);
    // Comparing with the first pointer shows that hiding keeps the object alive, so Instance()
    // being set does not mean the overlay is visible; IsShown() tells that.
    EXPECT_EQ(PopLoadingView::Instance(), shown) << "the same overlay again";
    EXPECT_TRUE(PopLoadingView::IsShown());
}

} // namespace
} // namespace lumora::test
