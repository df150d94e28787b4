#pragma once
// The kinds of goods on the withdrawal screen.
namespace lumora {

enum class WithDrawGoodsType { draw_cash = 0, draw_gift_card = 1, draw_countdown = 2, max = 3 };

} // namespace lumora
