#pragma once
// Every server-tunable value of the game: its SDK key and the default used
// while the SDK has no value. The values themselves are never cached here;
// VelquinUtils asks the SDK on every read, so a change on the server takes
// effect at the next read.
#include <functional>
#include <string_view>
#include <vector>

#include "game/base/VelquinOnlineParam.h"
#include "game/data/online/EuBoxTimeType.h"

namespace lumora {

class StaticOnlineParams {
public:
    // The switch words: a switch parameter is on for "on" (or "1").
    enum class Switch : int { on = 0, off = 1 };
    [[nodiscard]] static std::string_view SwitchName(Switch value);

    // Build choices for three defaults; the last two are kept as declared.
    static constexpr bool hasInterLimitFlag = false;
    static constexpr bool hasInterPatienceLimitFlag = false;
    static constexpr bool nativeAdSwitchOnFlag = true;
    static inline bool UseVelquinSdk = true;
    static inline bool firebaseOnlineParamsSuccess = false;

    [[nodiscard]] static std::string getIntersitial_CD_DefaultValue();
    [[nodiscard]] static std::string getInterPatienceLimit_DefaultValue();
    [[nodiscard]] static std::string getNativeAdSwitch_DefaultValue();

    static const VelquinOnlineParam Intersitial_CD;
    static const VelquinOnlineParam Intersitial_ClickCountCD_BeforeRate;
    static const VelquinOnlineParam Intersitial_ClickCountCD_AfterRate;
    static const VelquinOnlineParam Intersitial_PatienceTime;
    static const VelquinOnlineParam Advrecovery;
    static const VelquinOnlineParam InersitialAdSwitch;
    static const VelquinOnlineParam NativeAdSwitch;
    static const VelquinOnlineParam Compound_Reward_TimeInter_surplus;
    static const VelquinOnlineParam GET_MOREGAMES;
    static const VelquinOnlineParam cross_launch_switch;
    static const VelquinOnlineParam cross_main_switch;
    static const VelquinOnlineParam cross_video_switch;
    static const VelquinOnlineParam cross_video_url;
    static const VelquinOnlineParam cross_launch_url;
    static const VelquinOnlineParam cross_switch_clear;
    static const VelquinOnlineParam showInterPopN;
    static const VelquinOnlineParam showInterPopTimes;
    static const VelquinOnlineParam InterTip;
    static const VelquinOnlineParam LOGSwitch;
    static const VelquinOnlineParam Compound_X_FirstInter;
    static const VelquinOnlineParam Compound_X_789Inter;
    static const VelquinOnlineParam Compound_Inter_ByTime;
    static const VelquinOnlineParam Compound_X_Reward;
    static const VelquinOnlineParam Compound_Reward_TimeInter;
    static const VelquinOnlineParam Compound_X_Reward_Delay_Time;
    static const VelquinOnlineParam Compound_Inter_Switch;
    static const VelquinOnlineParam nothanks_inter_times;
    static const VelquinOnlineParam coins_max_reward;
    static const VelquinOnlineParam first_reward_bool_video;
    static const VelquinOnlineParam specialFruitTimeInter;
    static const VelquinOnlineParam specialFruitInterMinNum;
    static const VelquinOnlineParam specialFruitInterMaxNum;
    static const VelquinOnlineParam specialFruitSceneNum;
    static const VelquinOnlineParam starCountDownMaxTime;
    static const VelquinOnlineParam fromNumStartVideoCollect;
    static const VelquinOnlineParam slotAdAddProgress;
    static const VelquinOnlineParam SlotAdInterTime;
    static const VelquinOnlineParam SlotAdStartFrom;
    static const VelquinOnlineParam OpenPix;
    static const VelquinOnlineParam PixButtonShow;
    static const VelquinOnlineParam AdSwitch;
    static const VelquinOnlineParam use_new_ui;
    static const VelquinOnlineParam coin2cash;
    static const VelquinOnlineParam isOpenFruitUnlock;
    static const VelquinOnlineParam minNumberOfUnlockFruit;
    static const VelquinOnlineParam cardbg;
    static const VelquinOnlineParam isShowAddition;
    static const VelquinOnlineParam isOpenVideoWithDrawRebates;
    static const VelquinOnlineParam useCCD;
    static const VelquinOnlineParam useArcLoading;
    static const VelquinOnlineParam ad_max_double_times;
    static const VelquinOnlineParam ad_new_flag_coin;
    static const VelquinOnlineParam useLocalDontShowEarn;

    // All of the above, in declaration order.
    [[nodiscard]] static const std::vector<const VelquinOnlineParam*>& All();

    // The merge chest's interval in seconds: 3600 in the one-hour window;
    // otherwise the online value, 0 when it is not a number and 21 when negative.
    [[nodiscard]] static int intCompound_Reward_TimeInter();
    [[nodiscard]] static int intCompound_Reward_TimeInter(EuBoxTimeType boxTimeType);
    // The chest window type is owned by the user-info manager, which installs
    // its reader here; until then the window type is normal.
    static void SetBoxTimeTypeReader(std::function<EuBoxTimeType()> reader);

    // Gives the stored user values their reader of useLocalDontShowEarn. Runs
    // at the start of the game data (and may run again: it only replaces the reader).
    static void InstallStoredValueReaders();

    static void Init();
};

} // namespace lumora
