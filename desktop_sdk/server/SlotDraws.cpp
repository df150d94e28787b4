/*
 * Draws one symbol by weight and turns it into a win that the client can claim later. QuerySlots
 * checks the push type, calls DrawSymbol, prices the symbol from the settings and has IssueToken
 * put the win behind a token. Nothing is credited to the account here: the reply carries the token
 * and the amount for display. Both a rejected request and a closed slot return before the account
 * is loaded.
 */
#include "desktop_sdk/server/SlotDraws.h"

#include "desktop_sdk/server/Account.h"
#include "desktop_sdk/server/Money.h"
#include "desktop_sdk/server/RewardTokens.h"
#include "desktop_sdk/server/ServerRandom.h"
#include "desktop_sdk/server/ServerSettings.h"

namespace lumora::desktop {

std::string DrawSymbol(const RequestContext& context) {
    std::uint64_t total = 0;
    for (const auto& [symbol, weight] : context.settings.slotWeights) total += static_cast<std::uint64_t>(weight);
    if (total == 0) return {};
    // The map iterates in name order, so the default weights form the ranges rwd_coin 0-54,
    // rwd_durian 55-84, rwd_seven 85-89 and rwd_withdraw 90-99. A pick of 60 fails against 55,
    // becomes 5, and 5 < 30 selects rwd_durian.
    std::uint64_t pick = context.random.Below(total);
    for (const auto& [symbol, weight] : context.settings.slotWeights) {
        if (pick < static_cast<std::uint64_t>(weight)) return symbol;
        pick -= static_cast<std::uint64_t>(weight);
    }
    return {};
}

Reply QuerySlots(const RequestContext& context, RequestArgs& args) {
    const std::string pushType = args.Text("pushType");
    if (!args.Problem().empty()) return Refuse(kCodeBadRequest, "The request could not be read.", context.scene);
    if (pushType != "slots" && pushType != "pushslots") {
        return Refuse(kCodeBadRequest, "This slot is not offered.", context.scene);
    }
    const std::string symbol = DrawSymbol(context);
    if (symbol.empty()) return Refuse(kCodeRefused, "The lucky slot is closed for now.", context.scene);

    const ServerSettings& s = context.settings;
    Account account = LoadAccount(context);
    const bool cash = symbol == "rwd_withdraw";
    // The unit depends on the symbol: mills for rwd_withdraw (100 is 0.10), otherwise coins or
    // durians. A weighted symbol other than rwd_withdraw needs an entry in slotAmounts, because
    // at() throws without one.
    const std::int64_t amount = cash ? s.slotWithdrawMills : s.slotAmounts.at(symbol);
    const std::string name = cash ? s.symbol + FormatMoney(amount, static_cast<int>(s.decimals))
                             : symbol == "rwd_durian" ? "durian"
                                                      : "coin";
    const std::string token = IssueToken(context, account, {"", kTokenSlot, "luck_slots", amount, symbol, 0, false});
    // Saved after IssueToken, which is handed the account, so that a change made to it there is
    // kept.
    SaveAccount(context, account);
    return {{{"id", account.serial}, {"reward", symbol}, {"random", token}, {"amount", amount}, {"name", name},
             {"goods_id", 0}}};
}

} // namespace lumora::desktop
