#pragma once
// Tokens (`random`) the server hands out with a doubling offer or a slot
// result. Each is used at most once; the serial in it keeps tokens unique
// across restarts whatever the seed.
#include <cstdint>
#include <optional>
#include <string>

#include "desktop_sdk/server/Account.h"

namespace lumora::desktop {

inline constexpr const char* kTokenDouble = "double";
inline constexpr const char* kTokenSlot = "slot";

struct RewardToken {
    std::string token;
    std::string kind;
    std::string eventId;
    std::int64_t amount = 0;
    std::string reward; // slot symbol
    std::int64_t doublesLeft = 0;
    bool used = false;
};

[[nodiscard]] std::string IssueToken(const RequestContext& context, Account& account, const RewardToken& token);
[[nodiscard]] std::optional<RewardToken> FindToken(const RequestContext& context, const std::string& token);
void MarkTokenUsed(const RequestContext& context, const std::string& token);

} // namespace lumora::desktop
