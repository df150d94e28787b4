#pragma once
// Withdrawal answers: the goods catalogue ("queryGoods_Finish"), an order
// ("withDraw_Finish") and the history ("withDrawList_Finish").
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace lumora {

// One withdrawal goods.
struct WithDrawalGoodsData {
    int id = 0; // sent back with withDraw
    std::string name;
    int enable = 0;  // 1: claimable now
    int disable = 0; // 1: shown as unavailable until tomorrow
    std::vector<std::string> remarks; // condition lines
    int coin = 0;
    int durian = 0;
    int active_days = 0;
    int reward_ad = 0;
    std::string category; // "draw_cash", "draw_gift_card" or "draw_countdown"
    int countdown = 0;    // seconds until claimable
    std::string pay_cash; // money paid out, decimal text
};
LUMORA_JSON_RECORD(WithDrawalGoodsData, id, name, enable, disable, remarks, coin, durian, active_days, reward_ad,
                   category, countdown, pay_cash)
LUMORA_JSON_REQUIRED(WithDrawalGoodsData, "id")

// One input field of a flat form.
struct WithDrawalTagData {
    std::string title;
    std::string edit_hint;
    std::string field;
    std::string remember;
};
LUMORA_JSON_RECORD(WithDrawalTagData, title, edit_hint, field, remember)

// One input of a form row.
struct WithDrawalDropDownData {
    std::string field; // key under which the entry is sent
    std::string type;  // "text" or "select"
    // Option key → label, in the order the server lists them.
    std::vector<std::pair<std::string, std::string>> select;
    std::string edit_hint;
    std::string remember; // the value entered last time
};
LUMORA_JSON_RECORD(WithDrawalDropDownData, field, type, select, edit_hint, remember)

struct WithDrawalTagLineData {
    std::string title;
    std::vector<WithDrawalDropDownData> list;
};
LUMORA_JSON_RECORD(WithDrawalTagLineData, title, list)

// One payout channel.
struct WithDrawalPhoneData {
    std::string name;
    std::string icon;
    std::string full_name;
    std::string draw_account;
    std::vector<WithDrawalTagData> extra;
    std::vector<WithDrawalTagLineData> extra_line; // the form rows
    int min_draw_coin = 0;
    std::string min_draw_cash; // smallest money amount the channel pays, decimal text
    std::string lt_coin_remark;
    std::string lt_cash_remark;
};
LUMORA_JSON_RECORD(WithDrawalPhoneData, name, icon, full_name, draw_account, extra, extra_line, min_draw_coin,
                   min_draw_cash, lt_coin_remark, lt_cash_remark)

struct WithDrawalfactoriesData {
    std::string icon;
    std::vector<WithDrawalPhoneData> list;
};
LUMORA_JSON_RECORD(WithDrawalfactoriesData, icon, list)

struct WithDrawalPixPurseData {
    int on = 0; // non-zero: the purse is offered
    std::string min_draw_cash;
    std::string purse_cash;
    std::string progress;
    std::string currency;
};
LUMORA_JSON_RECORD(WithDrawalPixPurseData, on, min_draw_cash, purse_cash, progress, currency)

struct WithDrawalData {
    int coin = 0;
    int durian = 0;
    int active_days = 0;
    std::string coin2currency; // the coin balance as money with its symbol, such as "R$1.95"
    int reward_ad = 0;
    std::string cash;
    std::string symbol;
    std::vector<WithDrawalGoodsData> goods; // in display order
    std::optional<WithDrawalfactoriesData> factories;
    std::optional<WithDrawalPixPurseData> pix_purse;
};
LUMORA_JSON_RECORD(WithDrawalData, coin, durian, active_days, coin2currency, reward_ad, cash, symbol, goods,
                   factories, pix_purse)
LUMORA_JSON_REQUIRED(WithDrawalData, "goods")

struct WithdrawResult {
    std::string order_id;
    int status = 0;
    std::string status_msg; // shown to the user
    int return_coin = 0;    // coins returned as a withdrawal rebate
};
LUMORA_JSON_RECORD(WithdrawResult, order_id, status, status_msg, return_coin)
LUMORA_JSON_REQUIRED(WithdrawResult, "status")

struct WithdrawHistorydatalist {
    std::int64_t time_stamp = 0; // Unix seconds
    std::string amount;          // with its symbol, such as "Rp5"
    std::string status;          // shown as is
};
LUMORA_JSON_RECORD(WithdrawHistorydatalist, time_stamp, amount, status)

struct WithdrawHistorydata {
    std::vector<WithdrawHistorydatalist> list;
};
LUMORA_JSON_RECORD(WithdrawHistorydata, list)
LUMORA_JSON_REQUIRED(WithdrawHistorydata, "list")

} // namespace lumora
