// Decoding every server record from answers shaped like the server's.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/base/DecimalText.h"
#include "game/popups/core/PopupRecords.h"
#include "game/server/ServerAnswer.h"
#include "game/server/ServerSamples.h"

namespace lumora::test {
namespace {

// Decodes or reports. ASSERT cannot be used in a function that returns a value, so a failed decode
// is recorded with its error and text, and a default record is returned; the caller's checks then
// run on defaults instead of on an empty optional.
template <typename T>
T Read(const std::string& text) {
    Decoded<T> decoded = DecodeServerRecord<T>(text);
    EXPECT_TRUE(decoded) << decoded.error << "\n" << text;
    return decoded.record.value_or(T{});
}

TEST(ServerRecords, UserRecord) {
    // The adjacent raw literals join into one JSON text, so the commas at the seams belong to the
    // JSON and must stay.
    const auto user = Read<UseInfo>(
        R"({"app_id":5008,"user_id":21464,"coin":2615570,"durian":2,"score":0,"active_days":4,"next_slots_score":20,)"
        R"("draw_guide":1,"flag":136,"reg_stamp":1670844044,"goods":{"coin":3000000,"name":"Rp10","cash":"10.5",)"
        R"("symbol":"RP"},"launch_country":"BR","cash":"174.371","decimals":3,"unlock_fruit":2048,)"
        R"("debris":{"on":1,"entrance":2,"need_durian":3,"collect_durian":4,"star_entrance":5,"star_countdown":6}})");
    EXPECT_EQ(user.app_id, 5008);
    EXPECT_EQ(user.user_id, 21464);
    EXPECT_EQ(user.coin, 2615570);
    EXPECT_EQ(user.durian, 2);
    EXPECT_EQ(user.active_days, 4);
    EXPECT_EQ(user.next_slots_score, 20);
    EXPECT_EQ(user.draw_guide, 1);
    // The flag 136 is 128 + 8. Comparing the masked value with the mask itself demands that each
    // bit of the mask is set, not just some of them.
    EXPECT_EQ(user.flag & UseInfo::kFlagBit, UseInfo::kFlagBit);
    EXPECT_EQ(user.flag & UseInfo::kNewFlagBit, UseInfo::kNewFlagBit);
    EXPECT_EQ(user.reg_stamp, 1670844044);
    EXPECT_EQ(user.launch_country, "BR");
    // Money arrives and stays as text, so no binary rounding can alter 174.371 before it is shown.
    EXPECT_EQ(user.cash, "174.371");
    EXPECT_EQ(user.decimals, 3);
    EXPECT_EQ(user.unlock_fruit, 2048);
    // The nested objects are optional and must be checked before they are read through.
    ASSERT_TRUE(user.debris.has_value());
    EXPECT_EQ(user.debris->star_countdown, 6);
    ASSERT_TRUE(user.goods.has_value());
    EXPECT_EQ(user.goods->coin, 3000000);
    EXPECT_EQ(user.goods->name, "Rp10");
    EXPECT_EQ(user.goods->cash, "10.5");
    EXPECT_EQ(user.goods->symbol, "RP");
    // The balance reaches a label exactly as sent.
    EXPECT_EQ(DecimalText::ParseOrZero(user.cash).Format(CashFormatFor("English", user.decimals, true)), "174.371");
}

// A missing object leaves its optional empty and a missing text stays empty. An unknown key, here
// with an array as value, is skipped without failing the decode.
TEST(ServerRecords, AUserRecordWithoutGoodsHasNone) {
    const auto user = Read<UseInfo>(R"({"coin":0,"cash":"0","extra_key":[1,2]})");
    EXPECT_FALSE(user.goods.has_value());
    EXPECT_FALSE(user.debris.has_value());
    EXPECT_TRUE(user.launch_country.empty());
}

TEST(ServerRecords, RewardRecordOfTheServersSample) {
    const auto prem = Read<PremData>(ServerSamples::AddPremJson());
    EXPECT_EQ(prem.score, 2);
    EXPECT_EQ(prem.amount, 450);
    EXPECT_EQ(prem.random, "1");
    EXPECT_EQ(prem.reward_type, "coin");
    EXPECT_EQ(prem.interval_time, 2);
    // Cash and bonus are texts, while amount counts in whole numbers; mixing the two up would fail
    // the decode or the comparison.
    EXPECT_EQ(prem.reward_cash, "10");
    EXPECT_EQ(prem.symbol, "Rp");
    EXPECT_EQ(prem.has_next, 1);
    EXPECT_EQ(prem.double_times, 5);
    EXPECT_EQ(prem.bonus, "0.5");
    EXPECT_EQ(prem.bonus_countdown, 0);
    EXPECT_FALSE(prem.isWithdrawRebate);
}

// The mark is kept out of the JSON in both directions: an answer that contains it does not set it,
// and a record that has it set does not write it. The game has to set it on the record in memory.
TEST(ServerRecords, TheRebateMarkIsTheGamesAndNeverTakenFromAnAnswer) {
    const auto prem = Read<PremData>(R"({"amount":1,"reward_type":"rwd_coin","isWithdrawRebate":true})");
    EXPECT_FALSE(prem.isWithdrawRebate);
    // The copy gets the mark so that the encoder has a true value it could have written.
    PremData marked = prem;
    marked.isWithdrawRebate = true;
    EXPECT_EQ(EncodeServerRecord(marked).find("isWithdrawRebate"), std::string::npos);
}

TEST(ServerRecords, SlotVerdictOrderAndHistory) {
    const auto slots =
        Read<SlotsData>(R"({"id":3,"reward":"Coin","random":"a81f","amount":300,"name":"coin","goods_id":0})");
    EXPECT_EQ(slots.id, 3);
    EXPECT_EQ(slots.reward, "Coin");
    EXPECT_EQ(slots.random, "a81f");
    EXPECT_EQ(slots.amount, 300);
    EXPECT_EQ(slots.name, "coin");

    // The message holds a character beyond ASCII, which must survive decoding byte for byte
    // because the text is compared as a whole.
    const auto verdict = Read<HumanMachineData>(R"({"pass":2,"message":"tente amanhã"})");
    EXPECT_EQ(verdict.pass, HumanMachineData::kFailedForToday);
    EXPECT_EQ(verdict.message, "tente amanhã");

    // A success answer may carry the request's duration and scene; they are ignored.
    const auto order = Read<WithdrawResult>(ServerSamples::WithDrawJson());
    EXPECT_EQ(order.order_id, "W20221214-000731");
    EXPECT_EQ(order.status, 1);
    EXPECT_EQ(order.status_msg, "Pedido recebido");
    EXPECT_EQ(order.return_coin, 1200);

    const auto history = Read<WithdrawHistorydata>(ServerSamples::WithdrawListJson());
    // The size is asserted before the list is indexed; with a shorter list the next lines would
    // read past its end.
    ASSERT_EQ(history.list.size(), 2U);
    EXPECT_EQ(history.list[1].time_stamp, 1671086400);
    EXPECT_EQ(history.list[1].amount, "R$1.00");
    EXPECT_EQ(history.list[1].status, "Failed, refunded");
}

// Walks one sample from the top level down to single form fields. The catalogue holds goods, the
// payout channels under factories, and in each channel the fields the player fills in.
TEST(ServerRecords, GoodsCatalogueWithChannelsFormsAndPurse) {
    const auto data = Read<WithDrawalData>(ServerSamples::QueryGoodsJson());
    EXPECT_EQ(data.coin, 2615570);
    EXPECT_EQ(data.coin2currency, "R$17.43");
    EXPECT_EQ(data.reward_ad, 12);
    EXPECT_EQ(data.cash, "17.437");
    EXPECT_EQ(data.symbol, "R$");
    ASSERT_EQ(data.goods.size(), 3U);
    // Here enable is 0 and the remarks state the same conditions as the numbers: five active days
    // and three durians.
    const WithDrawalGoodsData& countdown = data.goods[1];
    EXPECT_EQ(countdown.id, 102);
    EXPECT_EQ(countdown.enable, 0);
    EXPECT_EQ(countdown.remarks, (std::vector<std::string>{"Ative 5 dias", "Junte 3 durians"}));
    EXPECT_EQ(countdown.durian, 3);
    EXPECT_EQ(countdown.active_days, 5);
    EXPECT_EQ(countdown.reward_ad, 20);
    EXPECT_EQ(countdown.category, "draw_countdown");
    EXPECT_EQ(countdown.countdown, 3600);
    EXPECT_EQ(countdown.pay_cash, "20.00");
    // The field disable is separate from enable, so a reader of the record cannot take one as the
    // inverse of the other without checking both.
    EXPECT_EQ(data.goods[2].disable, 1);
    EXPECT_EQ(data.goods[2].category, "draw_gift_card");

    ASSERT_TRUE(data.factories.has_value());
    ASSERT_EQ(data.factories->list.size(), 2U);
    const WithDrawalPhoneData& pix = data.factories->list[0];
    EXPECT_EQ(pix.name, "PIX");
    EXPECT_EQ(pix.min_draw_coin, 50000);
    EXPECT_EQ(pix.min_draw_cash, "0.50");
    EXPECT_EQ(pix.lt_cash_remark, "Saldo insuficiente");
    // A channel can describe its form in two ways: extra_line groups fields under a title, as here
    // with two fields under "Chave PIX", and extra is a flat list, as in the phone channel below.
    ASSERT_EQ(pix.extra_line.size(), 1U);
    EXPECT_EQ(pix.extra_line[0].title, "Chave PIX");
    ASSERT_EQ(pix.extra_line[0].list.size(), 2U);
    const WithDrawalDropDownData& keyType = pix.extra_line[0].list[0];
    EXPECT_EQ(keyType.field, "key_type");
    EXPECT_EQ(keyType.type, "select");
    // The remembered value is the key of an option, "cpf", not its label "CPF".
    EXPECT_EQ(keyType.remember, "cpf");
    // The options keep the server's order, which is the order the player sees.
    using Options = std::vector<std::pair<std::string, std::string>>;
    // A list of pairs and not a map: a sorted map would move email in front of phone.
    EXPECT_EQ(keyType.select,
              (Options{{"cpf", "CPF"}, {"phone", "Telefone"}, {"email", "E-mail"}, {"random", "Chave aleatória"}}));
    const WithDrawalPhoneData& phone = data.factories->list[1];
    ASSERT_EQ(phone.extra.size(), 1U);
    EXPECT_EQ(phone.extra[0].field, "phone");
    EXPECT_EQ(phone.extra[0].edit_hint, "+55 11 91234-5678");

    // The purse is optional like factories, so its presence is asserted first.
    ASSERT_TRUE(data.pix_purse.has_value());
    EXPECT_EQ(data.pix_purse->on, 1);
    EXPECT_EQ(data.pix_purse->purse_cash, "0.37");
    EXPECT_EQ(data.pix_purse->currency, "R$");
}

TEST(ServerRecords, ExchangeRecords) {
    const auto popup = Read<Exchangepopup>(
        R"({"goods_cate":"gift","amount":"R$5","after_progress":"60","skip_ad":1,"random":"e1"})");
    EXPECT_EQ(popup.goods_cate, "gift");
    EXPECT_EQ(popup.after_progress, "60");
    EXPECT_EQ(popup.skip_ad, 1);
    const auto goods = Read<ExchangeGoods>(
        R"({"list":[{"goods_name":"R$5","total_num":10,"curr_num":"4","progress0000":"4000"}]})");
    ASSERT_EQ(goods.list.size(), 1U);
    EXPECT_EQ(goods.list[0].total_num, 10);
    EXPECT_EQ(goods.list[0].progress0000, "4000");
    // The reached values and the needed ones are separate fields, here 2 of 5 durians and 3 of 7
    // active days, so a swapped pair would show.
    const auto tag = Read<ExchangeTagGoods>(
        R"({"durian":2,"active_day":3,"balance":7,"need_durian":5,"need_active_day":7,"remark":"r","enable":1,)"
        R"("amount":"R$10","progress":"40","random":"t"})");
    EXPECT_EQ(tag.need_durian, 5);
    EXPECT_EQ(tag.need_active_day, 7);
    EXPECT_EQ(tag.remark, "r");
    EXPECT_EQ(tag.random, "t");
}

// A new record must be empty in each field, since a popup may read it before anything was filled
// in.
TEST(PopupRecords, StartEmptyAndNeverPassForEachOther) {
    const UnluckFruit_VideoPopUpShowData unlock;
    EXPECT_TRUE(unlock.video_position.empty());
    EXPECT_TRUE(unlock.random.empty());
    EXPECT_FALSE(unlock.collect);
    EXPECT_FALSE(unlock.jsonData.has_value());
    EXPECT_EQ(unlock.fruitType, One_1);
    // A popup given a record of the other class treats it as none.
    const PopData& given = unlock;
    // Casting the pointer gives null on a mismatch, where casting a reference would throw. The two
    // classes must stay siblings under PopData: if one derived from the other, this cast would
    // succeed.
    EXPECT_EQ(dynamic_cast<const VideoPopUpShowData*>(&given), nullptr);
    EXPECT_NE(dynamic_cast<const UnluckFruit_VideoPopUpShowData*>(&given), nullptr);
}

// Encoding then decoding gives the same record, so simulated answers read as the server's do.
template <typename T>
void ExpectRoundTrip(const std::string& text) {
    // The first encoding is the reference, not the input, because the input may have other
    // spacing, key order or left-out fields. A key dropped by the decoder would be missing both
    // times and still compare equal, so the field checks above remain necessary.
    const std::string once = EncodeServerRecord(Read<T>(text));
    EXPECT_EQ(EncodeServerRecord(Read<T>(once)), once);
}

TEST(ServerRecords, EveryRecordRoundTrips) {
    ExpectRoundTrip<UseInfo>(ServerSamples::UserInfoJson());
    ExpectRoundTrip<PremData>(ServerSamples::AddPremJson());
    ExpectRoundTrip<WithDrawalData>(ServerSamples::QueryGoodsJson());
    ExpectRoundTrip<WithdrawResult>(ServerSamples::WithDrawJson());
    ExpectRoundTrip<WithdrawHistorydata>(ServerSamples::WithdrawListJson());
    ExpectRoundTrip<SlotsData>(R"({"id":1,"reward":"Gift","random":"r","amount":2,"name":"n","goods_id":3})");
    ExpectRoundTrip<HumanMachineData>(R"({"pass":1,"message":"ok"})");
    // In this record exception_data is an object with a message and a code, unlike the refusal
    // with a plain number.
    ExpectRoundTrip<ErrorException>(R"({"exception_data":{"message":"m","code":7},"query_duration":9})");
    // Most fields are left out on purpose: the defaults they get must encode and decode to
    // themselves.
    ExpectRoundTrip<ExchangeTagGoods>(R"({"durian":1,"amount":"R$1"})");
}

} // namespace
} // namespace lumora::test
