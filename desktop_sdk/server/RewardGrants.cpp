/*
 * Answers a coinReward request by turning an event id, or a token from an earlier answer, into a
 * grant. CoinReward checks the request, lets a RewardRequest work out the grant, applies it to its
 * copy of the account, and may issue a doubling token whose text the game sends back as `random`.
 * RewardRequest already alters that copy and the database while deciding, so a refusal is only
 * complete once the surrounding transaction is rolled back. The account is saved after all balance
 * checks have passed.
 */
#include "desktop_sdk/server/RewardGrants.h"

#include <algorithm>
#include <optional>

#include "desktop_sdk/server/Account.h"
#include "desktop_sdk/server/EventGrants.h"
#include "desktop_sdk/server/Money.h"
#include "desktop_sdk/server/RewardTokens.h"
#include "desktop_sdk/server/ServerDatabase.h"
#include "desktop_sdk/server/ServerSettings.h"

namespace lumora::desktop {
namespace {

constexpr std::int64_t kLadderTop = 2048;

// What one request grants, before it is applied.
struct Grant {
    std::int64_t coins = 0;
    std::int64_t durians = 0;
    std::int64_t cashMills = 0;
    std::string rewardType = "rwd_coin";
    bool mayDouble = false;
    std::int64_t doublesLeft = 0; // for a doubling offer
};

// Accepts the powers of two from 2 to 2048; 0, 1 and values between the steps, such as 3, are not
// on the ladder.
bool OnLadder(const std::int64_t value) {
    for (std::int64_t step = 2; step <= kLadderTop; step *= 2) {
        if (value == step) return true;
    }
    return false;
}

// Using the budget up exactly is allowed: 600 spent plus 200 coins fits a budget of 800, 201 coins
// do not. A reward of zero coins gets no doubling.
bool DoublingFits(const RequestContext& context, const Account& account, const std::int64_t coins) {
    return coins > 0 && account.doubleSpent + coins <= context.settings.doubleBudgetPerDay;
}

// Serves one request: call either WithToken or ByEvent, once, and read Code and Message only after
// it returned nothing. It keeps references, so the context and the account must outlive it, and
// the account may already be changed when a call fails.
class RewardRequest {
public:
    RewardRequest(const RequestContext& context, Account& account, std::string eventId, std::int64_t amount,
                  std::int64_t extraId)
        : m_Context(context), m_Account(account), m_EventId(std::move(eventId)), m_Amount(amount), m_ExtraId(extraId) {}

    // The grant, or a refusal in refusal.
    std::optional<Grant> WithToken(const std::string& random) {
        const std::optional<RewardToken> token = FindToken(m_Context, random);
        // The token's kind has to match the event it is claimed under; a slot token sent with
        // incentive_ad gets the same answer as an unknown token.
        const bool fits = token && ((token->kind == kTokenDouble && m_EventId == "incentive_ad") ||
                                    (token->kind == kTokenSlot && m_EventId == "luck_slots"));
        if (!fits) return Fail(kCodeUnknown, "This reward is not known.");
        if (token->used) return Fail(kCodeRefused, "This reward was already collected.");
        // Marked before the budget test below, so a refusal there keeps the token usable only
        // because the mark is rolled back with the transaction.
        MarkTokenUsed(m_Context, random);
        Grant grant;
        if (token->kind == kTokenDouble) {
            if (!DoublingFits(m_Context, m_Account, token->amount)) {
                return Fail(kCodeRefused, "No more doubling today. Come back tomorrow.");
            }
            // The token's amount is the first reward's coins and does not grow: each doubling pays
            // that amount again and charges it to the day's budget. A token with 1 doubling left
            // leaves 0, which ends the chain.
            m_Account.doubleSpent += token->amount;
            ++m_Account.rewardAd;
            grant.coins = token->amount;
            grant.doublesLeft = token->doublesLeft - 1;
            grant.mayDouble = grant.doublesLeft > 0;
            return grant;
        }
        // The unit of the token's amount depends on its reward: mills for rwd_withdraw, durians
        // for rwd_durian, coins otherwise.
        if (token->reward == "rwd_withdraw") {
            grant.cashMills = token->amount;
            grant.rewardType = "rwd_withdraw";
        } else if (token->reward == "rwd_durian") {
            grant.durians = token->amount;
            grant.rewardType = "rwd_durian";
        } else {
            grant.coins = token->amount;
        }
        return grant;
    }

    // Handles requests without a token. It sets the full number of doublings where an event allows
    // them and leaves the budget test to CoinReward.
    std::optional<Grant> ByEvent() {
        const ServerSettings& s = m_Context.settings;
        Grant grant;
        if (m_EventId == "incentive_ad" || m_EventId == "unlock_fruit_ad") {
            grant.coins = s.Reward(m_EventId);
            grant.mayDouble = true;
            grant.doublesLeft = s.maxDoubleTimes;
            if (m_EventId == "incentive_ad") ++m_Account.rewardAd;
        } else if (m_EventId == "newer_gift") {
            if ((m_Account.flag & kFlagNewerGiftTaken) != 0) {
                return Fail(kCodeRefused, "The new-player gift was already collected.");
            }
            m_Account.flag |= kFlagNewerGiftTaken;
            grant.coins = s.Reward(m_EventId);
            grant.mayDouble = true;
            grant.doublesLeft = s.maxDoubleTimes;
        } else if (m_EventId == "withdraw_return_coin") {
            // The oldest waiting rebate of the goods: each order's coins arrive once.
            Statement select =
                m_Context.db.Query("SELECT seq, coins FROM order_rebates WHERE goods_id = ?1 ORDER BY seq LIMIT 1");
            // The caller's extraId is the goods id here; without a waiting row for it there is
            // nothing to pay.
            select.Bind(1, m_ExtraId);
            if (!select.Step()) return Fail(kCodeRefused, "There is no withdrawal rebate to collect.");
            const std::int64_t seq = select.Int(0);
            grant.coins = select.Int(1);
            // Deleting by seq removes just the paid row, so several rebates of the same goods are
            // collected one request at a time.
            m_Context.db.Query("DELETE FROM order_rebates WHERE seq = ?1").Bind(1, seq).Run();
        } else if (m_EventId == "durian_score") {
            // The pay is capped by the present target, which must be read before the next line
            // raises it: amount 500 at a target of 300 pays for 300 points.
            const std::int64_t progress = std::min(m_Amount, m_Account.nextSlotsScore);
            grant.coins = progress * s.Reward(m_EventId);
            m_Account.nextSlotsScore = std::min(kMaxBalance, m_Account.nextSlotsScore + s.slotsScoreStep);
        } else if (m_EventId == "newer_durian" || m_EventId == "boom_durian") {
            // Grants both kinds at once: 5 durians at 10 coins each add 5 durians and 50 coins.
            grant.durians = m_Amount;
            grant.coins = m_Amount * s.Reward("durian");
            grant.rewardType = "rwd_durian";
            if (m_EventId == "newer_durian") m_Account.flag |= kFlagGuideDurianDone;
        } else if (m_EventId == "unlock_fruit") {
            if (!OnLadder(m_Amount)) return Fail(kCodeBadRequest, "This fruit is not known.");
            grant.rewardType = "rwd_unlock";
            // Only a new highest step pays. With 64 already unlocked, a report of 32 or 64 still
            // succeeds but carries no coins and does not lower the ladder.
            if (m_Amount > m_Account.unlockFruit) {
                m_Account.unlockFruit = m_Amount;
                grant.coins = s.Reward(m_EventId);
            }
        } else {
            // luck_slots without its token lands here too.
            return Fail(kCodeUnknown, "This reward is not known.");
        }
        return grant;
    }

    [[nodiscard]] int Code() const { return m_Code; }
    [[nodiscard]] const std::string& Message() const { return m_Message; }

private:
    std::optional<Grant> Fail(const int code, std::string message) {
        m_Code = code;
        m_Message = std::move(message);
        return std::nullopt;
    }

    const RequestContext& m_Context;
    Account& m_Account;
    std::string m_EventId;
    std::int64_t m_Amount;
    std::int64_t m_ExtraId;
    int m_Code = 0;
    std::string m_Message;
};

} // namespace

Reply CoinReward(const RequestContext& context, RequestArgs& args) {
    // Reads every argument before testing Problem(), since a wrong type is noticed only on
    // reading; adValue and adCurrency are read for that check alone.
    const std::string eventId = args.Text("eventId");
    const std::string random = args.Text("random");
    (void)args.Number("adValue");
    (void)args.Text("adCurrency");
    const std::int64_t amount = args.Int("amount");
    const std::int64_t extraId = args.Int("extraId");
    const std::string& scene = context.scene;
    if (!args.Problem().empty()) return Refuse(kCodeBadRequest, "The request could not be read.", scene);

    const ServerSettings& s = context.settings;
    Account account = LoadAccount(context);
    // 1030 refuses whatever the account's state, 1029 only until the account is verified.
    if (s.coinRewardRefusal == "1030") return {HumanCheckRefusal(1030, context.now), false};
    if (s.coinRewardRefusal == "1029" && account.verified == 0) return {HumanCheckRefusal(1029, context.now), false};
    // Bounds the amount before ByEvent multiplies it by a reward.
    if (amount < 0) return Refuse(kCodeBadRequest, "The amount cannot be below zero.", scene);
    if (amount > s.maxRequestAmount) return Refuse(kCodeBadRequest, "The amount is too large.", scene);
    // The server decides what each event is worth and how often a day, never the request.
    const bool counted = random.empty() || eventId != "incentive_ad";
    // An incentive_ad request with a token is the one case not counted, being a doubling; a slot
    // win counts although it has a token.
    if (const std::optional<EventRefusal> refusal = CheckEventLimit(context, eventId, amount, counted)) {
        return Refuse(refusal->code, refusal->message, scene);
    }

    RewardRequest request(context, account, eventId, amount, extraId);
    const std::optional<Grant> grant = random.empty() ? request.ByEvent() : request.WithToken(random);
    if (!grant) return Refuse(request.Code(), request.Message(), scene);
    // Tests the sums before adding, so no balance passes its limit. The grant is refused whole,
    // not trimmed to what would fit.
    if (account.coin + grant->coins > kMaxBalance || account.durian + grant->durians > kMaxBalance ||
        account.cashMills + grant->cashMills > kMaxMills) {
        return Refuse(kCodeRefused, "Your balance is full: withdraw first.", scene);
    }
    account.coin += grant->coins;
    account.durian += grant->durians;
    account.cashMills += grant->cashMills;

    // Tested after the present doubling was charged, so an offer is made only if the next one fits
    // too. With a budget of 1000 and 400 coins, offers follow the first reward and the first
    // doubling; after the second, 800 + 400 is too much.
    const bool offer = grant->mayDouble && grant->doublesLeft > 0 && DoublingFits(context, account, grant->coins);
    // The event is incentive_ad even when newer_gift or unlock_fruit_ad began the chain, because
    // WithToken accepts doublings under that id only.
    const std::string token =
        offer ? IssueToken(context, account, {"", kTokenDouble, "incentive_ad", grant->coins, "", grant->doublesLeft, false})
              : std::string();
    SaveAccount(context, account);
    if (counted) CountEventGrant(context, eventId);
    const int decimals = static_cast<int>(s.decimals);
    const std::string rewardCash = grant->cashMills > 0 ? FormatMoney(grant->cashMills, decimals)
                                                        : CoinsMoneyText(grant->coins, s.coinsPerUnit, decimals);
    return {{{"coin", account.coin},
             {"durian", account.durian},
             {"score", 0},
             {"amount", grant->coins},
             {"random", token},
             {"reward_type", grant->rewardType},
             {"interval_time", s.intervalTime},
             {"reward_cash", rewardCash},
             {"symbol", s.symbol},
             {"has_next", offer ? 1 : 0},
             {"double_times", offer ? grant->doublesLeft : 0},
             {"bonus", s.bonus},
             {"bonus_countdown", s.bonusCountdown}}};
}

} // namespace lumora::desktop
