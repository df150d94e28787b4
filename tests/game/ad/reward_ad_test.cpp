/*
 * Checks how the outcome of a rewarded video reaches the caller's actions and how AdMgr passes on
 * requests and load events. The first tests hand statuses straight to
 * VelquinRewardAd::OnVideoStatus; the later ones go through AdMgr in a scene. Without an ad
 * manager a request ends in NOREADY, which takes the failure path of the status table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ad/AdMgr.h"
#include "game/ad/VelquinRewardAd.h"
#include "tests/game/ad/AdSceneFixture.h"
#include "tests/game/sdk/LogCapture.h"

namespace lumora::test {
namespace {

using V = VelquinVideoStatus;

// successes and failures are how often each action must run for one report of the status. An empty
// term marks a status that is not a failure.
struct StatusCase {
    V status;
    int successes;
    int failures;
    const char* term;
};

// FAIL and CANCEL share one term, while SHOW and CLOSE run neither action because they do not
// decide the outcome.
TEST(RewardedVideoFront, EachStatusEndsInSuccessFailureOrNothing) {
    const std::vector<StatusCase> cases{
        {V::SUCCESS, 1, 0, ""},        {V::NONET, 0, 1, "AD/NONET"}, {V::NOREADY, 0, 1, "AD/NOREADY"},
        {V::FAIL, 0, 1, "AD/BREAK"},   {V::CANCEL, 0, 1, "AD/BREAK"}, {V::SHOW, 0, 0, ""},
        {V::CLOSE, 0, 0, ""},
    };
    for (const StatusCase& c : cases) {
        EXPECT_EQ(VelquinRewardAd::FailureTerm(c.status), c.term) << ToString(c.status);
        // Without a scene the message box cannot show: the failure runs at once either way.
        for (const bool showPop : {false, true}) {
            int successes = 0;
            int failures = 0;
            VelquinRewardAd::OnVideoStatus(c.status, [&successes] { ++successes; }, [&failures] { ++failures; }, showPop);
            EXPECT_EQ(successes, c.successes) << ToString(c.status) << (showPop ? " with popup" : "");
            EXPECT_EQ(failures, c.failures) << ToString(c.status) << (showPop ? " with popup" : "");
        }
    }
}

// {} passes no action at all. There are no expectations: the test passes when the calls return
// normally for a success and for two failures, with and without the popup.
TEST(RewardedVideoFront, AMissingActionIsSkipped) {
    for (const V status : {V::SUCCESS, V::NONET, V::CANCEL}) {
        VelquinRewardAd::OnVideoStatus(status, {}, {}, false);
        VelquinRewardAd::OnVideoStatus(status, {}, {}, true);
    }
}

// The number of CLOSE is pinned as well as its name, so inserting an enumerator before it fails
// here.
TEST(RewardedVideoFront, StatusNamesAreTheEnumeratorNames) {
    EXPECT_EQ(ToString(V::NOREADY), "NOREADY");
    EXPECT_EQ(ToString(V::CLOSE), "CLOSE");
    EXPECT_EQ(static_cast<int>(V::CLOSE), 6);
    EXPECT_EQ(ToString(VelquinIntersitialStatus::FAIL), "FAIL");
}

using AdvertFront = AdScene;

// The first action is the reward and the third the error. NOREADY must run the error action
// exactly once, within the ShowRV call itself, and the position stays recorded although no video
// was shown.
TEST_F(AdvertFront, AVideoAskedForWithoutAnAdManagerFailsAtOnceWithItsStatus) {
    LogCapture log;
    int given = 0;
    int errors = 0;
    AdMgr::Instance().ShowRV("Compound", [&given] { ++given; }, [] {}, [&errors] { ++errors; });
    EXPECT_EQ(AdMgr::Instance().CurAdPostion(), "Compound");
    EXPECT_TRUE(log.HasLine("广告SetAd()-Compound"));
    EXPECT_TRUE(log.HasLine("VelquinAdManager VelquinRewardAd NOREADY"));
    EXPECT_EQ(given, 0);
    EXPECT_EQ(errors, 1) << "the caller is never left waiting";
    EXPECT_NE(Object::Find("VelquinRewardAd"), nullptr) << "the front lives on its own persistent object";
}

// AddEventOnLoadAdSuccess replaces whatever was subscribed, including a handler added directly to
// the action and not through AdMgr. After two adds the message raises second alone, and after the
// clear it stays at 1.
TEST_F(AdvertFront, TheLoadedHandlerIsTheOnlyOneAndCanBeCleared) {
    int other = 0;
    int first = 0;
    int second = 0;
    VelquinAdverManager::OnRewardAdLoadedAction().Subscribe([&other](const std::string&) { ++other; });
    AdMgr::Instance().AddEventOnLoadAdSuccess([&first](const std::string&) { ++first; });
    AdMgr::Instance().AddEventOnLoadAdSuccess([&second](const std::string&) { ++second; });
    VelquinAdverManager::Receive("OnRewardAdLoaded", "");
    EXPECT_EQ(other, 0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    AdMgr::Instance().ClearEventOnLoadAdSuccess();
    VelquinAdverManager::Receive("OnRewardAdLoaded", "");
    EXPECT_EQ(second, 1);
}

TEST_F(AdvertFront, LoadingAsksForAVideoWhileNoneIsReady) {
    LogCapture log;
    EXPECT_FALSE(AdMgr::Instance().IsReadyAd());
    AdMgr::Instance().LoadAd();
    EXPECT_TRUE(log.HasLine("mainui LoadRewardAD 222"));
}

} // namespace
} // namespace lumora::test
