/*
 * Keeps reward tokens as rows of the tokens table, inside the transaction of the request that uses
 * them. IssueToken inserts an unused row and returns its text, FindToken reads it back and
 * MarkTokenUsed sets its flag. FindToken also returns used tokens, so the caller must check used
 * itself.
 */
#include "desktop_sdk/server/RewardTokens.h"

#include <cstdio>

#include "desktop_sdk/server/ServerDatabase.h"
#include "desktop_sdk/server/ServerRandom.h"

namespace lumora::desktop {

std::string IssueToken(const RequestContext& context, Account& account, const RewardToken& token) {
    char text[48];
    // Serial, dash, then the low 32 bits of a draw as eight hex digits: serial 12 with bits 0xAB
    // gives "12-000000ab".
    std::snprintf(text, sizeof text, "%lld-%08llx", static_cast<long long>(NextSerial(account)),
                  static_cast<unsigned long long>(context.random.Next() & 0xFFFFFFFFULL));
    context.db
        .Query("INSERT INTO tokens (token, kind, event_id, amount, reward, doubles_left, used)"
               " VALUES (?1, ?2, ?3, ?4, ?5, ?6, 0)")
        .Bind(1, std::string_view(text))
        .Bind(2, token.kind)
        .Bind(3, token.eventId)
        .Bind(4, token.amount)
        .Bind(5, token.reward)
        .Bind(6, token.doublesLeft)
        .Run();
    return text;
}

std::optional<RewardToken> FindToken(const RequestContext& context, const std::string& token) {
    Statement select = context.db.Query(
        "SELECT kind, event_id, amount, reward, doubles_left, used FROM tokens WHERE token = ?1");
    select.Bind(1, token);
    if (!select.Step()) return std::nullopt;
    return RewardToken{token,          select.Text(0), select.Text(1),     select.Int(2),
                       select.Text(3), select.Int(4),  select.Int(5) != 0};
}

// An unknown token matches no row and is not reported.
void MarkTokenUsed(const RequestContext& context, const std::string& token) {
    context.db.Query("UPDATE tokens SET used = 1 WHERE token = ?1").Bind(1, token).Run();
}

} // namespace lumora::desktop
