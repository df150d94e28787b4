/*
 * Holds a reward request against its event's entry in the settings and keeps one running count per
 * event for the current day. CheckEventLimit only reads, CountEventGrant writes. CoinReward calls
 * the check before it grants and the count after the account is saved, both inside the transaction
 * that Handle opened, so a request that is rolled back uses up nothing.
 */
#include "desktop_sdk/server/EventGrants.h"

#include "desktop_sdk/server/Account.h"
#include "desktop_sdk/server/ServerDatabase.h"
#include "desktop_sdk/server/ServerSettings.h"

namespace lumora::desktop {
namespace {

std::int64_t GrantsToday(const RequestContext& context, const std::string_view eventId) {
    Statement select = context.db.Query("SELECT count FROM event_grants WHERE event_id = ?1 AND day = ?2");
    select.Bind(1, eventId).Bind(2, context.now / kSecondsPerDay);
    // A row left from an earlier day does not match, so its stale count reads as 0 without any
    // reset job.
    return select.Step() ? select.Int(0) : 0;
}

} // namespace

std::optional<EventRefusal> CheckEventLimit(const RequestContext& context, const std::string_view eventId,
                                            const std::int64_t amount, const bool counted) {
    const auto found = context.settings.eventLimits.find(eventId);
    // An event the table does not know is refused by the grant itself.
    if (found == context.settings.eventLimits.end()) return std::nullopt;
    const EventLimit& limit = found->second;
    // Both ends are included: with 1 to 5, the amounts 1 and 5 pass while 0 and 6 are refused.
    if (limit.takesAmount && (amount < limit.minAmount || amount > limit.maxAmount)) {
        const std::string range = limit.minAmount == limit.maxAmount
                                      ? std::to_string(limit.minAmount)
                                      : std::to_string(limit.minAmount) + " to " + std::to_string(limit.maxAmount);
        return EventRefusal{kCodeRefused, "The amount " + std::to_string(amount) +
                                              " is not what this reward grants (" + range + ")."};
    }
    // The count excludes the present request: with perDay 3, stored counts 0, 1 and 2 pass and 3
    // is refused.
    if (counted && GrantsToday(context, eventId) >= limit.perDay) {
        return EventRefusal{kCodeRefused, "No more of this reward today. Come back tomorrow."};
    }
    return std::nullopt;
}

void CountEventGrant(const RequestContext& context, const std::string_view eventId) {
    const std::int64_t today = context.now / kSecondsPerDay;
    // CASE sees the stored day, not the new one: a count of 4 from yesterday restarts at 1, the
    // same count from today becomes 5.
    context.db
        .Query("INSERT INTO event_grants (event_id, day, count) VALUES (?1, ?2, 1)"
               " ON CONFLICT (event_id) DO UPDATE SET count = CASE WHEN day = ?2 THEN count + 1 ELSE 1 END, day = ?2")
        .Bind(1, eventId)
        .Bind(2, today)
        .Run();
}

} // namespace lumora::desktop
