#pragma once
// The popup kinds. Enumerator names equal the popup class names, which lets
// the manager turn a class name back into a kind.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

enum class PopType : std::int32_t {
    None = 0,
    ExChangeMain = 1,
    ExChangeRule = 2,
    ExChangeStar = 3,
    ExChangeTag = 4,
    ExChangeVideo = 5,
    ExChangevideoResult = 6,
    ExitSure = 7,
    GameOverPopUp = 8,
    LoadingPopUp = 9,
    LuckTimePopUP = 10,
    LuckTimeResult = 11,
    PremPopUPSuccess = 12,
    PushResult = 13,
    SettingPopUPView = 14,
    SlotAdPopUp = 15,
    SlotGuidePopUp = 16,
    StarReviewPopup = 17,
    VideoPopUP = 18,
    WithdrawTipPopUpView = 19,
    WithdrawalHistory = 20,
    WithdrawalMain = 21,
    WithdrawalPIX = 22,
    WithdrawalPhone = 23,
    WithdrawalSuccess = 24,
    WithdrawalTag = 25,
    WithdrawalamazonPhone = 26,
    PopLoadingView = 27,
    UnlockFruitPopUP = 28,
    HumanMachineFailed = 29,
    HumanMachineFailed_Tomorrow = 30,
    DevPanel_AdLoading = 31,
    DevPanel_AdShow = 32,
    DevPanel_AdNative = 33,
};

inline constexpr int kPopTypeFirst = 1;
inline constexpr int kPopTypeLast = 33;

// What Show needs in its argument list.
enum class PopArgsKind {
    None,      // no arguments
    Callbacks, // that many actions (missing ones count as none)
    Record,    // a record first, then (for some kinds) an action
    Integer,   // a 32-bit integer first
    Special,   // refused: the kind has its own operation
};

struct PopTypeInfo {
    PopType type;
    std::string_view name;
    std::string_view resourcePath;
    PopArgsKind args;
    int argsNeeded;
};

// The row of a kind; nullptr for None and values outside the table.
[[nodiscard]] const PopTypeInfo* FindPopTypeInfo(PopType type);
// The enumerator's name ("None" for None, the number as text when unknown).
[[nodiscard]] std::string PopTypeName(PopType type);
// The kind named exactly so; empty when no enumerator has that name.
[[nodiscard]] std::optional<PopType> ParsePopType(std::string_view name);

} // namespace lumora
