#pragma once
// Readers over the board's probe values (the `fruits` list and friends).
#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace lumora::test {

// The fruit held above the box, or null when there is none.
inline nlohmann::json HeldFruit(const nlohmann::json& fruits) {
    for (const auto& f : fruits) {
        if (f.value("current", false)) return f;
    }
    return nullptr;
}

// The fruits of the board other than the held one.
inline std::vector<nlohmann::json> BoardFruits(const nlohmann::json& fruits) {
    std::vector<nlohmann::json> out;
    for (const auto& f : fruits) {
        if (!f.value("current", false)) out.push_back(f);
    }
    return out;
}

inline long CountOfSize(const nlohmann::json& fruits, const std::string& size) {
    return std::count_if(fruits.begin(), fruits.end(), [&](const nlohmann::json& f) { return f["type"] == size; });
}

inline bool AnyFrozen(const nlohmann::json& fruits) {
    return std::any_of(fruits.begin(), fruits.end(), [](const nlohmann::json& f) { return f.value("frozen", false); });
}

// Sizes by their order, smallest first ("One_1" is 0).
inline int SizeIndex(const std::string& size) {
    static const char* const names[] = {"One_1", "Two_2",   "Three_3", "Four_4", "Five_5",   "Six_6",
                                        "Seven_7", "Eight_8", "Nine_9", "Ten_10", "Eleven_11"};
    for (int i = 0; i < 11; ++i) {
        if (size == names[i]) return i;
    }
    return -1;
}

inline bool HasLine(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// The screen point over the middle of the box, well below the HUD.
inline constexpr float kBoxMiddleX = 540.0f;
inline constexpr float kBoxMiddleY = 960.0f;

} // namespace lumora::test
