// Answers of the stand-in: latency counted in game time, the order of
// answers, the requests the reward server sees, and the faults.
#include <gtest/gtest.h>

#include "tests/desktop_sdk/bridge/SdkFixture.h"
#include "tests/game/sdk/LogCapture.h"

namespace lumora::desktop::test {
namespace {

using AnswerTest = SdkFixture;

TEST_F(AnswerTest, InitAnswersAfterTheLatencyThenTellsTheCashSwitch) {
    Make({{"latency", 0.5}});
    Wrapper().init("", "0", "");
    // 0.4 s is short of the latency of 0.5 s; the further 0.2 s makes 0.6 s and passes it.
    Advance(0.4);
    EXPECT_TRUE(received.empty()) << "answered before its latency";
    Advance(0.2);
    ASSERT_EQ(received.size(), 3U);
    EXPECT_EQ(received[0].method, "init_Finish");
    EXPECT_FALSE(received[0].text.empty()) << "an empty init text reads as an error";
    // The first user record, as the phone's SDK sends it once it is ready.
    EXPECT_EQ(received[1].method, "queryUserInfo_Finish");
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().method, "queryUserInfo");
    EXPECT_EQ(received[2], (Message{"OnlineEarningSwitchChanged", "1"}));
}

TEST_F(AnswerTest, StartSettingsTurnTheSwitchOffAndSendThePush) {
    Make({{"onlineEarning", false}, {"pushAtStart", "pushslots"}});
    Wrapper().init("", "0", "");
    Advance(1.0);
    EXPECT_EQ(Methods(), (std::vector<std::string>{"init_Finish", "queryUserInfo_Finish", "OnlineEarningSwitchChanged",
                                                   "push_Finish"}));
    // The switch message is sent even when earning is off; its text carries the state, 0 for off
    // and 1 for on.
    EXPECT_EQ(received[2].text, "0");
    EXPECT_EQ(received[3].text, "pushslots");
    EXPECT_FALSE(sdk->Push("later")) << "only the two push kinds exist";
}

TEST_F(AnswerTest, ServerCallsReachTheEndpointByParameterNameAndAnswerInCallOrder) {
    VelquinCurrentcyAdSingle wrapper = Wrapper();
    wrapper.coinReward("12", "r-1", 0.25, "USD", 300, 4, "coinReward_Compound");
    wrapper.queryWithdrawList("withDrawList_Main");
    wrapper.queryUserInfo("queryUserInfo_Main");
    // No time has passed yet, so the endpoint is asked during the call itself and only the answer
    // waits for the latency.
    ASSERT_EQ(requests.size(), 3U);
    EXPECT_EQ(requests[0].method, "coinReward");
    // The comparison covers names and types: numbers must arrive as numbers, not as text.
    EXPECT_EQ(requests[0].args,
              (nlohmann::json{{"eventId", "12"}, {"random", "r-1"}, {"adValue", 0.25}, {"adCurrency", "USD"},
                              {"amount", 300}, {"extraId", 4}, {"scene", "coinReward_Compound"}}));
    Advance(0.5);
    // The withdraw list answers on withDrawList_Finish, which cannot be formed from the method
    // name queryWithdrawList. The other two are the method name with _Finish added.
    EXPECT_EQ(Methods(),
              (std::vector<std::string>{"coinReward_Finish", "withDrawList_Finish", "queryUserInfo_Finish"}));
    // The fixture's endpoint names the served method in its answer, which shows that the text
    // comes through unchanged.
    EXPECT_EQ(received[0].text, R"({"served":"coinReward"})");
}

TEST_F(AnswerTest, UnlockTravelsAsACoinRewardWithoutExtraId) {
    Wrapper().UnlockFruit("7", "r", 0.0, "", 50, "unlock_Scene");
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].method, "coinReward");
    EXPECT_EQ(requests[0].args["scene"], "unlock_Scene");
}

// One fault for coinReward and what must follow from it. The flag reachesServer tells whether the
// endpoint sees the request at all, since a request that gets there could change the account.
struct FaultCase {
    const char* name;
    nlohmann::json fault;
    bool reachesServer;
    std::vector<std::string> contains; // in the answer text; empty list: no answer at all
};

class FaultTest : public SdkFixture, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FaultTest, ShapesTheAnswerAndKeepsTheServerOutWhenItShould) {
    const FaultCase& c = GetParam();
    std::string error;
    const auto fault = SdkFaults::Parse(c.fault, error);
    ASSERT_TRUE(fault) << error;
    sdk->Faults().SetCallFault("coinReward", *fault);
    Wrapper().coinReward("3", "r", 0.0, "", 10, 0, "coinReward_Slot");
    // Counted before time moves on, because the fault decides during the call whether the endpoint
    // is asked.
    EXPECT_EQ(requests.size(), c.reachesServer ? 1U : 0U);
    Advance(1.0);
    // An empty list stands for silence, so the message checks below must not run: received has no
    // first element then.
    if (c.contains.empty()) {
        EXPECT_TRUE(received.empty());
        return;
    }
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].method, "coinReward_Finish");
    // The parts are searched for one by one, so the answer may hold more fields, in any order.
    for (const std::string& part : c.contains) EXPECT_NE(received[0].text.find(part), std::string::npos) << part;
}

// Errors, refusals and silence keep the request from the endpoint. A delay lets it through and
// only makes the answer late, so its text is the served one.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FaultTest,
    ::testing::Values(
        FaultCase{"error", {{"kind", "error"}}, false, {"exception_data", "\"sceneParams\":\"coinReward_Slot\""}},
        FaultCase{"no_answer", {{"kind", "no_answer"}}, false, {}},
        FaultCase{"refuse_1029", {{"kind", "refuse_1029"}}, false, {"\"code\":1029", "message", "exception_data\":1767225600"}},
        FaultCase{"refuse_1030", {{"kind", "refuse_1030"}}, false, {"\"code\":1030", "message", "exception_data"}},
        FaultCase{"short_delay", {{"kind", "delay"}, {"seconds", 0.5}}, true, {"served"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(AnswerTest, FaultsOnInitShapeTheStartUp) {
    struct Case {
        const char* name;
        CallFault fault;
        std::vector<std::string> methods; // after 1 s
        bool initFails;
    };
    // Silence on init also holds back the user record and the switch message, and an error leaves
    // just the failed init_Finish. A delay moves init_Finish behind the user record, the reverse
    // of the usual order, while the switch message still follows init_Finish.
    const Case cases[] = {
        {"no_answer", {FaultKind::NoAnswer, 0.0, -1}, {}, false},
        {"error", {FaultKind::Error, 0.0, -1}, {"init_Finish"}, true},
        // The user record comes on time; the ready message after it.
        {"delay", {FaultKind::Delay, 0.5, -1}, {"queryUserInfo_Finish", "init_Finish", "OnlineEarningSwitchChanged"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make({});
        sdk->Faults().SetCallFault("init", c.fault);
        Wrapper().init("", "0", "");
        Advance(1.0);
        EXPECT_EQ(Methods(), c.methods);
        if (c.initFails) {
            EXPECT_NE(received[0].text.find("exception_data"), std::string::npos) << received[0].text;
        }
    }
}

TEST_F(AnswerTest, ADelayedAnswerArrivesAfterALaterCall) {
    // The goods answer is held for 2 s. After 1.0 s only the later user query has answered; after
    // 2.5 s the goods have followed it.
    sdk->Faults().SetCallFault("queryGoods", {FaultKind::Delay, 2.0, -1});
    VelquinCurrentcyAdSingle wrapper = Wrapper();
    wrapper.queryGoods("goods");
    wrapper.queryUserInfo("user");
    Advance(1.0);
    EXPECT_EQ(Methods(), (std::vector<std::string>{"queryUserInfo_Finish"}));
    Advance(1.5);
    EXPECT_EQ(Methods(), (std::vector<std::string>{"queryUserInfo_Finish", "queryGoods_Finish"}));
}

TEST_F(AnswerTest, AFaultWithTimesIsUsedUp) {
    // The last number limits the fault to one call. The first query gets the error, the second is
    // served.
    sdk->Faults().SetCallFault("queryUserInfo", {FaultKind::Error, 0.0, 1});
    Wrapper().queryUserInfo("a");
    Wrapper().queryUserInfo("b");
    Advance(1.0);
    ASSERT_EQ(received.size(), 2U);
    EXPECT_NE(received[0].text.find("exception_data"), std::string::npos);
    EXPECT_EQ(received[1].text, R"({"served":"queryUserInfo"})");
    // The failed call did not reach the endpoint, so two calls leave one request.
    EXPECT_EQ(requests.size(), 1U);
}

TEST_F(AnswerTest, NoNetworkAnswersErrorsAndReadsUnreachable) {
    sdk->SetNoNetwork(true);
    // The flag is read without any time passing, so reachability must change as soon as it is set.
    EXPECT_FALSE(Services::NetworkReachable());
    Wrapper().withDraw(5, "", "", "PIX", "{}", "withdraw", "withDraw_WithdrawalPhone");
    Advance(1.0);
    EXPECT_TRUE(requests.empty()) << "the account must not change without a network";
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].method, "withDraw_Finish");
    EXPECT_NE(received[0].text.find("exception_data"), std::string::npos);
    sdk->SetNoNetwork(false);
    EXPECT_TRUE(Services::NetworkReachable());
}

TEST_F(AnswerTest, WithoutAServerEveryCallGetsAnErrorForm) {
    // An empty endpoint must give the game an error answer on the usual path; silence would leave
    // it waiting.
    sdk->SetEndpoint({});
    Wrapper().queryGoods("goods_Main");
    Advance(1.0);
    ASSERT_EQ(received.size(), 1U);
    EXPECT_NE(received[0].text.find("exception_data"), std::string::npos);
}

TEST_F(AnswerTest, BadFaultsAreRefusedWithAReason) {
    // Four ways to be wrong: an unknown kind, no kind, a negative delay, and a fault that would
    // apply zero times. Each must give a reason as well as a refusal.
    for (const nlohmann::json& bad : {nlohmann::json{{"kind", "explode"}}, nlohmann::json{{"seconds", 1}},
                                      nlohmann::json{{"kind", "delay"}, {"seconds", -1}},
                                      nlohmann::json{{"kind", "error"}, {"times", 0}}}) {
        std::string error;
        EXPECT_FALSE(SdkFaults::Parse(bad, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(AnswerTest, TheCallLogKeepsEveryCallInOrderOnce) {
    VelquinCurrentcyAdSingle wrapper = Wrapper();
    (void)wrapper.getCloudParam("LOGSwitch");
    (void)wrapper.release();
    wrapper.init("", "0", "");
    // Calls that send no message, such as getCloudParam and release, are logged too. Taking the
    // log empties it, which the last check relies on.
    const nlohmann::json calls = sdk->TakeCallLog();
    ASSERT_EQ(calls.size(), 3U);
    EXPECT_EQ(calls[0], (nlohmann::json{{"method", "getCloudParam"}, {"args", {{"key", "LOGSwitch"}}}}));
    EXPECT_EQ(calls[1]["method"], "release");
    EXPECT_EQ(calls[2]["args"], (nlohmann::json{{"appId", ""}, {"userType", "0"}, {"unitName", ""}}));
    EXPECT_TRUE(sdk->TakeCallLog().empty());
}

TEST_F(AnswerTest, AnUnprobedCallLogKeepsOnlyTheNewestCalls) {
    // Must exist before the calls, since the line about dropped entries is written while they are
    // made.
    const lumora::test::LogCapture log;
    VelquinCurrentcyAdSingle wrapper = Wrapper();
    // The keys run from 0 to kLimit + 4. Keeping the newest kLimit drops 0 to 4, so the log begins
    // at 5.
    for (std::size_t i = 0; i < RecentLines::kLimit + 5; ++i) (void)wrapper.getCloudParam(std::to_string(i));
    const nlohmann::json calls = sdk->TakeCallLog();
    ASSERT_EQ(calls.size(), RecentLines::kLimit);
    EXPECT_EQ(calls.front()["args"]["key"], "5");
    EXPECT_EQ(calls.back()["args"]["key"], std::to_string(RecentLines::kLimit + 4));
    EXPECT_TRUE(log.HasLine("the oldest are dropped"));
}

} // namespace
} // namespace lumora::desktop::test
