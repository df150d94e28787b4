/*
 * Holds plain data for the exchange answers, with a macro line after each struct that names the
 * fields to be read. ExchangeGoods wraps a list of ExchangeGoodsList entries; the other two stand
 * alone.
 */
#pragma once
// Records of the fragment-exchange screens. No answer handler fills them yet;
// they read like every other server record.
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace lumora {

struct Exchangepopup {
    std::string goods_cate;
    std::string amount;
    std::string after_progress;
    int skip_ad = 0;
    std::string random;
};
LUMORA_JSON_RECORD(Exchangepopup, goods_cate, amount, after_progress, skip_ad, random)

struct ExchangeGoodsList {
    std::string goods_name;
    int total_num = 0;
    std::string curr_num;
    std::string progress0000;
};
LUMORA_JSON_RECORD(ExchangeGoodsList, goods_name, total_num, curr_num, progress0000)

struct ExchangeGoods {
    std::vector<ExchangeGoodsList> list;
};
LUMORA_JSON_RECORD(ExchangeGoods, list)

struct ExchangeTagGoods {
    int durian = 0;
    int active_day = 0;
    int balance = 0;
    int need_durian = 0;
    int need_active_day = 0;
    std::string remark;
    int enable = 0;
    std::string amount;
    std::string progress;
    std::string random;
};
// A field missing from this list would keep its default after decoding. DecodeServerRecord has no
// range checks for this type, so users of the numbers must expect negative ones.
LUMORA_JSON_RECORD(ExchangeTagGoods, durian, active_day, balance, need_durian, need_active_day, remark, enable,
                   amount, progress, random)

} // namespace lumora
