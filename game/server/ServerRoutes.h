#pragma once
// Which callback answers which request, and the receiver event it raises.
// The receiver and its tools look routes up here rather than spelling the
// names again.
#include <array>
#include <optional>
#include <string_view>

namespace lumora {

struct ServerRoute {
    std::string_view request;  // bridge operation; empty for callbacks without a request
    std::string_view callback; // the SDK callback that carries the answer
    std::string_view event;    // the receiver event raised with the answer text
};

inline constexpr std::array<ServerRoute, 11> kServerRoutes{{
    {"init", "init_Finish", "oninitFinishAction"},
    {"queryUserInfo", "queryUserInfo_Finish", "OnRefrahFinishAction"},
    {"queryGoods", "queryGoods_Finish", "onqueryGoodsFinishAction"},
    {"coinReward", "coinReward_Finish", "onPremDataAction"},
    {"UnlockFruit", "coinReward_Finish", "onPremDataAction"}, // the unlock report answers as a reward
    {"querySlots", "querySlots_Finish", "onslotsDataAction"},
    {"showVerify", "verify_Finish", "onHumanMachineVerification"},
    {"withDraw", "withDraw_Finish", "onwithDrawFinishAction"},
    {"queryWithdrawList", "withDrawList_Finish", "onwithDrawListFinishAction"},
    {"", "push_Finish", "OnPushFinishAction"},                                 // a push notification
    {"", "OnlineEarningSwitchChanged", "OnOnlineEarningSwitchChangedAction"}, // the earning switch
}};

// The callback that answers a request, or none for a request without answer.
[[nodiscard]] constexpr std::optional<std::string_view> AnswerCallbackOf(const std::string_view request) {
    for (const ServerRoute& route : kServerRoutes) {
        if (!route.request.empty() && route.request == request) return route.callback;
    }
    return std::nullopt;
}

} // namespace lumora
