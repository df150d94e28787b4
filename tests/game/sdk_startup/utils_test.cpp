/*
 * Checks the SDK helpers for time, stored flags, web addresses and buttons against a clock the
 * test moves by hand. The fixture installs that clock and an in-memory Prefs store, a test calls a
 * helper, and the outcome is read back from the stored keys, the captured log or a recording
 * callback. Clock, preferences, addresses, browser opener and time scale are shared by the whole
 * process, so what a test replaces has to be put back before the next one runs. The countdown and
 * date texts are plain functions of their arguments and need no fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Services.h"
#include "engine/locale/Localization.h"
#include "engine/platform/Browser.h"
#include "engine/resources/Resources.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "game/sdk/DateTimeText.h"
#include "game/sdk/VelquinButton.h"
#include "game/sdk/VelquinTimeManager.h"
#include "game/sdk/VelquinUtils.h"
#include "tests/engine/core/SceneFixture.h"
#include "tests/game/sdk/LogCapture.h"
#include "tests/game/sdk_startup/RecordingBridge.h"

namespace lumora::test {
namespace {

constexpr std::int64_t kNow = 1'767'225'600; // 2026-01-01 00:00:00 UTC
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 86400;

class SdkUtilsTest : public SceneTest {
protected:
    // The clock starts exactly at midnight, so an expected date is kNow plus what the test
    // advances. The store is switched to memory before a test body runs, which keeps flags written
    // here out of the real preferences.
    SdkUtilsTest() : m_Clock(std::make_shared<ManualClock>(static_cast<double>(kNow))) {
        Prefs::UseMemory();
        Services::SetClock(m_Clock);
    }
    // Services keeps the clock beyond the test, so a system clock goes back in; otherwise later
    // tests would read a frozen time.
    ~SdkUtilsTest() override { Services::SetClock(std::make_shared<SystemClock>()); }
    // Shared with Services: advancing it through this pointer moves the time the helpers see.
    std::shared_ptr<ManualClock> m_Clock;
};

// The language is fixed because the day part is a localized text. The function gets both end and
// now, so no clock is involved.
TEST(CountDownTimeString, TheDaysShowOnlyFromTwoWholeDays) {
    ASSERT_TRUE(Localization::Load(Resources::Root()));
    Localization::SetLanguage("English");
    struct Case {
        std::int64_t left;
        std::optional<std::string> text;
    };
    // Nothing left, or less than nothing, gives no text at all, which differs from "00:00:00" at
    // exactly one day left. With 2 * kDay - 1 there is one whole day plus 23:59:59, so the day is
    // dropped; five minutes past two days gives "2 days  00:05:00", with two spaces.
    const std::vector<Case> cases{
        {-kHour, std::nullopt},
        {0, std::nullopt},
        {1, "00:00:01"},
        {23 * kHour + 59 * 60 + 59, "23:59:59"},
        {kDay, "00:00:00"},
        {kDay + 3 * kHour, "03:00:00"}, // fewer than 2 whole days: the day is not shown
        {2 * kDay - 1, "23:59:59"},
        {2 * kDay + 5 * 60, "2 days  00:05:00"},
        {12 * kDay + 10 * kHour + 11 * 60 + 12, "12 days  10:11:12"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VelquinUtils::CountDownTimeString(kNow + c.left, kNow), c.text) << c.left;
    }
}

TEST(DateTimeText, RoundTripsAndRefusesWhatIsNotADateAndTime) {
    EXPECT_EQ(DateTimeText::FromUnix(kNow + kDay + 61), "2026-01-02 00:01:01");
    EXPECT_EQ(DateTimeText::ToUnix("2026-01-02 00:01:01"), kNow + kDay + 61);
    // Each text breaks a different rule: empty, no time part, a day the calendar lacks, hour 24, a
    // T as separator, a letter among the digits, a sign that keeps the length at 19, and another
    // date layout.
    for (const char* bad : {"", "2026-01-02", "2026-02-30 00:00:00", "2026-01-02 24:00:00", "2026-01-02T00:01:01",
                            "2026-01-02 00:01:0x", "+026-01-02 00:01:01", "1/2/2026 12:01:01 AM"}) {
        EXPECT_EQ(DateTimeText::ToUnix(bad), std::nullopt) << bad;
    }
}

// The first-check flag belongs to the name passed in, so asking is itself what uses up the one
// true answer.
TEST_F(SdkUtilsTest, AFirstCheckAnswersTrueOnceAndTheFirstRunTimeIsKeptFromTheFirstRun) {
    EXPECT_TRUE(VelquinUtils::IfFirstCheckPrefs("fresh"));
    EXPECT_FALSE(VelquinUtils::IfFirstCheckPrefs("fresh"));
    EXPECT_FALSE(VelquinUtils::IfFirstCheckPrefs("fresh"));

    VelquinUtils::SaveFirstLoginTime();
    // A day passes between the two saves so that an overwrite would show: the stored text would
    // then read 2026-01-02.
    m_Clock->Advance(static_cast<double>(kDay));
    VelquinUtils::SaveFirstLoginTime();
    // The key is spelled as it is stored; a different spelling would no longer find the saved
    // value.
    EXPECT_EQ(Prefs::Secure().GetString("Velquin_Fist_Time_Value"), "2026-01-01 00:00:00");
    EXPECT_EQ(Prefs::Secure().GetInt("Velquin_First_RUN_FLAG"), 1);
}

TEST_F(SdkUtilsTest, TheReviewIsOfferedUntilItWasLogged) {
    LogCapture log;
    int announced = 0;
    // The callback holds a reference to the local counter, so the token must be unsubscribed
    // before the function returns.
    const auto token = VelquinUtils::FirstReviewAsked().Subscribe([&] { ++announced; });
    EXPECT_TRUE(VelquinUtils::FirstShowReview());
    VelquinUtils::AddReviewLog();
    EXPECT_FALSE(VelquinUtils::FirstShowReview());
    EXPECT_EQ(Prefs::Secure().GetInt("Velquin_REVIEWED"), 1);
    EXPECT_TRUE(log.HasLine("[VelquinUtils] adjust 评价打点"));
    VelquinUtils::AddReviewLog();
    EXPECT_EQ(announced, 1); // only the first review is announced (for its Adjust event)
    VelquinUtils::FirstReviewAsked().Unsubscribe(token);
}

TEST_F(SdkUtilsTest, TheWebAndStoreAddressesComeFromTheSettings) {
    std::vector<std::string> opened;
    // The opener stands in for the browser and keeps each address it is handed. It refers to a
    // local vector, hence the reset to nullptr at the end.
    Browser::SetOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    const VelquinUtils::Addresses before = VelquinUtils::GetAddresses();
    VelquinUtils::SetAddresses({"https://example.com/privacy", "https://example.com/", "com.example.fruits"});
    EXPECT_TRUE(VelquinUtils::OpenPrivacyURL());
    EXPECT_TRUE(VelquinUtils::OpenVelquinURL());
    EXPECT_TRUE(VelquinUtils::OpenReviewURL());
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/privacy", "https://example.com/",
                                                 "market://details?id=com.example.fruits"}));
    // An identifier that would change the address is refused.
    VelquinUtils::SetAddresses({"https://example.com/privacy", "https://example.com/", "x&referrer=evil"});
    EXPECT_FALSE(VelquinUtils::OpenReviewURL());
    // Still three: the refused identifier did not get as far as the opener.
    EXPECT_EQ(opened.size(), 3U);
    VelquinUtils::SetAddresses(before);
    Browser::SetOpener(nullptr);
}

TEST_F(SdkUtilsTest, QuitAppAsksTheSdk) {
    RecordingSdk sdk;
    VelquinUtils::QuitApp();
    EXPECT_EQ(sdk.Calls(), std::vector<std::string>{"quitApp"});
}

TEST_F(SdkUtilsTest, TheWindowLastsTwentyFourHoursFromItsFirstUse) {
    LogCapture log;
    VelquinTimeManager& time = VelquinTimeManager::Instance();
    // The end is the first use plus a day: 05:00 on January 1 becomes 05:00 on January 2.
    m_Clock->Advance(5.0 * kHour); // the window starts at the first use, not at the install
    EXPECT_TRUE(time.Time24());
    EXPECT_TRUE(log.HasError("未初始化"));
    // Exactly 86400 seconds are left, one whole day, and a single day is not shown, so the text
    // looks like zero although the window is open.
    EXPECT_EQ(time.timeStr, "00:00:00"); // 24 h left: the hours of the day part
    EXPECT_EQ(Prefs::Secure().GetString("Hour24EndTime"), "2026-01-02 05:00:00");

    m_Clock->Advance(static_cast<double>(kDay - 1));
    EXPECT_TRUE(time.Time24());
    EXPECT_EQ(time.timeStr, "00:00:01");
    // With zero seconds left the window counts as closed, so the end moment itself is outside it.
    m_Clock->Advance(1.0);
    EXPECT_FALSE(time.Time24());
    EXPECT_TRUE(log.HasLine("时间到了"));
    m_Clock->Advance(static_cast<double>(30 * kDay));
    EXPECT_FALSE(time.Time24()); // never renewed
}

// A stored end that does not parse is handled like a missing one: a new end is computed from now,
// returned and written over the damaged text.
TEST_F(SdkUtilsTest, ADamagedWindowEndStartsAFreshWindowWithAnErrorLine) {
    LogCapture log;
    Prefs::Secure().SetString("Hour24EndTime", "Thursday");
    EXPECT_EQ(VelquinTimeManager::Hour24EndTime(), kNow + kDay);
    EXPECT_TRUE(log.HasError("Thursday"));
    EXPECT_EQ(Prefs::Secure().GetString("Hour24EndTime"), "2026-01-02 00:00:00");
}

TEST_F(SdkUtilsTest, TheTimeScaleHelpersScaleAndRestoreTheClock) {
    // The step is pinned first because the later values derive from it: 0.02 times 0.5 is 0.01,
    // and Reset must bring back 0.02.
    Time::SetFixedDeltaTime(0.02f);
    VelquinTimeManager& time = VelquinTimeManager::Instance();
    time.ChangeTimeScale(0.5f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.01f);
    time.Stop();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f);
    time.Reset();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
}

class CountingButton final : public VelquinButton {
public:
    void OnClick() override { ++clicks; }
    int clicks = 0;
};

// The other listener is subscribed before the component is added, and one frame runs before the
// click, so the click arrives after the component has taken over the button.
TEST_F(SdkUtilsTest, AVelquinButtonReplacesEveryOtherClickListener) {
    Object& host = Object::Create("Feedback");
    int other = 0;
    host.AddComponent<Button>().OnClick().Subscribe([&] { ++other; });
    auto& button = host.AddComponent<CountingButton>();
    Frames(1);
    host.GetComponent<Button>()->Click();
    EXPECT_EQ(button.clicks, 1);
    EXPECT_EQ(other, 0);

    // Without a Button on the object, the component is expected to add one itself within that
    // frame.
    Object& bare = Object::Create("NoButtonYet");
    auto& made = bare.AddComponent<CountingButton>();
    Frames(1);
    ASSERT_NE(bare.GetComponent<Button>(), nullptr);
    bare.GetComponent<Button>()->Click();
    EXPECT_EQ(made.clicks, 1);
}

} // namespace
} // namespace lumora::test
