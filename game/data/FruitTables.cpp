#include "game/data/FruitTables.h"

#include <cmath>
#include <utility>

#include "engine/json/JsonRecord.h"
#include "game/base/NumberText.h"

namespace lumora {

std::optional<FruitSeriesType> ParseFruitSizeKey(const std::string_view name) {
    if (const std::optional<FruitSeriesType> named = ParseFruitSeriesType(name)) return named;
    // Only plain digits: " 6" or "+6" are not member names the table uses.
    if (name.empty() || name.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    const std::optional<int> value = TryParseInt32(name);
    // SUM_COUNT is a member the spawner never looks up, but a table carrying it is still whole.
    if (!value || *value < One_1 || *value > SUM_COUNT) return std::nullopt;
    return static_cast<FruitSeriesType>(*value);
}

std::optional<FruitWeightTable> ParseFruitWeightTable(const std::string_view text, std::string& error) {
    std::map<int, std::map<std::string, std::vector<int>>> raw;
    if (!Json::Decode(text, raw, error)) return std::nullopt;
    FruitWeightTable table;
    for (auto& [durians, sizes] : raw) {
        FruitWeightRow& row = table[durians];
        for (auto& [name, weights] : sizes) {
            const std::optional<FruitSeriesType> size = ParseFruitSizeKey(name);
            if (!size) {
                error = "row \"" + std::to_string(durians) + "\": \"" + name + "\" is not a FruitSeriesType";
                return std::nullopt;
            }
            row.insert_or_assign(*size, std::move(weights));
        }
    }
    return table;
}

std::optional<FruitScaleTable> ParseFruitScaleTable(const std::string_view text, std::string& error) {
    FruitScaleTable table;
    if (!Json::Decode(text, table, error)) return std::nullopt;
    // A factor of zero or less would give fruits without size, which the physics cannot hold.
    for (const auto& [durians, scale] : table) {
        if (!(scale > 0.0F) || !std::isfinite(scale)) {
            error = "row \"" + std::to_string(durians) + "\": scale " + std::to_string(scale) + " is not above 0";
            return std::nullopt;
        }
    }
    return table;
}

} // namespace lumora
