#pragma once
// What a tap on a goods tile of the withdrawal screen leads to, from the
// goods, its kind, the seconds its countdown has left and the user's
// balances. Decided apart from the tile so that every rule reads plainly.
#include <string>

#include "game/server/WithDrawGoodsType.h"
#include "game/server/WithdrawalRecords.h"

namespace lumora {

struct CoinTileTap {
    enum class Kind {
        ToastTomorrow,     // disabled goods: the "Available tomorrow" toast only
        RefreshGoods,      // the local countdown ran out: ask the server for the goods again
        OpenGiftCardForm,  // enough durians and adverts: the gift-card form
        OpenRequirement,   // enough coins: the withdrawal requirement popup
        ShowShortfall,     // the message in `message` ("Withdrawal/Un...")
    };
    Kind kind = Kind::ShowShortfall;
    std::string message;
};

[[nodiscard]] CoinTileTap DecideCoinTileTap(const WithDrawalGoodsData& goods, WithDrawGoodsType type, int counttime,
                                            const WithDrawalData& user);

} // namespace lumora
