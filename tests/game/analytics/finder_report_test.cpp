/*
 * Compares the exact text of reports recorded by the fake SDK, as call name, event name and JSON
 * separated by bars, so member order and omitted fields count too. Ad data arrives either as
 * parsed JSON handed to FinderAndReyunEvent or as raw text handed to the receivers of AdEventJson.
 * Ad reports take their Come and AdType from the tag held in AdSourceTag unless the caller gives
 * its own, so a test sets the tag before it sends a report that shows it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/analytics/AdEventJson.h"
#include "game/analytics/FinderAndReyunEvent.h"
#include "game/sdk/AdSourceTag.h"
#include "tests/game/analytics/AnalyticsFixture.h"
#include "tests/game/sdk/LogCapture.h"

namespace lumora::test {
namespace {

using Json = nlohmann::ordered_json;

class FinderTest : public AnalyticsTest {
protected:
    FinderAndReyunEvent& Finder() { return FinderAndReyunEvent::Instance(); }
    // The bar keeps out calls whose name merely starts with recordEvent; the returned strings
    // still carry this prefix.
    std::vector<std::string> Reports() const { return m_Sdk.Calls("recordEvent|"); }
};

struct ReportCase {
    const char* what;
    std::function<void(FinderAndReyunEvent&)> send;
    const char* expected; // the recorded call: event name | text
};

// Whether an empty value is left out depends on the report: AppFunClick drops an empty from and
// FinderNetErrorEvent drops zeros, while AppOperation and FinderAbnormal write empty strings as
// "".
TEST_F(FinderTest, EachReportSendsItsFieldsInOrderAndLeavesOutTheEmptyOnes) {
    AdSourceTag::Set("Compound", "coin");
    // The members stand in another order than in the reports, and extra is in none of them: the
    // output order must come from the report, not from this object.
    const Json ad = Json::parse(R"({"currency":"USD","price_string":"0.0123","From":"admob","price_int":12.3,)"
                                R"("AdSourceId":"src-9","extra":true})");
    const std::vector<ReportCase> cases{
        {"click without from", [](auto& f) { f.AppFunClick("x", ""); }, R"(App_Fun_Click|[{"name":"x"}])"},
        {"click", [](auto& f) { f.AppFunClick("x", "Main"); }, R"(App_Fun_Click|[{"name":"x","from":"Main"}])"},
        {"show", [](auto& f) { f.AppFunShow("MainPage", "e"); }, R"(App_Fun_Show|[{"name":"MainPage","extras":"e"}])"},
        {"operation with empties", [](auto& f) { f.AppOperation("Restart", "", "Click", "", "", "App_Restart"); },
         R"(App_Restart|[{"name":"Restart","from":"","action":"Click","data":"","extras":""}])"},
        {"operation", [](auto& f) { f.AppOperation("n", "f", "a", "d", "x", "App_Slots"); },
         R"(App_Slots|[{"name":"n","from":"f","action":"a","data":"d","extras":"x"}])"},
        {"ad show, stored tag", [&](auto& f) { f.APPAdsShow(ad); },
         R"(APP_Ads_Show|[{"Come":"Compound","AdType":"coin","AdSourceId":"src-9","From":"admob","price_int":12.3,)"
         R"("price_string":"0.0123","currency":"USD"}])"},
        {"ad show, given tag", [&](auto& f) { f.APPAdsShow(ad, "Banner", "Banner"); },
         R"(APP_Ads_Show|[{"Come":"Banner","AdType":"Banner","AdSourceId":"src-9","From":"admob","price_int":12.3,)"
         R"("price_string":"0.0123","currency":"USD"}])"},
        {"ad click", [&](auto& f) { f.APPAdsClick(ad); },
         R"(APP_Ads_Click|[{"Come":"Compound","AdType":"coin","AdSourceId":"src-9","From":"admob"}])"},
        {"ad reward", [&](auto& f) { f.AppAdsReward(ad); }, R"(App_Ads_Reward|[{"Come":"Compound","AdType":"coin"}])"},
        {"net error, all", [](auto& f) { f.FinderNetErrorEvent("Home", "queryUserInfo_Finish", 3, "x", 9); },
         R"(net_error_dialog_show|[{"scene":"Home","data":"queryUserInfo_Finish","result":3,"extras":"x","duration":9}])"},
        {"net error, none", [](auto& f) { f.FinderNetErrorEvent("", "", 0, "", 0); }, R"(net_error_dialog_show|[{}])"},
        {"design", [](auto& f) { f.FinderDesignEvent("APP_PixOpen"); }, R"(APP_PixOpen|[{}])"},
        {"rebate", [](auto& f) { f.FinderWithdrawRebateEvent("rebate_dialog_show", "7"); },
         R"(rebate_dialog_show|[{"id":"7"}])"},
        {"rebate without id", [](auto& f) { f.FinderWithdrawRebateEvent("rebate_dialog_click", ""); },
         R"(rebate_dialog_click|[{}])"},
        {"abnormal", [](auto& f) { f.FinderAbnormal("limit_dialog_show", ""); }, R"(limit_dialog_show|[{"reason":""}])"},
        {"video, style only", [](auto& f) { f.FinderVideoDEvent("reward_dialog_show", "Compound", "", 0, 0); },
         R"(reward_dialog_show|[{"style":"Compound"}])"},
        {"video, all", [](auto& f) { f.FinderVideoDEvent("unlock_dialog_show ", "s", "4", 120, 2); },
         R"(unlock_dialog_show |[{"style":"s","id":"4","coin":120,"count":2}])"},
    };
    for (const ReportCase& c : cases) {
        // Leaves only this case's call, so comparing with a one-element list also catches a second
        // report.
        m_Sdk.state->calls.clear();
        c.send(Finder());
        EXPECT_EQ(Reports(), std::vector<std::string>{std::string("recordEvent|") + c.expected}) << c.what;
    }
}

TEST_F(FinderTest, AnAdEventKeepsItsTagForTheReportsThatFollow) {
    Finder().AdEvent("RewardButton", "Slots", "Slots", "double");
    EXPECT_EQ(AdSourceTag::aPPAdsShowCome(), "Slots");
    EXPECT_EQ(AdSourceTag::aPPAdsShowAdType(), "double");
    // An empty object is enough because the reward report needs just the stored tag.
    Finder().AppAdsReward(Json::object());
    EXPECT_EQ(Reports(), (std::vector<std::string>{R"(recordEvent|App_Fun_Click|[{"name":"RewardButton","from":"Slots"}])",
                                                   R"(recordEvent|App_Ads_Reward|[{"Come":"Slots","AdType":"double"}])"}));
}

TEST_F(FinderTest, AnAdJsonWithoutTheMembersReadSendsNothing) {
    LogCapture log;
    // Missing here is currency; price_string is absent too, but a show without it is still
    // reported in the gate test below. The array has no members at all, and the click lacks From.
    EXPECT_FALSE(Finder().APPAdsShow(Json::parse(R"({"AdSourceId":"a","From":"b","price_int":1})")));
    EXPECT_FALSE(Finder().APPAdsShow(Json::array()));
    EXPECT_FALSE(Finder().APPAdsClick(Json::parse(R"({"AdSourceId":"a"})")));
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(log.errors.size(), 3U);
}

TEST_F(FinderTest, AKeyEventCarriesItsOwnTextAndTheDeviceFacts) {
    m_Sdk.state->finderDeviceInfo = R"({"ver":"2","dtu":"d","ssid":"s","bd_did":"b","a_uuid":"u","other":1})";
    // ryattrs holds the caller's own members serialised as a string, without the added ones, so
    // {"k":1} appears escaped inside the event. The device facts follow by name, and other is not
    // copied.
    Finder().setEvent("key", Json{{"k", 1}});
    EXPECT_EQ(m_Sdk.Calls("reyunKeyEvent"),
              std::vector<std::string>{R"(reyunKeyEvent|key|{"k":1,"ryattrs":"{\"k\":1}","ver":"2","dtu":"d",)"
                                       R"("ssid":"s","bd_did":"b","a_uuid":"u"})"});
    LogCapture log;
    m_Sdk.state->calls.clear();
    // Device text that does not parse costs one error and the added facts, but the event still
    // goes out.
    m_Sdk.state->finderDeviceInfo = "not json";
    Finder().setEvent("key", Json::object());
    EXPECT_EQ(m_Sdk.Calls("reyunKeyEvent"), std::vector<std::string>{R"(reyunKeyEvent|key|{"ryattrs":"{}"})"});
    EXPECT_EQ(log.errors.size(), 1U);
}

// The price is a quoted string here and a number in the table above; both reach the report as they
// came.
constexpr const char* kAdJson = R"({"AdSourceId":"s","From":"f","price_int":"2.5","currency":"EUR"})";

TEST_F(FinderTest, AShowIsReportedOnceUntilItsGateIsCleared) {
    LogCapture log;
    AdSourceTag::Set("NoThanks", "inter");
    AdEventJson& receiver = AdEventJson::Instance();
    receiver.InterstitialOnShow(kAdJson);
    // The repeat is swallowed by the intersShow gate, which stays closed until it is set back to
    // false, so the list below holds one report.
    receiver.InterstitialOnShow(kAdJson);
    EXPECT_EQ(Reports(), std::vector<std::string>{R"(recordEvent|APP_Ads_Show|[{"Come":"NoThanks","AdType":"inter",)"
                                                  R"("AdSourceId":"s","From":"f","price_int":"2.5","currency":"EUR"}])"});
    EXPECT_TRUE(log.HasLine("ecpm:2.5 currency:EUR eventToken:"));
    receiver.intersShow = false; // a new interstitial was asked for
    receiver.InterstitialOnShow(kAdJson);
    EXPECT_EQ(Reports().size(), 2U);
}

TEST_F(FinderTest, ReceiversSendTheirReportsAndIgnoreEmptyOrBrokenTexts) {
    LogCapture log;
    AdEventJson& receiver = AdEventJson::Instance();
    receiver.BannerOnShow(kAdJson);
    receiver.BannerOnClick(kAdJson);
    receiver.NativeOnShow(kAdJson);
    receiver.SplashOnShow(kAdJson);
    const std::vector<std::string> reports = Reports();
    // Four calls give two reports, both from the banner. Native and splash shows only log their
    // ecpm line, which together with the banner's makes the three counted below; the click logs
    // none.
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_EQ(reports[0].rfind(R"(recordEvent|APP_Ads_Show|[{"Come":"Banner","AdType":"Banner",)", 0), 0U);
    EXPECT_EQ(reports[1], R"(recordEvent|APP_Ads_Click|[{"Come":"Banner","AdType":"Banner","AdSourceId":"s","From":"f"}])");
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "ecpm:2.5 currency:EUR eventToken:"), 3);

    m_Sdk.state->calls.clear();
    log.errors.clear();
    receiver.VideoOnShow("");
    receiver.VideoOnShow("{broken");
    // The price has to be readable as a number before the report is sent, even though a quoted
    // price is passed on as text.
    receiver.VideoOnShow(R"({"AdSourceId":"s","From":"f","price_int":"cheap","currency":"EUR"})");
    receiver.VideoOnClick("[]");
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(log.errors.size(), 3U);
}

} // namespace
} // namespace lumora::test
