#pragma once
// Names of the SDK callbacks that carry server answers; an error report uses
// the callback's name as its interface name.

namespace lumora {

struct SDKInterfaceCallBackConst {
    static constexpr const char* queryUserInfo_Finish = "queryUserInfo_Finish";
    static constexpr const char* queryGoods_Finish = "queryGoods_Finish";
    static constexpr const char* coinReward_Finish = "coinReward_Finish";
    static constexpr const char* querySlots_Finish = "querySlots_Finish";
    static constexpr const char* withDraw_Finish = "withDraw_Finish";
    static constexpr const char* withDrawList_Finish = "withDrawList_Finish";
    static constexpr const char* init_Finish = "init_Finish";
    static constexpr const char* GetTaskShow = "GetTaskShow"; // the goods tiles
    // These two name no error report.
    static constexpr const char* taskInfo_Finish = "taskInfo_Finish";
    static constexpr const char* OnRewardAdLoaded = "OnRewardAdLoaded";
};

} // namespace lumora
