// The error form, the reward refusal and answers that cannot be read.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/server/GameInterfaceSceneConst.h"
#include "game/server/ServerAnswer.h"

namespace lumora::test {
namespace {

TEST(ServerErrorForm, AnEmptyAnswerIsAnErrorWithNothingInIt) {
    // An empty text gives the kind Error and not Unreadable. Both the error fields and problem
    // stay empty, so kind is the only sign that something went wrong.
    const ServerAnswer<UseInfo> answer = ReadServerAnswer<UseInfo>("");
    EXPECT_EQ(answer.kind, AnswerKind::Error);
    EXPECT_EQ(answer.error.Code(), 0);
    EXPECT_EQ(answer.error.Message(), "");
    EXPECT_EQ(answer.error.query_duration, 0);
    EXPECT_EQ(answer.error.sceneParams, "");
    EXPECT_TRUE(answer.problem.empty());
}

TEST(ServerErrorForm, TheErrorEchoesTheRequestsSceneTag) {
    // The constant is spliced between raw strings, so the test follows it if its value changes.
    // The message and code lie inside exception_data and are reached through Message() and Code(),
    // while query_duration and sceneParams stand at the top level.
    const std::string text = std::string(R"({"exception_data":{"message":"timeout","code":504},"query_duration":3012,)") +
                             R"("sceneParams":")" + GameInterfaceSceneConst::interfaceSceneQueryGoodsIsWithDraw + R"("})";
    const ServerAnswer<WithDrawalData> answer = ReadServerAnswer<WithDrawalData>(text);
    ASSERT_EQ(answer.kind, AnswerKind::Error);
    EXPECT_EQ(answer.error.Code(), 504);
    EXPECT_EQ(answer.error.Message(), "timeout");
    EXPECT_EQ(answer.error.query_duration, 3012);
    EXPECT_EQ(answer.error.sceneParams, std::string(GameInterfaceSceneConst::interfaceSceneQueryGoodsIsWithDraw));
}

TEST(ServerErrorForm, AnyTextHoldingTheErrorKeyIsAnErrorEvenWhenItCannotBeRead) {
    // The kind depends on whether the word occurs in the text, not on where it stands. That is why
    // the third text, well-formed JSON with a coin and a cash value, is still an error.
    const std::vector<std::string> texts{
        "exception_data",                                 // not JSON
        R"({"exception_data":"db down"})",                // wrong type for the details
        R"({"coin":5,"cash":"1","name":"exception_data"})", // the word inside a value
    };
    for (const std::string& text : texts) {
        const ServerAnswer<UseInfo> answer = ReadServerAnswer<UseInfo>(text);
        EXPECT_EQ(answer.kind, AnswerKind::Error) << text;
        // None of these texts has details that can be read, so the code keeps its default of 0.
        EXPECT_EQ(answer.error.Code(), 0) << text;
    }
    // Here the reason for the failed reading is given in problem, unlike for an empty answer.
    EXPECT_FALSE(ReadServerAnswer<UseInfo>("exception_data").problem.empty());
}

TEST(RewardRefusal, HumanVerificationAndTheDaysLimit) {
    struct Case {
        std::string text;
        int code;
        bool verify;
        bool today;
    };
    // The code may be a number or quoted digits, the keys may come in a different order, the
    // message may be empty, and exception_data may be null. 1029 asks for human verification and
    // 1030 refuses for the day; neither sets the other's answer.
    const std::vector<Case> cases{
        {R"({"code":1029,"message":"need afs auth","exception_data":1670844044})", 1029, true, false},
        {R"({"code":"1030","message":"limit","exception_data":1670844044})", 1030, false, true},
        {R"({"message":"","code":1029,"exception_data":null})", 1029, true, false},
    };
    for (const Case& c : cases) {
        // These texts hold "exception_data" too, so the refusal form has to be tried before the
        // error form; in the other order each of them would end as an Error.
        ASSERT_TRUE(IsRewardRefusal(c.text));
        const ServerAnswer<PremData> answer = ReadRewardAnswer(c.text);
        ASSERT_EQ(answer.kind, AnswerKind::Refusal) << c.text;
        EXPECT_EQ(answer.refusal.code, c.code);
        EXPECT_EQ(answer.refusal.NeedsHumanVerification(), c.verify);
        EXPECT_EQ(answer.refusal.RefusedForToday(), c.today);
    }
    const ServerAnswer<PremData> sample = ReadRewardAnswer(cases[0].text);
    EXPECT_EQ(sample.refusal.message, "need afs auth");
    EXPECT_EQ(sample.refusal.exception_data, 1670844044);
}

TEST(RewardRefusal, OnlyAnAnswerWithAllThreeWordsIsOne) {
    // "message" and "code" without "exception_data": a success answer.
    const ServerAnswer<PremData> success =
        ReadRewardAnswer(R"({"amount":450,"reward_type":"rwd_coin","message":"ok","code":0})");
    // A message and a code may accompany a grant. Without "exception_data" the text goes on to the
    // record decoder, which delivers the 450.
    ASSERT_EQ(success.kind, AnswerKind::Record);
    EXPECT_EQ(success.record.amount, 450);

    // The error form holds the three words too, inside its details: still an error.
    const ServerAnswer<PremData> error =
        ReadRewardAnswer(R"({"exception_data":{"message":"busy","code":503},"sceneParams":"coinReward_luck_slots"})");
    // Where the words stand separates the two forms: a refusal has its code and message at the top
    // level, next to exception_data, while here they are nested and the top level offers no code.
    ASSERT_EQ(error.kind, AnswerKind::Error);
    EXPECT_EQ(error.error.Code(), 503);
    EXPECT_EQ(error.error.sceneParams, "coinReward_luck_slots");
}

TEST(RewardRefusal, RoundTripsThroughItsText) {
    // The accented letter makes the round trip cover text beyond ASCII as well.
    const RewardRefusal refusal{RewardRefusal::kRefusedForToday, "limite diário", 1700000000};
    const Decoded<RewardRefusal> back = DecodeRewardRefusal(EncodeRewardRefusal(refusal));
    // The record is dereferenced below, so a failed decode has to end the test here.
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(back.record->code, refusal.code);
    EXPECT_EQ(back.record->message, refusal.message);
    EXPECT_EQ(back.record->exception_data, refusal.exception_data);
}

// Each decoder by name, answering its error text (empty when it decoded).
using Decoder = std::function<std::string(const std::string&)>;
// Hides the record type behind one signature, so that decoders of different records fit into the
// same table. Only the error text leaves the lambda; the decoded record is dropped.
template <typename T>
Decoder ErrorOf() {
    return [](const std::string& text) { return DecodeServerRecord<T>(text).error; };
}

// The error text must lead to the exact place of the fault, so nested keys are given with their
// full path and indexes count from 0. In the goods list [{"id":1},{"name":"x"}] the first entry is
// complete and the second has no id, which makes the named key "goods[1].id".
TEST(BadAnswers, AreRefusedWithTheKeyNamedAndNeverThrow) {
    struct Case {
        // Used only in the failure output, because the decoder's type can no longer be told from
        // the table.
        const char* record;
        Decoder decode;
        // A key that may be left out is still checked when it is there. PremData decodes without
        // has_next, but has_next given as true refuses the whole record, even though amount and
        // reward_type are good.
        std::string text;
        std::string named; // part of the error text
    };
    // Numbers are refused rather than wrapped, rounded or clamped. A coin of 2147483648 is one
    // more than a signed 32-bit integer can hold, and 1.5 is not whole. A null counts as missing.
    // Cash has to be text, so a bare 1.5 fails; "1e400" is beyond a double, while
    // "99999999999999999999.5" would fit one and is refused all the same, so the limit for money
    // lies lower than that of the type.
    const std::vector<Case> cases{
        {"UseInfo", ErrorOf<UseInfo>(), "", "empty"},
        {"UseInfo", ErrorOf<UseInfo>(), R"({"coin":1,"cash":"1")", "not JSON"},
        {"UseInfo", ErrorOf<UseInfo>(), R"([{"coin":1}])", "expected an object"},
        {"UseInfo", ErrorOf<UseInfo>(), R"("coin")", "expected an object"},
        {"UseInfo", ErrorOf<UseInfo>(), R"({"coin":"12","cash":"1"})", "\"coin\""},
        {"UseInfo", ErrorOf<UseInfo>(), R"({"coin":2147483648,"cash":"1"})", "out of range"},
        {"UseInfo", ErrorOf<UseInfo>(), R"({"coin":1e300,"cash":"1"})", "out of range"},
        {"UseInfo", ErrorOf<UseInfo>(), R"({"coin":1.5,"cash":"1"})", "\"coin\""},
        {"UseInfo", ErrorOf<UseInfo>(), R"({"coin":-3,"cash":"1"})", "\"coin\" is negative"},
        {"UseInfo", ErrorOf<UseInfo>(), R"({"cash":"1"})", "\"coin\" is missing"},
        {"UseInfo", ErrorOf<UseInfo>(), R"({"coin":null,"cash":"1"})", "\"coin\" is missing"},
        {"UseInfo", ErrorOf<UseInfo>(), R"({"coin":1})", "\"cash\" is missing"},
        {"UseInfo", ErrorOf<UseInfo>(), R"({"coin":1,"cash":"-0.01"})", "\"cash\" is negative"},
        {"UseInfo", ErrorOf<UseInfo>(), R"({"coin":1,"cash":"1e400"})", "\"cash\" is out of range"},
        {"UseInfo", ErrorOf<UseInfo>(), R"({"coin":1,"cash":"99999999999999999999.5"})", "out of range"},
        {"UseInfo", ErrorOf<UseInfo>(), R"({"coin":1,"cash":1.5})", "\"cash\""},
        {"UseInfo", ErrorOf<UseInfo>(), R"({"coin":1,"cash":"1","reg_stamp":1e30})", "\"reg_stamp\""},
        {"UseInfo", ErrorOf<UseInfo>(), R"({"coin":1,"cash":"1","goods":[]})", "\"goods\""},
        {"UseInfo", ErrorOf<UseInfo>(), R"({"coin":1,"cash":"1","goods":{"cash":"-5"}})", "\"goods.cash\""},
        {"PremData", ErrorOf<PremData>(), R"({"reward_type":"rwd_coin"})", "\"amount\" is missing"},
        {"PremData", ErrorOf<PremData>(), R"({"amount":-450,"reward_type":"rwd_coin"})", "\"amount\" is negative"},
        {"PremData", ErrorOf<PremData>(), R"({"amount":4,"reward_type":"rwd_coin","has_next":true})", "\"has_next\""},
        {"PremData", ErrorOf<PremData>(), R"({"amount":4,"reward_type":"rwd_coin","reward_cash":"-1"})",
         "\"reward_cash\" is negative"},
        {"PremData", ErrorOf<PremData>(), R"({"amount":4})", "\"reward_type\" is missing"},
        {"SlotsData", ErrorOf<SlotsData>(), R"({"reward":"Coin","amount":-1})", "\"amount\" is negative"},
        {"SlotsData", ErrorOf<SlotsData>(), R"({"amount":1})", "\"reward\" is missing"},
        {"HumanMachineData", ErrorOf<HumanMachineData>(), R"({"message":"x"})", "\"pass\" is missing"},
        {"WithDrawalData", ErrorOf<WithDrawalData>(), R"({"coin":1})", "\"goods\" is missing"},
        {"WithDrawalData", ErrorOf<WithDrawalData>(), R"({"goods":{"id":1}})", "\"goods\""},
        {"WithDrawalData", ErrorOf<WithDrawalData>(), R"({"goods":[{"id":1},{"name":"x"}]})",
         "\"goods[1].id\" is missing"},
        {"WithDrawalData", ErrorOf<WithDrawalData>(), R"({"goods":[{"id":1,"pay_cash":"-2.00"}]})",
         "\"goods[0].pay_cash\" is negative"},
        {"WithDrawalData", ErrorOf<WithDrawalData>(), R"({"goods":[{"id":1,"remarks":"one"}]})", "\"goods[0].remarks\""},
        {"WithDrawalData", ErrorOf<WithDrawalData>(),
         R"({"goods":[],"factories":{"list":[{"extra_line":[{"list":[{"select":{"cpf":1}}]}]}]}})",
         "\"factories.list[0].extra_line[0].list[0].select.cpf\""},
        {"WithDrawalData", ErrorOf<WithDrawalData>(), R"({"goods":[],"factories":{"list":[{"min_draw_cash":"-1"}]}})",
         "\"factories.list[0].min_draw_cash\" is negative"},
        {"WithDrawalData", ErrorOf<WithDrawalData>(), R"({"goods":[],"pix_purse":{"purse_cash":"-0.5"}})",
         "\"pix_purse.purse_cash\" is negative"},
        {"WithdrawResult", ErrorOf<WithdrawResult>(), R"({"order_id":"1"})", "\"status\" is missing"},
        {"WithdrawResult", ErrorOf<WithdrawResult>(), R"({"status":1,"return_coin":-100})", "\"return_coin\" is negative"},
        {"WithdrawHistorydata", ErrorOf<WithdrawHistorydata>(), R"({})", "\"list\" is missing"},
        {"WithdrawHistorydata", ErrorOf<WithdrawHistorydata>(), R"({"list":[{"time_stamp":"yesterday"}]})",
         "\"list[0].time_stamp\""},
        {"ExchangeTagGoods", ErrorOf<ExchangeTagGoods>(), R"({"durian":"2"})", "\"durian\""},
    };
    for (const Case& c : cases) {
        // Declared outside the macro so that the next check can read it. If the decoder throws, it
        // stays empty and that check fails too, since no case expects an empty text.
        std::string error;
        EXPECT_NO_THROW(error = c.decode(c.text)) << c.record << " " << c.text;
        EXPECT_NE(error.find(c.named), std::string::npos) << c.record << " " << c.text << "\n  error: " << error;
    }
}

TEST(BadAnswers, MoneyTextThatIsNoNumberIsKeptAndCountsAsZeroWhereRead) {
    // "abc" passes although "-0.01" is refused: the sign and range rules apply to text that reads
    // as a number. The record keeps the text as it came, so code that turns it into an amount must
    // be ready for text without one. The empty cash inside goods is accepted in the same way.
    const Decoded<UseInfo> user = DecodeServerRecord<UseInfo>(R"({"coin":1,"cash":"abc","goods":{"cash":""}})");
    ASSERT_TRUE(user) << user.error;
    EXPECT_EQ(user.record->cash, "abc");
}

TEST(BadAnswers, ARefusalThatCannotBeReadIsNoRefusal) {
    // Each text spoils one field. A quoted code is accepted only when it is all digits, the
    // message must be text, exception_data must be a number or null, and 99999999999 lies beyond
    // the 32-bit range.
    const std::vector<std::string> texts{
        R"({"code":"10x29","message":"m","exception_data":1})",
        R"({"code":1029,"message":5,"exception_data":1})",
        R"({"code":1029,"message":"m","exception_data":"soon"})",
        R"({"code":99999999999,"message":"m","exception_data":1})",
    };
    for (const std::string& text : texts) {
        EXPECT_FALSE(DecodeRewardRefusal(text)) << text;
        // It still holds "exception_data", so it reads as an error, never as a grant.
        EXPECT_EQ(ReadRewardAnswer(text).kind, AnswerKind::Error) << text;
    }
}

TEST(BadAnswers, ASuccessAnswerThatDoesNotDecodeIsUnreadable) {
    // The quoted amount makes the decoder refuse the record. As the text has no "exception_data",
    // it is neither a refusal nor an error, which leaves Unreadable.
    const ServerAnswer<PremData> answer = ReadRewardAnswer(R"({"amount":"450","reward_type":"rwd_coin"})");
    EXPECT_EQ(answer.kind, AnswerKind::Unreadable);
    EXPECT_NE(answer.problem.find("\"amount\""), std::string::npos);
    // The record stays at its default, so a caller that overlooks the kind still finds nothing to
    // grant.
    EXPECT_EQ(answer.record.amount, 0);
}

} // namespace
} // namespace lumora::test
