#pragma once
// The records that carry reward data into the reward and unlock popups. The
// game builds them; they are never decoded.
#include <optional>
#include <string>

#include "game/base/FruitTypes.h"
#include "game/popups/core/PopData.h"
#include "game/server/RewardRecords.h"

namespace lumora {

// The fields both records share. The records stay two unrelated classes, so a
// popup that asks for one never takes the other.
struct RewardPopupFields {
    // Why the popup opens: "Compound", "newflag", "WithDrawRebates", "DOUBEL", "COLLECT".
    std::string video_position;
    std::string random;              // token of the reward to double, empty for a first reward
    bool collect = false;            // true: only collect, no video
    std::optional<PremData> jsonData; // the reward answer being shown
};

struct VideoPopUpShowData : PopData, RewardPopupFields {};

struct UnluckFruit_VideoPopUpShowData : PopData, RewardPopupFields {
    FruitSeriesType fruitType = One_1; // the fruit being unlocked
};

} // namespace lumora
