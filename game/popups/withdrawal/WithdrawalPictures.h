#pragma once
// Our painted pictures of the cash-out screens: the payment logos under
// "paytheod/" per launch country, the requirement marks, the form's field
// and arrow, the guiding hand, the gift card and the slot's seven.
namespace lumora {

struct WithdrawalPictures {
    // Registers their painters with the sprite cache (once).
    static void Register();
};

} // namespace lumora
