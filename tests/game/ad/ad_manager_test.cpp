// The ad manager over an advert interface of the test's own: each video
// show ends with exactly one of SUCCESS or CANCEL, no network answers at once,
// the interstitial reload allowance, launch and login-day counts, the back key.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/store/Prefs.h"
#include "game/ad/VelquinAdManager.h"
#include "tests/game/sdk/LogCapture.h"

namespace lumora::test {
namespace {

using V = VelquinVideoStatus;
using I = VelquinIntersitialStatus;

// Plays the advert SDK. Load and show calls for videos and interstitials only store the callback,
// so nothing is answered until a test invokes it, and the test picks the statuses and their order.
// The counters show which calls the manager passed on.
class FakeAds final : public IVelquinAdInterface {
public:
    void Init() override { ++inits; }
    void LoadBanner(LoadCallback) override {}
    void LoadInterstitial(LoadCallback callback, const std::string&) override {
        ++interLoads;
        // A later load replaces the stored callback, so a test can answer only the most recent
        // one.
        interLoad = std::move(callback);
    }
    void LoadVideo(LoadCallback callback) override {
        ++videoLoads;
        videoLoad = std::move(callback);
    }
    void LoadNative(LoadCallback, float, float) override { ++nativeLoads; }
    void ShowVideo(const std::string&, VideoCallback callback) override { video = std::move(callback); }
    void ShowIntersitial(IntersitialCallback callback, const std::string&) override { inter = std::move(callback); }
    void ShowBanner() override {}
    void HideBanner() override {}
    void RemoveBanner() override {}
    void ShowNative(float, float, float, float) override { ++nativeShows; }
    void RemoveNative(bool) override {}
    void ShowCrossPromotion(const std::string&, std::function<void()>) override {}
    bool IsReadyVideo() override { return videoReady; }
    bool IsReadyIntersitial(const std::string&) override { return interReady; }
    bool IsReadyBanner() override { return false; }
    bool IsReadyNative() override { return nativeReady; }

    int inits = 0, interLoads = 0, videoLoads = 0, nativeLoads = 0, nativeShows = 0;
    // An interstitial is not ready unless a test says so, which makes the failing path the default
    // one.
    bool videoReady = true, interReady = false, nativeReady = false;
    LoadCallback interLoad, videoLoad;
    VideoCallback video;
    IntersitialCallback inter;
};

// Surrounds the manager with in-memory preferences, a silent audio backend and a reachable
// network. These are process-wide, so both ends of the fixture set them and one test's changes do
// not leak into the next.
class AdManagerTest : public ::testing::Test {
protected:
    AdManagerTest() : m_Audio(std::make_shared<SilentAudioBackend>()) {
        Log::SetStderr(false);
        Prefs::UseMemory();
        Scene::SetCurrent(&m_Scene);
        Input::Reset();
        Input::Install(m_Scene);
        Audio::SetBackend(m_Audio);
        Services::SetNetworkReachable(true);
        // Must come before Init, so that the initialization reaches the fake and is counted there.
        VelquinAdManager::SetAdInterfaceForTests(&m_Ads);
        Manager().Init();
    }
    ~AdManagerTest() override {
        m_Scene.Clear();
        Scene::SetCurrent(nullptr);
        // The manager was given a plain pointer to a member of this fixture, so it has to be
        // detached before the members are destroyed.
        VelquinAdManager::SetAdInterfaceForTests(nullptr);
        Services::SetNetworkReachable(true);
        Audio::SetBackend(nullptr);
        Input::Reset();
        Prefs::UseMemory();
    }
    static VelquinAdManager& Manager() { return VelquinAdManager::Instance(); }
    void Frame() { m_Scene.Frame(1.0f / 60.0f); }

    Scene m_Scene;
    FakeAds m_Ads;
    // Shared with Audio, so tests can ask the backend itself whether it is paused.
    std::shared_ptr<SilentAudioBackend> m_Audio;
};

TEST_F(AdManagerTest, AVideoShowEndsWithExactlyOneOutcomeAndDropsRepeats) {
    struct Case {
        const char* name;
        std::vector<V> sent;
        std::vector<V> heard;
    };
    // Each row lists what the SDK sends and what the caller should hear. In the second row the
    // repeated CLOSE is dropped, so four statuses become three; in the third, SUCCESS comes after
    // CANCEL has already ended the show.
    const Case cases[] = {
        {"earned", {V::SHOW, V::CLOSE, V::SUCCESS}, {V::SHOW, V::CLOSE, V::SUCCESS}},
        {"closed twice", {V::SHOW, V::CLOSE, V::CLOSE, V::CANCEL}, {V::SHOW, V::CLOSE, V::CANCEL}},
        {"rewarded after cancel", {V::SHOW, V::CLOSE, V::CANCEL, V::SUCCESS}, {V::SHOW, V::CLOSE, V::CANCEL}},
    };
    for (const Case& c : cases) {
        LogCapture log;
        std::vector<V> heard;
        Manager().ShowVideo([&heard](const V status) { heard.push_back(status); }, VelquinVideoPlace::All("Compound"));
        // Calling an empty std::function throws, so a show that never reached the fake stops the
        // test here.
        ASSERT_TRUE(m_Ads.video) << c.name;
        for (const V status : c.sent) m_Ads.video(status);
        EXPECT_EQ(heard, c.heard) << c.name;
        // The repeat error is expected exactly in the rows where a status is dropped, that is,
        // where the two lists differ in length.
        EXPECT_EQ(log.HasError("VelquinVideo:禁止多次回调！"), c.sent.size() != c.heard.size()) << c.name;
        EXPECT_FALSE(m_Audio->IsPaused()) << c.name << ": audio is back after the advert";
    }
}

TEST_F(AdManagerTest, WithoutNetworkAVideoAnswersAtOnceAndLeavesAudioAlone) {
    Services::SetNetworkReachable(false);
    // The video is also not ready, so the NONET below shows that the network is checked ahead of
    // readiness.
    m_Ads.videoReady = false;
    std::vector<V> heard;
    // Loads are compared with this starting count, so any made during Init do not matter.
    const int loads = m_Ads.videoLoads;
    Manager().ShowVideo([&heard](const V status) { heard.push_back(status); }, VelquinVideoPlace::All("Compound"));
    EXPECT_EQ(heard, std::vector<V>{V::NONET});
    EXPECT_FALSE(m_Audio->IsPaused());
    EXPECT_EQ(m_Ads.videoLoads, loads) << "no load without network";

    Services::SetNetworkReachable(true);
    heard.clear();
    // The video is still not ready, so with the network back the answer changes to NOREADY and one
    // load is requested.
    Manager().ShowVideo([&heard](const V status) { heard.push_back(status); }, VelquinVideoPlace::All("Compound"));
    EXPECT_EQ(heard, std::vector<V>{V::NOREADY});
    EXPECT_EQ(m_Ads.videoLoads, loads + 1) << "a video is loaded for next time";
}

TEST_F(AdManagerTest, AnUnusedLoadedInterstitialSkipsTwoReloadsAndTheThirdReloads) {
    Manager().LoadInterstitial("IV");
    ASSERT_TRUE(m_Ads.interLoad);
    m_Ads.interLoad(true); // loaded, but the SDK says not ready when asked
    ASSERT_EQ(Manager().BoolInterReady(), 1);
    // Taken after the first load, so only loads caused by the shows below are counted.
    const int loads = m_Ads.interLoads;
    std::vector<I> heard;
    // The fake never becomes ready, so each show fails. Two of them use up the allowance of 2 and
    // one requests a load, which is why the total rises by just one.
    for (int i = 0; i < 3; ++i) Manager().ShowInterstitial([&heard](const I s) { heard.push_back(s); }, "IV", "Compound");
    EXPECT_EQ(heard, (std::vector<I>{I::FAIL, I::FAIL, I::FAIL}));
    EXPECT_EQ(m_Ads.interLoads, loads + 1);
    EXPECT_EQ(Manager().BoolInterReadyCheck(), 2);
}

TEST_F(AdManagerTest, AShownInterstitialPausesAudioAndHandsBackOnlyItsEnd) {
    m_Ads.interReady = true;
    std::vector<I> heard;
    Manager().ShowInterstitial([&heard](const I s) { heard.push_back(s); }, "IV", "Compound");
    ASSERT_TRUE(m_Ads.inter);
    m_Ads.inter(I::SHOW);
    EXPECT_TRUE(m_Audio->IsPaused());
    m_Ads.inter(I::CLOSE);
    EXPECT_FALSE(m_Audio->IsPaused());
    // SHOW paused the audio but was not passed on; the caller hears only the closing status.
    EXPECT_EQ(heard, std::vector<I>{I::CLOSE});
    // The constructor switched to in-memory preferences, so this count starts from 0.
    EXPECT_EQ(Prefs::Plain().GetInt(VelquinAdManager::kShowInterCountKey, 0), 1);
}

TEST_F(AdManagerTest, LaunchesStopAtFourAndADayCountsOnce) {
    for (int i = 0; i < 6; ++i) VelquinAdManager::CountLaunchAndLoginDay();
    // Six calls leave the launch count at its cap of 4, while the login count stays at 1 because
    // the calls fall on the same day.
    EXPECT_EQ(Prefs::Secure().GetInt(VelquinAdManager::kLaunchCountKey, 0), 4);
    EXPECT_EQ(Prefs::Secure().GetInt(VelquinAdManager::kLoginCountKey, 0), 1);
    EXPECT_EQ(m_Ads.inits, 1) << "Init runs once";
    Manager().Init();
    EXPECT_EQ(m_Ads.inits, 1);
}

TEST_F(AdManagerTest, TheBackKeyAsksForOneExitConfirmationUntilItCloses) {
    LogCapture log;
    // Each round holds the key for one frame and lets it go for another, so the manager sees three
    // separate presses, not one long one.
    for (int i = 0; i < 3; ++i) {
        Input::FeedKey(KeyCode::Escape, true);
        Frame();
        Input::FeedKey(KeyCode::Escape, false);
        Frame();
    }
    EXPECT_TRUE(Manager().EscapeCountDown);
    const auto asked = std::count_if(log.lines.begin(), log.lines.end(),
                                     [](const std::string& l) { return l == "弹窗:ExitSure"; });
    EXPECT_EQ(asked, 1);
    // Nothing in this test closes the dialog, so the flag is cleared by hand to allow the next
    // request.
    Manager().EscapeCountDown = false; // the confirmation closed
    Input::FeedKey(KeyCode::Escape, true);
    Frame();
    const auto again = std::count_if(log.lines.begin(), log.lines.end(),
                                     [](const std::string& l) { return l == "弹窗:ExitSure"; });
    // The count covers the whole log: the one from the first three presses plus one new request.
    EXPECT_EQ(again, 2);
}

} // namespace
} // namespace lumora::test
