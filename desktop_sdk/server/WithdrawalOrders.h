#pragma once
// Withdrawal orders: a payout of coin goods through a channel, a gift card,
// a deposit of goods into the PIX purse and the purse's take-out, and their
// history. A refused withdrawal is still a result: status 0 and a
// `status_msg` that says why; nothing of the account changes.
#include <nlohmann/json.hpp>

#include "desktop_sdk/server/RequestArgs.h"
#include "desktop_sdk/server/ServerAnswers.h"

namespace lumora::desktop {

inline constexpr int kOrderRefused = 0;
inline constexpr int kOrderAccepted = 1;

// withDraw (goodsId, fullName, drawAccount, factory, extra, category, scene).
[[nodiscard]] Reply Withdraw(const RequestContext& context, RequestArgs& args);
// queryWithdrawList: the orders, newest first.
[[nodiscard]] Reply WithdrawHistory(const RequestContext& context);
// Every order with its account fields masked, oldest first.
[[nodiscard]] nlohmann::json MaskedOrders(const RequestContext& context);

} // namespace lumora::desktop
