#pragma once
// How the PIX purse was opened: from the withdrawal screen, or from the
// payout form with goods to deposit.
namespace lumora {

enum class OpenPixType { Main = 0, Phone = 1, max = 2 };

} // namespace lumora
