#pragma once
// The withdrawal goods: coin goods, countdown goods and gift cards, what each
// needs, whether the account may claim it now, and the goods answer of
// "queryGoods_Finish" with its channels and PIX purse.
#include <cstdint>

#include <nlohmann/json.hpp>

#include "desktop_sdk/server/Account.h"
#include "desktop_sdk/server/ServerSettings.h"

namespace lumora::desktop {

struct GoodsState {
    bool requirementsMet = false;
    bool claimedToday = false; // one claim per goods a day
    std::int64_t countdown = 0; // seconds until claimable
    [[nodiscard]] bool Enabled() const { return requirementsMet && !claimedToday && countdown == 0; }
};

[[nodiscard]] const GoodsSpec* FindGoods(const ServerSettings& settings, std::int64_t id);
// The first coin goods (catalogue order) the account cannot afford yet, else
// the last coin goods; nullptr without coin goods.
[[nodiscard]] const GoodsSpec* NextGoods(const ServerSettings& settings, const Account& account);
[[nodiscard]] bool IsGiftCard(const GoodsSpec& goods);
[[nodiscard]] GoodsState StateOf(const RequestContext& context, const GoodsSpec& goods, const Account& account);
// Marks the goods claimed now.
void RecordClaim(const RequestContext& context, const GoodsSpec& goods);

[[nodiscard]] nlohmann::json GoodsAnswer(const RequestContext& context, const Account& account);

} // namespace lumora::desktop
