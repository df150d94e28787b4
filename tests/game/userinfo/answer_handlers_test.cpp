// The user-info manager's answer handlers over real-shaped answers, error
// answers and texts that cannot be read: what is kept, what is mirrored into
// the stored values, which requests and popups follow.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/Prefs.h"
#include "game/data/DataUser.h"
#include "game/popups/core/PopupRecords.h"
#include "game/server/ServerSamples.h"
#include "game/sdk/VelquinAdverManager.h"
#include "tests/game/sdk/LogCapture.h"
#include "tests/game/userinfo/UserInfoFixture.h"

namespace lumora::test {
namespace {

// A server user record in which the fields under test vary. The flag is a set of bits, and the
// goods cost a fixed 10,000 coins, against which the missing amount is worked out.
std::string UserRecord(const int coin, const int durian = 3, const int flag = 0, const int drawGuide = 0) {
    return R"({"app_id":5008,"user_id":7,"coin":)" + std::to_string(coin) + R"(,"durian":)" +
           std::to_string(durian) + R"(,"flag":)" + std::to_string(flag) + R"(,"draw_guide":)" +
           std::to_string(drawGuide) +
           R"(,"next_slots_score":40,"cash":"1.25","decimals":2,)"
           R"("goods":{"coin":10000,"name":"R$1","cash":"1.00","symbol":"R$"}})";
}

// The form of a failed request: exception_data in place of the result. Its sceneParams differ from
// the callback name looked for in the error report, so a match there cannot come from this text.
constexpr const char* kErrorAnswer =
    R"({"exception_data":{"message":"server error","code":500},"query_duration":12,"sceneParams":"queryUserInfo_Main"})";

// True when a recorded call contains the text anywhere, not just at its start as with Calls.
bool Any(const std::vector<std::string>& calls, const std::string& part) {
    for (const std::string& call : calls) {
        if (call.find(part) != std::string::npos) return true;
    }
    return false;
}

using UserRecordTest = UserInfoFixture;

// One answer feeds many stored values. The missing coins are worked out on the device: 10,000 -
// 2,500 = 7,500. The flag 128 + 8 = 136 sets bits 7 and 3, read by Flag and NewFlag.
TEST_F(UserRecordTest, ARecordIsKeptAndMirroredIntoTheStoredValues) {
    Manager().OnRefrah(UserRecord(2500, 4, 128 + 8));
    ASSERT_TRUE(Manager().M_UseInfoData().has_value());
    EXPECT_EQ(Data().coinNumber.Value(), 2500);
    EXPECT_EQ(Data().slotProgressMax.Value(), 40);
    EXPECT_EQ(Data().GetAnotherCoin.Value(), 10000 - 2500);
    EXPECT_EQ(Data().NextNeedCoin.Value(), 10000);
    EXPECT_EQ(Data().PRNumberStr.Value(), "1.25");
    EXPECT_EQ(Data().PRSymbol.Value(), "R$");
    EXPECT_EQ(Data().RP.Value(), "R$1");
    EXPECT_EQ(Data().maxFruitNumber.Value(), 4) << "the durian count follows the server";
    EXPECT_EQ(DataUser::CountMaxFruit(), 4);
    EXPECT_TRUE(Manager().Flag());
    EXPECT_TRUE(Manager().NewFlag());

    // A second record with bit 3 alone shows that the two marks are read separately and follow the
    // latest answer.
    Manager().OnRefrah(UserRecord(2500, 4, 8));
    EXPECT_FALSE(Manager().Flag()) << "bit 7";
    EXPECT_TRUE(Manager().NewFlag()) << "bit 3";
}

// The server says 2 but the stored 9 stays, so turning the cash features off also stops the durian
// count from being mirrored.
TEST_F(UserRecordTest, WithTheCashFeaturesOffTheDeviceKeepsItsOwnDurianCount) {
    DataUser::SetCountMaxFruit(9);
    DataUser::SetIsDontShowEarn(true);
    Manager().OnRefrah(UserRecord(0, 2));
    EXPECT_EQ(Data().maxFruitNumber.Value(), 9);
}

// The answered balance has to be compared with the stored one before it replaces it; after the
// write the two would be equal and the goods would not be asked for.
TEST_F(UserRecordTest, OnlyAGrownBalanceAsksForTheGoods) {
    struct Case {
        int stored;
        int answered;
        bool asks;
    };
    for (const Case c : {Case{100, 150, true}, Case{100, 100, false}, Case{100, 50, false}}) {
        sdk.state->calls.clear();
        // Put back for each case, because the previous answer has overwritten it: after the first
        // run it stands at 150.
        Data().coinNumber.SetValue(c.stored);
        Manager().OnRefrah(UserRecord(c.answered));
        EXPECT_EQ(Calls("queryGoods"),
                  c.asks ? std::vector<std::string>{"queryGoods|queryGoods_isWithDraw"} : std::vector<std::string>{})
            << c.stored << " -> " << c.answered;
    }
}

// The server's draw_guide alone is not enough. Once the guide's mark is in the secure store, the
// same answer leaves firstAchievement false, so the guide is not offered again on this device.
TEST_F(UserRecordTest, TheWithdrawalGuideMarkDecidesTheFirstAchievement) {
    Manager().OnRefrah(UserRecord(0, 0, 0, 1));
    EXPECT_TRUE(Data().firstAchievement.Value()) << "the server offers the guide";
    Prefs::Secure().SetInt(UserInfoManager::kDrawGuideMark, 1);
    Manager().OnRefrah(UserRecord(0, 0, 0, 1));
    EXPECT_FALSE(Data().firstAchievement.Value()) << "the guide has run on this device";
}

// Failures split in two. An empty text or the error form is a failed request, which the player
// sees as a toast and which is reported. A text that came but cannot be used as a record leaves
// one error line in the log and no toast. In both groups the balance stays.
TEST_F(UserRecordTest, FailedOrUnreadableRecordsChangeNoBalance) {
    struct Case {
        const char* name;
        std::string text;
        bool toasts;
    };
    const Case cases[] = {
        {"empty", "", true},
        {"error form", kErrorAnswer, true},
        {"not JSON", "{\"coin\":", false},
        {"no coin", R"({"cash":"1.00","durian":2})", false},
        {"negative coins", R"({"coin":-5,"cash":"1.00"})", false},
        {"coin as text", R"({"coin":"many","cash":"1.00"})", false},
    };
    // Values that no case carries. The record without coins still holds a durian count of 2, so
    // the 5 shows that a rejected record is not applied in part.
    Data().coinNumber.SetValue(700);
    Data().maxFruitNumber.SetValue(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sdk.state->calls.clear();
        // Created anew for each case, so the count of error lines belongs to that case.
        const LogCapture log;
        Manager().OnRefrah(c.text);
        EXPECT_FALSE(Manager().M_UseInfoData().has_value());
        EXPECT_EQ(Data().coinNumber.Value(), 700);
        EXPECT_EQ(Data().maxFruitNumber.Value(), 5);
        EXPECT_TRUE(Calls("queryGoods").empty());
        EXPECT_EQ(!Calls("toast").empty(), c.toasts);
        if (c.toasts) {
            EXPECT_TRUE(Any(sdk.state->calls, "net_error_dialog_show")) << "reported";
            EXPECT_TRUE(Any(sdk.state->calls, "queryUserInfo_Finish")) << "named after the callback";
        } else {
            EXPECT_EQ(log.errors.size(), 1U) << "one error line";
        }
    }
}

// The manager outlives a scene reload and is subscribed again each time, so subscribing must not
// stack up handlers.
TEST_F(UserRecordTest, AnswersComeThroughTheReceiverOnceHoweverOftenTheMatchSceneSubscribes) {
    for (int creation = 0; creation < 4; ++creation) Manager().AddUserInfoEvent(); // the first scene and three reloads
    VelquinAdverManager::queryUserInfo_Finish(UserRecord(300));
    EXPECT_EQ(Data().coinNumber.Value(), 300);
    EXPECT_EQ(Calls("queryGoods").size(), 1U);

    sdk.state->calls.clear();
    // The error answer is the sharper check for doubled handlers. A second run over the good
    // record would compare 300 with 300 and ask for no goods, while each run over an error would
    // toast and report again.
    VelquinAdverManager::queryUserInfo_Finish(kErrorAnswer);
    EXPECT_EQ(Calls("toast").size(), 1U) << "one failed record is toasted once";
    EXPECT_EQ(std::count_if(sdk.state->calls.begin(), sdk.state->calls.end(),
                            [](const std::string& call) { return call.find("net_error_dialog_show") != std::string::npos; }),
              1) << "and reported once";

    // Destruction takes effect with the frame that follows, so the frame must run before the next
    // answer is sent.
    Object::Destroy(&Manager().GetObject());
    m_Scene.Frame(1.0f / 60.0f);
    // Set to 0 so that a handler still subscribed would show by bringing back 300.
    Data().coinNumber.SetValue(0);
    VelquinAdverManager::queryUserInfo_Finish(UserRecord(300));
    EXPECT_EQ(Data().coinNumber.Value(), 0) << "a destroyed manager hears nothing";
}

using GoodsAnswerTest = UserInfoFixture;

// Builds a goods answer from names and enable marks, where 1 means claimable. Ids count from 1 and
// the list keeps the given order, which decides which goods is announced first. Names go into the
// JSON unescaped, so they must hold no quotes or backslashes.
std::string Catalogue(const std::vector<std::pair<std::string, int>>& goods) {
    std::string list;
    int id = 1;
    for (const auto& [name, enable] : goods) {
        if (!list.empty()) list += ",";
        list += R"({"id":)" + std::to_string(id++) + R"(,"name":")" + name + R"(","enable":)" + std::to_string(enable) +
                "}";
    }
    return R"({"coin":100,"cash":"0.01","symbol":"R$","goods":[)" + list + "]}";
}

// The notice carries its goods record as the first argument; "(none)" stands for a request without
// one.
std::string AnnouncedName(const UserInfoFixture::Request& request) {
    const auto goods = PopArgRecord<WithDrawalGoodsData>(request.args, 0);
    return goods ? goods->name : std::string("(none)");
}

// One answer announces one goods: the first that is enabled and has no mark under its name in the
// plain store. R$0.50 is not enabled and is passed over, R$1 comes first, and R$5 has to wait
// until R$1 is marked.
TEST_F(GoodsAnswerTest, EachNewlyClaimableGoodsIsAnnouncedOnceAcrossAnswersAndLaunches) {
    // Announcements are held back until loading has finished, so without this no request would
    // come.
    Data().loadFinish.SetValue(1);
    const std::string answer = Catalogue({{"R$0.50", 0}, {"R$1", 1}, {"R$5", 1}});
    Manager().OnqueryGoodsFinsh(answer);
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].type, PopType::WithdrawTipPopUpView);
    EXPECT_EQ(AnnouncedName(requests[0]), "R$1") << "the first enabled goods in list order";
    EXPECT_TRUE(PopArgAction(requests[0].args, 1)) << "with its OK action";
    EXPECT_EQ(Prefs::Plain().GetInt("R$1", 0), 0) << "the notice marks the goods when it opens, not the request";
    ASSERT_TRUE(Manager().M_WithDrawalData().has_value());

    Manager().OnqueryGoodsFinsh(answer);
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(AnnouncedName(requests[1]), "R$1") << "a notice that never opened is asked for again";
    // The recorder opens no real notice, so the test has to store the mark itself.
    Prefs::Plain().SetInt("R$1", 1); // as the notice does once it is on screen

    Manager().OnqueryGoodsFinsh(answer);
    ASSERT_EQ(requests.size(), 3U);
    EXPECT_EQ(AnnouncedName(requests[2]), "R$5") << "the second one on a later answer";
    Prefs::Plain().SetInt("R$5", 1);

    requests.clear();
    Manager().OnqueryGoodsFinsh(answer);
    EXPECT_TRUE(requests.empty()) << "the marks are stored: nothing is announced twice";

    requests.clear();
    // R$1 already has its mark from above, so the single request here is for R$10.
    Manager().OnqueryGoodsFinsh(Catalogue({{"R$1", 1}, {"R$10", 1}}));
    ASSERT_EQ(requests.size(), 1U);
    PopArgAction(requests[0].args, 1)(); // OK opens the withdrawal screen
    EXPECT_EQ(Opened(), (std::vector<PopType>{PopType::WithdrawTipPopUpView, PopType::WithdrawalMain}));
}

// Two separate reasons to stay quiet. A goods held back during loading must not be marked, or it
// would never be announced later. Once loaded, an open withdrawal screen still blocks the notice.
TEST_F(GoodsAnswerTest, NoAnnouncementWhileLoadingOrOverTheWithdrawalScreen) {
    Manager().OnqueryGoodsFinsh(Catalogue({{"R$1", 1}}));
    EXPECT_TRUE(requests.empty()) << "the launch is still loading";
    EXPECT_EQ(Prefs::Plain().GetInt("R$1", 0), 0) << "so it is still to be announced";

    Data().loadFinish.SetValue(1);
    PopManager::withdrawalMainPop().SetValue(true);
    Manager().OnqueryGoodsFinsh(Catalogue({{"R$1", 1}}));
    EXPECT_TRUE(requests.empty());
    EXPECT_FALSE(Manager().isShowWithDrawTip);
}

// isCoinOrWithdrawQueryGoods says what the answer was asked for and is good for one answer: the
// handler clears it, so a later balance query does not open the screen again. R$1 is claimable and
// unmarked here, yet no notice joins the screen.
TEST_F(GoodsAnswerTest, AnAnswerAskedForTheWithdrawalScreenOpensItInstead) {
    Data().loadFinish.SetValue(1);
    Manager().isCoinOrWithdrawQueryGoods = true;
    Manager().OnqueryGoodsFinsh(Catalogue({{"R$1", 1}}));
    EXPECT_EQ(Opened(), std::vector<PopType>{PopType::WithdrawalMain});
    EXPECT_FALSE(Manager().isCoinOrWithdrawQueryGoods);
    EXPECT_FALSE(Manager().isShowWithDrawTip);
}

TEST_F(GoodsAnswerTest, WithdrawalAndHistoryAnswersOpenTheirScreensOrFailQuietly) {
    struct Case {
        const char* name;
        // A member pointer lets one loop run the three handlers over the same checks.
        void (UserInfoManager::*handler)(const std::string&);
        std::string text;
        std::vector<PopType> opened;
        std::vector<std::string> queries;
        bool toasts;
    };
    // A good order opens its screen and asks for the user record again, since the withdrawal
    // changes the balance. An empty text or the error form toasts and opens nothing. A text
    // without the needed fields, such as an order without its status, opens nothing and shows no
    // toast.
    const Case cases[] = {
        {"order", &UserInfoManager::OnwithDrawResultDataFinsh, R"({"order_id":"A1","status":1,"return_coin":0})",
         {PopType::WithdrawalSuccess}, {"queryUserInfo|queryUserInfo_withDrawFinish"}, false},
        {"order error", &UserInfoManager::OnwithDrawResultDataFinsh, kErrorAnswer, {}, {}, true},
        {"order without status", &UserInfoManager::OnwithDrawResultDataFinsh, R"({"order_id":"A1"})", {}, {}, false},
        {"history", &UserInfoManager::OnHistoryFinsh, R"({"list":[{"time_stamp":1,"amount":"R$1","status":"ok"}]})",
         {PopType::WithdrawalHistory}, {}, false},
        {"history empty", &UserInfoManager::OnHistoryFinsh, "", {}, {}, true},
        {"history not JSON", &UserInfoManager::OnHistoryFinsh, "[", {}, {}, false},
        {"goods error", &UserInfoManager::OnqueryGoodsFinsh, kErrorAnswer, {}, {}, true},
        {"goods without list", &UserInfoManager::OnqueryGoodsFinsh, R"({"coin":1})", {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        requests.clear();
        sdk.state->calls.clear();
        (Manager().*c.handler)(c.text);
        EXPECT_EQ(Opened(), c.opened);
        EXPECT_EQ(Calls("queryUserInfo"), c.queries);
        EXPECT_EQ(!Calls("toast").empty(), c.toasts);
    }
    // The bad answers ran after the good ones, so the first order and the one-entry history must
    // have survived them. No usable goods answer was ever given, so that one stays empty.
    EXPECT_TRUE(Manager().M_WithDrawalResultData().has_value());
    EXPECT_EQ(Manager().M_WithDrawalResultData()->order_id, "A1");
    ASSERT_TRUE(Manager().M_WithdrawHistorydata().has_value());
    EXPECT_EQ(Manager().M_WithdrawHistorydata()->list.size(), 1U);
    EXPECT_FALSE(Manager().M_WithDrawalData().has_value());
}

} // namespace
} // namespace lumora::test
