#pragma once
// Sample answers of the reward server, shaped like real ones, for the offline
// answer simulator and the developer tools.
#include <string>

namespace lumora::ServerSamples {

// A reward answer: coin 0, durian 0, score 2, amount 450, token "1", reward
// type "coin", interval 2, reward cash "10", symbol "Rp", has_next 1,
// double_times 5, bonus "0.5", bonus countdown 0.
[[nodiscard]] std::string AddPremJson();
[[nodiscard]] std::string UserInfoJson();
// Three goods, a PIX channel with a key-type choice and a phone top-up channel, a PIX purse.
[[nodiscard]] std::string QueryGoodsJson();
[[nodiscard]] std::string WithdrawListJson();
[[nodiscard]] std::string WithDrawJson();

} // namespace lumora::ServerSamples
