/*
 * Turns a withdrawal request into a stored order: Withdraw reads the arguments, loads the account
 * and hands it by category to PayOut, DepositToPurse or TakeOutPurse. Those three run their
 * refusals first, then change the loaded account, insert the order row and save the account last,
 * so a refusal returns before any of these writes. Money is counted in mills, thousandths of a
 * currency unit. The listing functions read the same orders table back and work out the shown
 * status from the current time.
 */
#include "desktop_sdk/server/WithdrawalOrders.h"

#include <cstdio>

#include "desktop_sdk/server/Account.h"
#include "desktop_sdk/server/GoodsCatalogue.h"
#include "desktop_sdk/server/Masking.h"
#include "desktop_sdk/server/Money.h"
#include "desktop_sdk/server/PayoutChannels.h"
#include "desktop_sdk/server/ServerDatabase.h"
#include "desktop_sdk/server/ServerSettings.h"
#include "engine/core/Log.h"

namespace lumora::desktop {
namespace {

// Counted in bytes by std::string::size, so an accented UTF-8 letter uses two or more: 128 bytes
// still pass, 129 are refused.
constexpr std::size_t kMaxGiftAccount = 128;

Reply Refused(const std::string& message) {
    return {{{"order_id", ""}, {"status", kOrderRefused}, {"status_msg", message}, {"return_coin", 0}}, false};
}

std::string Cash(const RequestContext& context, const std::int64_t mills) {
    return context.settings.symbol + FormatMoney(mills, static_cast<int>(context.settings.decimals));
}

std::string Clock(const std::int64_t seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

// Why the account cannot claim the goods now, or "".
std::string ClaimProblem(const RequestContext& context, const GoodsSpec& goods, const Account& account) {
    // The tests run in a fixed order and the first that fails gives the message. The amount named
    // is the gap: goods of 10000 coins against a balance of 7500 answer 2500 more coins, and
    // holding exactly the price passes.
    const GoodsState state = StateOf(context, goods, account);
    if (account.coin < goods.coin) return "You need " + std::to_string(goods.coin - account.coin) + " more coins.";
    if (account.durian < goods.durian) {
        return "You need " + std::to_string(goods.durian - account.durian) + " more durians.";
    }
    if (account.activeDays < goods.activeDays) {
        return "Play on " + std::to_string(goods.activeDays - account.activeDays) + " more days to claim this.";
    }
    if (account.rewardAd < goods.rewardAd) {
        return "Watch " + std::to_string(goods.rewardAd - account.rewardAd) + " more reward videos to claim this.";
    }
    if (state.claimedToday) return "You already claimed this today. Come back tomorrow.";
    if (state.countdown > 0) return "This opens in " + Clock(state.countdown) + ".";
    return {};
}

std::string FormText(const FormCheck& form) {
    nlohmann::json fields = nlohmann::json::object();
    for (const auto& [field, value] : form.fields) fields[field] = value;
    return fields.dump();
}

struct NewOrder {
    const GoodsSpec* goods = nullptr;
    std::string category;
    std::string factory;
    std::int64_t mills = 0;
    std::string status;
    std::string drawAccount; // as given: the payout needs it
    std::string extra;       // as given, the checked fields
};

// Writes the row and returns its id, but leaves the account unsaved: the caller must still call
// SaveAccount. The row keeps the draw account and the form in full, while the log line gets them
// masked.
std::string Insert(const RequestContext& context, Account& account, const NewOrder& order) {
    // Serial 42 becomes WD00000042. The width pads and never cuts, so longer serials stay whole,
    // and 24 bytes hold the prefix with the longest 64-bit number.
    char id[24];
    std::snprintf(id, sizeof id, "WD%08lld", static_cast<long long>(NextSerial(account)));
    context.db
        .Query("INSERT INTO orders (order_id, goods_id, category, factory, amount_mills, time_stamp, status,"
               " draw_account, extra) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)")
        .Bind(1, std::string_view(id))
        .Bind(2, order.goods != nullptr ? order.goods->id : 0)
        .Bind(3, order.category)
        .Bind(4, order.factory)
        .Bind(5, order.mills)
        .Bind(6, context.now)
        .Bind(7, order.status)
        .Bind(8, order.drawAccount)
        .Bind(9, order.extra)
        .Run();
    // Gift cards and deposits have no form text, and an empty string is not JSON, hence the {}.
    // Parsing without exceptions matters here, because the row is already written and a throw
    // would skip the caller's SaveAccount.
    const nlohmann::json extra = nlohmann::json::parse(order.extra.empty() ? "{}" : order.extra, nullptr, false);
    Log::Info(std::string("reward server: order ") + id + " " + order.category + " " + Cash(context, order.mills) +
              " via " + order.factory + " account " + MaskAccount(order.drawAccount) + " " +
              MaskForm(extra).dump());
    return id;
}

Reply Accepted(const std::string& orderId, const std::string& message, const std::int64_t returnCoin) {
    return {{{"order_id", orderId}, {"status", kOrderAccepted}, {"status_msg", message}, {"return_coin", returnCoin}}};
}

// A payout of coin goods through a channel, or of a gift card.
Reply PayOut(const RequestContext& context, Account& account, const GoodsSpec& goods, const std::string& factory,
             const std::string& drawAccount, const std::string& extra) {
    // The stored status is the final one; ShownStatus puts the pending text in its place until the
    // payout time has passed.
    NewOrder order{&goods, "withdraw", factory, goods.payMills, context.settings.withdrawStatus, "", ""};
    FormCheck form;
    if (IsGiftCard(goods)) {
        if (factory != kChannelGiftCard) return Refused("Gift cards are sent to an account: type it in.");
        // Only spaces and tabs count as nothing typed. The account is stored as typed, outer
        // spaces included.
        const auto first = drawAccount.find_first_not_of(" \t");
        if (first == std::string::npos) return Refused("Please type the account for your gift card.");
        if (drawAccount.size() > kMaxGiftAccount) return Refused("This account is too long.");
        order.drawAccount = drawAccount;
    } else {
        if (!IsChannel(factory)) return Refused("This payout channel is not offered.");
        form = CheckForm(context, factory, extra);
        if (!form.problem.empty()) return Refused(form.problem);
        if (goods.payMills < ChannelMinimum(context, factory)) {
            return Refused(ChannelBelowMinimumRemark(context, factory));
        }
        order.extra = FormText(form);
    }
    // The last refusal. Past this point coin and durian cover the price, so the subtractions
    // cannot go below zero.
    if (const std::string problem = ClaimProblem(context, goods, account); !problem.empty()) return Refused(problem);
    account.coin -= goods.coin;
    account.durian -= goods.durian;
    account.drawGuide = 0;
    RecordClaim(context, goods);
    const std::string id = Insert(context, account, order);
    RememberForm(context, factory, form);
    const std::int64_t rebate = context.settings.withdrawReturnCoin;
    // The rebate row refers to the order id, so it follows Insert. A setting of 0 writes no row,
    // and the coins are not added to the account here.
    if (rebate > 0) {
        context.db.Query("INSERT INTO order_rebates (order_id, goods_id, coins) VALUES (?1, ?2, ?3)")
            .Bind(1, id)
            .Bind(2, goods.id)
            .Bind(3, rebate)
            .Run();
    }
    // Insert draws its serial from this same account object, so the save comes after it and
    // carries any change it made.
    SaveAccount(context, account);
    return Accepted(id, "Your withdrawal of " + Cash(context, goods.payMills) + " is on its way.", rebate);
}

Reply DepositToPurse(const RequestContext& context, Account& account, const GoodsSpec& goods, const std::string& extra) {
    if (IsGiftCard(goods)) return Refused("Gift cards cannot go into the PIX purse.");
    // A deposit from the payout form carries its PIX key: the take-out from the
    // withdrawal screen, which has no form, pays to it.
    FormCheck form;
    if (!extra.empty()) {
        form = CheckForm(context, kChannelPix, extra);
        if (!form.problem.empty()) return Refused(form.problem);
    }
    if (const std::string problem = ClaimProblem(context, goods, account); !problem.empty()) return Refused(problem);
    // Tested before anything changes; a sum of exactly kMaxMills is still allowed.
    if (account.purseMills + goods.payMills > kMaxMills) return Refused("Your PIX purse is full: take it out first.");
    account.coin -= goods.coin;
    account.purseMills += goods.payMills;
    RecordClaim(context, goods);
    const std::string id =
        Insert(context, account, {&goods, "draw2purse", kChannelPix, goods.payMills, "Deposited", "", ""});
    // Without this test a deposit made with no form would hand on an empty, unchecked one as the
    // form used last.
    if (!extra.empty()) RememberForm(context, kChannelPix, form);
    SaveAccount(context, account);
    return Accepted(id, Cash(context, goods.payMills) + " went into your PIX purse.", 0);
}

Reply TakeOutPurse(const RequestContext& context, Account& account, const std::string& extra) {
    const std::int64_t minimum = context.settings.pixPurseMinMills;
    // The test against zero is needed because the minimum may be set to 0, and an empty purse
    // would then place an order for nothing. With the default of 5000 mills, 4990 are refused and
    // 5000 pass.
    if (account.purseMills <= 0 || account.purseMills < minimum) {
        return Refused("Your PIX purse can be taken out from " + Cash(context, minimum) + ".");
    }
    // Opened from the withdrawal screen there is no form: the PIX key used last pays.
    const FormCheck form = CheckForm(context, kChannelPix, extra.empty() ? RememberedForm(context, kChannelPix) : extra);
    // A remembered form goes through the same check as a fresh one, so one that no longer passes
    // is refused while the purse is still full.
    if (!form.problem.empty()) return Refused(form.problem);
    // The whole balance leaves at once; it is copied first because the order and the message need
    // it after the purse is emptied.
    const std::int64_t paid = account.purseMills;
    account.purseMills = 0;
    const std::string id = Insert(
        context, account, {nullptr, "purse2draw", kChannelPix, paid, context.settings.withdrawStatus, "", FormText(form)});
    RememberForm(context, kChannelPix, form);
    SaveAccount(context, account);
    return Accepted(id, "Your PIX purse of " + Cash(context, paid) + " is on its way.", 0);
}

} // namespace

Reply Withdraw(const RequestContext& context, RequestArgs& args) {
    const std::int64_t goodsId = args.Int("goodsId");
    (void)args.Text("fullName");
    const std::string drawAccount = args.Text("drawAccount");
    const std::string factory = args.Text("factory");
    const std::string extra = args.Text("extra");
    const std::string category = args.Text("category");
    // Asked once after the arguments are read, so one test covers them. Only this case answers
    // with an error code; the refusals after it are order results with status 0.
    if (!args.Problem().empty()) return Refuse(kCodeBadRequest, "The request could not be read.", context.scene);

    Account account = LoadAccount(context);
    // Taken before the goods lookup: the purse holds money from earlier deposits, so the request's
    // goodsId plays no part.
    if (category == "purse2draw") return TakeOutPurse(context, account, extra);
    const GoodsSpec* const goods = FindGoods(context.settings, goodsId);
    if (goods == nullptr) return Refused("This reward is no longer offered.");
    if (category == "withdraw") return PayOut(context, account, *goods, factory, drawAccount, extra);
    if (category == "draw2purse") {
        if (factory != kChannelPix) return Refused("This payout channel is not offered.");
        return DepositToPurse(context, account, *goods, extra);
    }
    return Refused("This kind of withdrawal is not offered.");
}

// A payout reads as pending until its settable time has passed, then as paid.
std::string ShownStatus(const RequestContext& context, const std::int64_t placedAt, const std::string& stored) {
    // Worked out on each read, with nothing rewritten in the table: with 60 seconds set, an order
    // placed at 1000 is pending at 1059 and shows its stored text from 1060. Changing the setting
    // therefore changes how older orders read too.
    return context.now < placedAt + context.settings.withdrawPaidAfter ? context.settings.withdrawPendingStatus : stored;
}

Reply WithdrawHistory(const RequestContext& context) {
    (void)LoadAccount(context);
    Statement select = context.db.Query("SELECT time_stamp, amount_mills, status FROM orders ORDER BY seq DESC");
    nlohmann::json list = nlohmann::json::array();
    while (select.Step()) {
        list.push_back({{"time_stamp", select.Int(0)},
                        {"amount", Cash(context, select.Int(1))},
                        {"status", ShownStatus(context, select.Int(0), select.Text(2))}});
    }
    return {{{"list", list}}};
}

nlohmann::json MaskedOrders(const RequestContext& context) {
    // Columns are read back by position, 0 to 8, so a change to this list must be matched in the
    // calls below. Amounts stay in mills here, unlike in the history.
    Statement select = context.db.Query(
        "SELECT order_id, goods_id, category, factory, amount_mills, time_stamp, status, draw_account, extra"
        " FROM orders ORDER BY seq");
    nlohmann::json orders = nlohmann::json::array();
    while (select.Step()) {
        const std::string extra = select.Text(8);
        orders.push_back({{"order_id", select.Text(0)},
                          {"goods_id", select.Int(1)},
                          {"category", select.Text(2)},
                          {"factory", select.Text(3)},
                          {"amount_mills", select.Int(4)},
                          {"time_stamp", select.Int(5)},
                          {"status", ShownStatus(context, select.Int(5), select.Text(6))},
                          {"draw_account", MaskAccount(select.Text(7))},
                          {"extra", MaskForm(nlohmann::json::parse(extra.empty() ? "{}" : extra, nullptr, false))}});
    }
    return orders;
}

} // namespace lumora::desktop
