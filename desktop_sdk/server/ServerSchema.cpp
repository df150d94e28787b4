#include "desktop_sdk/server/ServerSchema.h"

namespace lumora::desktop {

// Money columns hold thousandths of the currency unit ("mills"), never floats.
const std::vector<const char*>& SchemaStatements() {
    static const std::vector<const char*> statements{
        // The one account (id 1).
        "CREATE TABLE IF NOT EXISTS account ("
        " id INTEGER PRIMARY KEY CHECK (id = 1),"
        " coin INTEGER NOT NULL, cash_mills INTEGER NOT NULL, durian INTEGER NOT NULL,"
        " flag INTEGER NOT NULL, reg_stamp INTEGER NOT NULL,"
        " active_days INTEGER NOT NULL, last_active_day INTEGER NOT NULL,"
        " unlock_fruit INTEGER NOT NULL, next_slots_score INTEGER NOT NULL,"
        " draw_guide INTEGER NOT NULL, reward_ad INTEGER NOT NULL, purse_mills INTEGER NOT NULL,"
        " double_day INTEGER NOT NULL, double_spent INTEGER NOT NULL,"
        " need_verify INTEGER NOT NULL, verified INTEGER NOT NULL, serial INTEGER NOT NULL)",
        // Reward tokens handed out by reward and slot answers; used once.
        "CREATE TABLE IF NOT EXISTS tokens ("
        " token TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, event_id TEXT NOT NULL,"
        " amount INTEGER NOT NULL, reward TEXT NOT NULL, doubles_left INTEGER NOT NULL,"
        " used INTEGER NOT NULL) WITHOUT ROWID",
        // Withdrawal orders; the account fields are kept as given (the payout needs them).
        "CREATE TABLE IF NOT EXISTS orders ("
        " seq INTEGER PRIMARY KEY AUTOINCREMENT, order_id TEXT NOT NULL UNIQUE,"
        " goods_id INTEGER NOT NULL, category TEXT NOT NULL, factory TEXT NOT NULL,"
        " amount_mills INTEGER NOT NULL, time_stamp INTEGER NOT NULL, status TEXT NOT NULL,"
        " draw_account TEXT NOT NULL, extra TEXT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS goods_claims (goods_id INTEGER PRIMARY KEY, last_claim INTEGER NOT NULL)",
        // The form values used last, per channel and field (offered again as `remember`).
        "CREATE TABLE IF NOT EXISTS remembered ("
        " channel TEXT NOT NULL, field TEXT NOT NULL, value TEXT NOT NULL,"
        " PRIMARY KEY (channel, field)) WITHOUT ROWID",
        // Coins each withdrawal order returns, waiting for its rebate reward:
        // two payouts of the same goods wait as two rebates.
        "CREATE TABLE IF NOT EXISTS order_rebates ("
        " seq INTEGER PRIMARY KEY AUTOINCREMENT, order_id TEXT NOT NULL UNIQUE,"
        " goods_id INTEGER NOT NULL, coins INTEGER NOT NULL)",
        // Files of earlier runs kept one rebate per goods: each becomes one waiting rebate.
        "CREATE TABLE IF NOT EXISTS rebates (goods_id INTEGER PRIMARY KEY, coins INTEGER NOT NULL)",
        "INSERT OR IGNORE INTO order_rebates (order_id, goods_id, coins)"
        " SELECT 'goods-' || goods_id, goods_id, coins FROM rebates",
        "DELETE FROM rebates",
        // Grants of each reward event on its last day (the event table's daily limits).
        "CREATE TABLE IF NOT EXISTS event_grants ("
        " event_id TEXT PRIMARY KEY NOT NULL, day INTEGER NOT NULL, count INTEGER NOT NULL) WITHOUT ROWID",
    };
    return statements;
}

} // namespace lumora::desktop
