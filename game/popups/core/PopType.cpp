/*
 * Holds one constant row for each popup kind and the lookups between a kind's value, its name and
 * its row. Lookups by value index straight into the table, lookups by name scan it, and a
 * compile-time check keeps the row order and the enum values in step. PopManager reads the
 * argument columns before it opens a popup, and uses the name column to turn a reported class name
 * back into a kind.
 */
#include "game/popups/core/PopType.h"

#include <array>

namespace lumora {

namespace {

using enum PopArgsKind;

// Each row gives the kind, its name, its resource path, the sort of arguments and how many are
// needed at least. The path need not end in the name: VideoPopUP uses "PopUpWeb/PremPopUPViewRP".
// The name must equal the popup's class name to the letter, or its close cannot be matched to a
// kind.
constexpr std::array<PopTypeInfo, kPopTypeLast> kTable{{
    {PopType::ExChangeMain, "ExChangeMain", "Exchange/ExChangeMain", Callbacks, 3},
    {PopType::ExChangeRule, "ExChangeRule", "Exchange/ExChangeRule", None, 0},
    {PopType::ExChangeStar, "ExChangeStar", "Exchange/ExChangeStar", Callbacks, 3},
    {PopType::ExChangeTag, "ExChangeTag", "Exchange/ExChangeTag", Callbacks, 3},
    {PopType::ExChangeVideo, "ExChangeVideo", "Exchange/ExChangeVideo", Callbacks, 3},
    {PopType::ExChangevideoResult, "ExChangevideoResult", "Exchange/ExChangevideoResult", Callbacks, 3},
    {PopType::ExitSure, "ExitSure", "PopUpWeb/ExitSure", None, 0},
    {PopType::GameOverPopUp, "GameOverPopUp", "PopUpWeb/GameOverPopUPView", Callbacks, 1},
    {PopType::LoadingPopUp, "LoadingPopUp", "PopUpWeb/LoadingPopUp", None, 0},
    {PopType::LuckTimePopUP, "LuckTimePopUP", "PopUpWeb/LuckTimePopUP", Special, 0},
    {PopType::LuckTimeResult, "LuckTimeResult", "PopUpWeb/LuckTimeResult", Special, 0},
    {PopType::PremPopUPSuccess, "PremPopUPSuccess", "PopUpWeb/PremPopUPSuccess", Record, 1},
    {PopType::PushResult, "PushResult", "PopUpWeb/PushResult", None, 0},
    {PopType::SettingPopUPView, "SettingPopUPView", "PopUpWeb/SettingPopUPView", None, 0},
    {PopType::SlotAdPopUp, "SlotAdPopUp", "PopUpWeb/SlotAdPopUp", Callbacks, 2},
    {PopType::SlotGuidePopUp, "SlotGuidePopUp", "PopUpWeb/SlotGuidePopUp", None, 0},
    {PopType::StarReviewPopup, "StarReviewPopup", "PopUpWeb/StarReviewPopup", None, 0},
    {PopType::VideoPopUP, "VideoPopUP", "PopUpWeb/PremPopUPViewRP", Record, 1},
    {PopType::WithdrawTipPopUpView, "WithdrawTipPopUpView", "PopUpWeb/Withdrawal/WithdrawTipPopUpView", Record, 2},
    {PopType::WithdrawalHistory, "WithdrawalHistory", "PopUpWeb/Withdrawal/WithdrawalHistory", None, 0},
    {PopType::WithdrawalMain, "WithdrawalMain", "PopUpWeb/Withdrawal/WithdrawalMain", None, 0},
    {PopType::WithdrawalPIX, "WithdrawalPIX", "PopUpWeb/Withdrawal/WithdrawalPIX", Special, 0},
    {PopType::WithdrawalPhone, "WithdrawalPhone", "PopUpWeb/Withdrawal/WithdrawalPhone", Record, 1},
    {PopType::WithdrawalSuccess, "WithdrawalSuccess", "PopUpWeb/Withdrawal/WithdrawalSuccess", None, 0},
    {PopType::WithdrawalTag, "WithdrawalTag", "PopUpWeb/Withdrawal/WithdrawalTag", Special, 0},
    {PopType::WithdrawalamazonPhone, "WithdrawalamazonPhone", "PopUpWeb/Withdrawal/WithdrawalamazonPhone", Record, 1},
    {PopType::PopLoadingView, "PopLoadingView", "Velquin/PopLoadingView", None, 0},
    {PopType::UnlockFruitPopUP, "UnlockFruitPopUP", "PopUpWeb/UnlockFruitViewRp", Record, 1},
    {PopType::HumanMachineFailed, "HumanMachineFailed", "PopUpWeb/HumanMachineFailed", Integer, 1},
    {PopType::HumanMachineFailed_Tomorrow, "HumanMachineFailed_Tomorrow", "PopUpWeb/HumanMachineFailed_Tomorrow",
     Integer, 1},
    {PopType::DevPanel_AdLoading, "DevPanel_AdLoading", "PopUpWeb/dev/devPanel_AdLoading", None, 0},
    {PopType::DevPanel_AdShow, "DevPanel_AdShow", "PopUpWeb/dev/devPanel_AdShow", None, 0},
    {PopType::DevPanel_AdNative, "DevPanel_AdNative", "PopUpWeb/dev/devPanel_AdNative", None, 0},
}};

// Row 0 must hold value 1 and row 17 must hold VideoPopUP, value 18. A forgotten row is caught
// too: the array would fill its end with zeroed rows of kind None, which match no expected value.
constexpr bool TableInOrder() {
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        if (static_cast<int>(kTable[i].type) != static_cast<int>(i) + kPopTypeFirst) return false;
    }
    return true;
}
static_assert(TableInOrder(), "the kinds' table is indexed by value");

} // namespace

// An enum variable can hold a number that has no enumerator, so the range is tested before
// indexing. Value 33 gives row 32, while None, being 0, falls below the first. The pointer leads
// into the constant table and stays valid for the whole run.
const PopTypeInfo* FindPopTypeInfo(const PopType type) {
    const int value = static_cast<int>(type);
    if (value < kPopTypeFirst || value > kPopTypeLast) return nullptr;
    return &kTable[static_cast<std::size_t>(value - kPopTypeFirst)];
}

// None has no row, so it is answered before the lookup. A value outside the table, such as 40,
// comes back as "40", which keeps log lines readable.
std::string PopTypeName(const PopType type) {
    if (type == PopType::None) return "None";
    if (const PopTypeInfo* info = FindPopTypeInfo(type)) return std::string(info->name);
    return std::to_string(static_cast<int>(type));
}

// Compares whole names, case included, so "HumanMachineFailed" does not match the longer
// "HumanMachineFailed_Tomorrow". "None" counts as a successful parse, so GetPopType logs no error
// for it.
std::optional<PopType> ParsePopType(const std::string_view name) {
    if (name == "None") return PopType::None;
    for (const PopTypeInfo& info : kTable) {
        if (info.name == name) return info.type;
    }
    return std::nullopt;
}

} // namespace lumora
