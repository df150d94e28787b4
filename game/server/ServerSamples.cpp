/*
 * Holds fixed JSON answers whose keys are the field names of the server records, so they can go
 * through the same decoding as a server text. Adjacent raw literals are joined with nothing
 * between them, so a comma at a line break has to stand inside one of the two pieces. The
 * functions read no other object, which lets ServerRebackTool initialise its static texts from
 * them before main in any order.
 */
#include "game/server/ServerSamples.h"

namespace lumora::ServerSamples {

// amount and reward_type are required keys of PremData; without either one the sample does not
// decode and the simulated reward popups stay closed.
std::string AddPremJson() {
    return R"({"coin":0,"durian":0,"score":2,"amount":450,"random":"1","reward_type":"coin","interval_time":2,)"
           R"("reward_cash":"10","symbol":"Rp","has_next":1,"double_times":5,"bonus":"0.5","bonus_countdown":0})";
}

// flag 10 is 8 + 2: the kNewFlagBit is set, the kFlagBit (128) is not, and the whole value just
// reaches kNewPlayerMaxFlag. The balance is 384430 coins short of the 3000000 that the next goods
// needs.
std::string UserInfoJson() {
    return R"({"app_id":5008,"user_id":21464,"coin":2615570,"durian":2,"score":0,"active_days":3,)"
           R"("next_slots_score":20,"draw_guide":1,"flag":10,"reg_stamp":1670844044,)"
           R"("goods":{"coin":3000000,"name":"R$20","cash":"20.00","symbol":"R$"},"launch_country":"BR",)"
           R"("cash":"174.371","decimals":3,"unlock_fruit":64,"debris":{"on":0,"entrance":0,"need_durian":0,)"
           R"("collect_durian":0,"star_entrance":0,"star_countdown":0}})";
}

// Goods 101 is claimable; 102 is short on each count (384430 coins, 1 durian, 2 days, 8 ads) and
// has a countdown; 201 is disabled. Each goods needs its id, or the whole catalogue fails to
// decode. For the key type, remember holds the option key "cpf", not its label. The purse's
// progress agrees with its amounts: 0.37 of 1.00 is 37.
std::string QueryGoodsJson() {
    return R"({"coin":2615570,"durian":2,"active_days":3,"coin2currency":"R$17.43","reward_ad":12,)"
           R"("cash":"17.437","symbol":"R$","goods":[)"
           R"({"id":101,"name":"R$0.50","enable":1,"disable":0,"remarks":["Saque instantâneo"],"coin":50000,)"
           R"("durian":0,"active_days":0,"reward_ad":0,"category":"draw_cash","countdown":0,"pay_cash":"0.50"},)"
           R"({"id":102,"name":"R$20","enable":0,"disable":0,"remarks":["Ative 5 dias","Junte 3 durians"],)"
           R"("coin":3000000,"durian":3,"active_days":5,"reward_ad":20,"category":"draw_countdown",)"
           R"("countdown":3600,"pay_cash":"20.00"},)"
           R"({"id":201,"name":"Cartão R$50","enable":0,"disable":1,"remarks":[],"coin":7500000,"durian":0,)"
           R"("active_days":10,"reward_ad":0,"category":"draw_gift_card","countdown":0,"pay_cash":"50.00"}],)"
           R"("factories":{"icon":"https://cdn.example.invalid/pay.png","list":[)"
           R"({"name":"PIX","icon":"pix","full_name":"","draw_account":"","extra":[],"extra_line":[)"
           R"({"title":"Chave PIX","list":[{"field":"key_type","type":"select",)"
           R"("select":{"cpf":"CPF","phone":"Telefone","email":"E-mail","random":"Chave aleatória"},)"
           R"("edit_hint":"Tipo de chave","remember":"cpf"},)"
           R"({"field":"pix_key","type":"text","select":{},"edit_hint":"Digite sua chave","remember":""}]}],)"
           R"("min_draw_coin":50000,"min_draw_cash":"0.50","lt_coin_remark":"Moedas insuficientes",)"
           R"("lt_cash_remark":"Saldo insuficiente"},)"
           R"({"name":"Recarga","icon":"phone","full_name":"","draw_account":"",)"
           R"("extra":[{"title":"Telefone","edit_hint":"+55 11 91234-5678","field":"phone","remember":""}],)"
           R"("extra_line":[],"min_draw_coin":100000,"min_draw_cash":"1.00","lt_coin_remark":"Moedas insuficientes",)"
           R"("lt_cash_remark":"Saldo insuficiente"}]},)"
           R"("pix_purse":{"on":1,"min_draw_cash":"1.00","purse_cash":"0.37","progress":"37","currency":"R$"}})";
}

// The two entries lie 86400 seconds, one day, apart, with the older one first. The list key is
// required even when there is no history.
std::string WithdrawListJson() {
    return R"({"list":[{"time_stamp":1671000000,"amount":"R$0.50","status":"Success"},)"
           R"({"time_stamp":1671086400,"amount":"R$1.00","status":"Failed, refunded"}]})";
}

// query_duration and sceneParams are no fields of WithdrawResult, so decoding into that record
// ignores them; status is the key it cannot do without.
std::string WithDrawJson() {
    return R"({"order_id":"W20221214-000731","status":1,"status_msg":"Pedido recebido","return_coin":1200,)"
           R"("query_duration":182,"sceneParams":"withDraw_IsPix_WithdrawalPhone"})";
}

} // namespace lumora::ServerSamples
