/*
 * Converts fruit sizes to names and back through one table indexed by the enum's number.
 */
#include "game/base/FruitTypes.h"

namespace lumora {

std::string FruitSeriesTypeName(const FruitSeriesType type) {
    if (IsFruitSize(type)) return std::string(kFruitSeriesTypeNames[static_cast<std::size_t>(type)]);
    // SUM_COUNT lies just past the table's end, so both directions handle it by hand.
    if (type == SUM_COUNT) return "SUM_COUNT";
    return std::to_string(static_cast<int>(type));
}

std::optional<FruitSeriesType> ParseFruitSeriesType(const std::string_view name) {
    // The match is exact and case-sensitive; decimal text such as "6" gives none.
    for (std::size_t i = 0; i < kFruitSeriesTypeNames.size(); ++i) {
        if (kFruitSeriesTypeNames[i] == name) return static_cast<FruitSeriesType>(i);
    }
    if (name == "SUM_COUNT") return SUM_COUNT;
    return std::nullopt;
}

} // namespace lumora
