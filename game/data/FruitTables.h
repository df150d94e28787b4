#pragma once
// The spawn weight table and the fruit scale table, and their JSON form.
//
// Both are keyed by a count of largest fruits (durians) made by the player;
// one key selects the active row of both. A weight row maps the largest size
// reached in the match to relative spawn chances by size (index 0 = One_1).
// A scale row is one factor applied to every fruit's template scale.
//
//     weights: {"1": {"One_1": [60, 40], "4": [40, 30, 20, 10]}, "6": {...}}
//     scales:  {"1": 1.0, "6": 0.97}
//
// Outer member names are decimal integers; size names are the FruitSeriesType
// names or their decimal values (0..11, SUM_COUNT included: kept, but the
// spawner never chooses it); weights are whole numbers; scales are finite and
// above 0.
//
// Sizes on the board: a fruit's scale is its template's scale times the row's
// factor. The fruit templates (collider radius 1 at scale 1) carry the scales
// 0.35, 0.43, 0.52, 0.63, 0.77, 0.93, 1.13, 1.38, 1.68, 2.05 and 2.5, each about
// 1.22 times the one before, so that the durian fills half of a box 10 units
// wide. The built-in rows keep the factor 1 for the first durians and shrink
// it slowly (to 0.9 from 11 durians on) while the spawns lean to larger sizes.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/FruitTypes.h"

namespace lumora {

using FruitWeightRow = std::map<FruitSeriesType, std::vector<int>>;
using FruitWeightTable = std::map<int, FruitWeightRow>;
using FruitScaleTable = std::map<int, float>;

// The table, or none with why in error (the text and the first bad member).
[[nodiscard]] std::optional<FruitWeightTable> ParseFruitWeightTable(std::string_view text, std::string& error);
[[nodiscard]] std::optional<FruitScaleTable> ParseFruitScaleTable(std::string_view text, std::string& error);

// A size written as a weight-table member name: "Seven_7", "6" or "SUM_COUNT".
[[nodiscard]] std::optional<FruitSeriesType> ParseFruitSizeKey(std::string_view name);

} // namespace lumora
