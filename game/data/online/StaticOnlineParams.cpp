/*
 * Builds the table of online parameters as static objects, each pairing an SDK key with a default
 * text, and turns one of them into the merge chest's interval. Three defaults come from the build
 * flags through small functions; the rest are literals. The interval combines a window type,
 * supplied by a reader that another part of the game installs at run time, with a value fetched
 * through VelquinUtils on each call. The installed reader is the only state here that changes
 * after start-up.
 */
#include "game/data/online/StaticOnlineParams.h"

#include <limits>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "game/base/NumberText.h"
#include "game/data/DataUser.h"
#include "game/sdk/VelquinUtils.h"

namespace lumora {
namespace {

// Holds the installed reader inside a function, so it is constructed on first use and cannot be
// reached before it exists, whatever the order of static initialisation. It is returned by
// reference because the setter assigns through it.
std::function<EuBoxTimeType()>& BoxTimeTypeReader() {
    static std::function<EuBoxTimeType()> reader;
    return reader;
}

// Stands in for a negative online value, so the interval handed to callers is never below zero.
constexpr int kNegativeChestInterval = 21;
// Seconds in the window02 interval; this figure takes precedence over whatever the server sends.
constexpr int kOneHourWindowInterval = 3600;

} // namespace

// Any value other than on gives "off". The views point at string literals, so they stay valid for
// the whole run.
std::string_view StaticOnlineParams::SwitchName(const Switch value) { return value == Switch::on ? "on" : "off"; }

// The flag is a compile-time constant, currently false, so the default is "0". It is used while
// Intersitial_CD is constructed at start-up; changing the flag needs a rebuild.
std::string StaticOnlineParams::getIntersitial_CD_DefaultValue() { return hasInterLimitFlag ? "180" : "0"; }

// With the flag false the default is the largest int as text, "2147483647" for a 32-bit int. It
// still fits an int when parsed back, where a larger number would not.
std::string StaticOnlineParams::getInterPatienceLimit_DefaultValue() {
    return hasInterPatienceLimitFlag ? "180" : std::to_string(std::numeric_limits<int>::max());
}

// Goes through SwitchName so that the default uses the same words as the other switches; with the
// flag true it is "on".
std::string StaticOnlineParams::getNativeAdSwitch_DefaultValue() {
    return std::string(SwitchName(nativeAdSwitchOnFlag ? Switch::on : Switch::off));
}

// Defined in declaration order, so the table is built in that order.
const VelquinOnlineParam StaticOnlineParams::Intersitial_CD{"ads_inter_limit", getIntersitial_CD_DefaultValue()};
const VelquinOnlineParam StaticOnlineParams::Intersitial_ClickCountCD_BeforeRate{"inters_ad_order", "2"};
const VelquinOnlineParam StaticOnlineParams::Intersitial_ClickCountCD_AfterRate{"ads_inter_count_step2", "2"};
// The default is computed by a call during static initialisation. That works because the function
// reads only a constexpr flag and no other static object.
const VelquinOnlineParam StaticOnlineParams::Intersitial_PatienceTime{"ads_inter_time", getInterPatienceLimit_DefaultValue()};
const VelquinOnlineParam StaticOnlineParams::Advrecovery{"Advrecovery", "7"};
const VelquinOnlineParam StaticOnlineParams::InersitialAdSwitch{"inersitialAdSwitch", "on"};
const VelquinOnlineParam StaticOnlineParams::NativeAdSwitch{"NativeAdSwitch", getNativeAdSwitch_DefaultValue()};
// The key sent to the SDK is the first string, not the member name. Here the two differ, so
// renaming the member is harmless while changing the string would read another server value.
const VelquinOnlineParam StaticOnlineParams::Compound_Reward_TimeInter_surplus{"ad_c_r_t_s", "0"};
const VelquinOnlineParam StaticOnlineParams::GET_MOREGAMES{"getmoregames", "0"};
const VelquinOnlineParam StaticOnlineParams::cross_launch_switch{"cross_launch_switch", "off"};
const VelquinOnlineParam StaticOnlineParams::cross_main_switch{"cross_main_switch", "off"};
const VelquinOnlineParam StaticOnlineParams::cross_video_switch{"cross_video_switch", "off"};
const VelquinOnlineParam StaticOnlineParams::cross_video_url{"cross_video_url", ""};
const VelquinOnlineParam StaticOnlineParams::cross_launch_url{"cross_launch_url", ""};
const VelquinOnlineParam StaticOnlineParams::cross_switch_clear{"cross_switch_clear", "off"};
const VelquinOnlineParam StaticOnlineParams::showInterPopN{"showInterPopN", "3"};
const VelquinOnlineParam StaticOnlineParams::showInterPopTimes{"showInterPopTimes", "3"};
const VelquinOnlineParam StaticOnlineParams::InterTip{"InterTip", "off"};
const VelquinOnlineParam StaticOnlineParams::LOGSwitch{"LOGSwitch", "off"};
const VelquinOnlineParam StaticOnlineParams::Compound_X_FirstInter{"Compound_X_FirstInter", "4"};
const VelquinOnlineParam StaticOnlineParams::Compound_X_789Inter{"Compound_X_789Inter", "3"};
const VelquinOnlineParam StaticOnlineParams::Compound_Inter_ByTime{"Compound_Inter_ByTime", "180"};
// This key and the next one start with "ab_" although the members do not, so a search for the
// member name will not find the server key.
const VelquinOnlineParam StaticOnlineParams::Compound_X_Reward{"ab_Compound_X_Reward", "5"};
// The default is text like the others and is parsed in intCompound_Reward_TimeInter: "19" becomes
// an interval of 19 seconds.
const VelquinOnlineParam StaticOnlineParams::Compound_Reward_TimeInter{"ab_Compound_Reward_TimeInter", "19"};
const VelquinOnlineParam StaticOnlineParams::Compound_X_Reward_Delay_Time{"Compound_X_Reward_Delay_Time", "1500"};
const VelquinOnlineParam StaticOnlineParams::Compound_Inter_Switch{"Compound_Inter_Switch", "off"};
const VelquinOnlineParam StaticOnlineParams::nothanks_inter_times{"nothanks_inter_times", "3"};
const VelquinOnlineParam StaticOnlineParams::coins_max_reward{"coins_max_reward", "30000"};
const VelquinOnlineParam StaticOnlineParams::first_reward_bool_video{"first_reward_bool_video", "off"};
const VelquinOnlineParam StaticOnlineParams::specialFruitTimeInter{"specialFruitTimeInter", "30"};
const VelquinOnlineParam StaticOnlineParams::specialFruitInterMinNum{"specialFruitInterMinNum", "10"};
const VelquinOnlineParam StaticOnlineParams::specialFruitInterMaxNum{"specialFruitInterMaxNum", "15"};
const VelquinOnlineParam StaticOnlineParams::specialFruitSceneNum{"specialFruitSceneNum", "1"};
const VelquinOnlineParam StaticOnlineParams::starCountDownMaxTime{"starCountDownMaxTime", "300"};
const VelquinOnlineParam StaticOnlineParams::fromNumStartVideoCollect{"fromNumStartVideoCollect", "1"};
const VelquinOnlineParam StaticOnlineParams::slotAdAddProgress{"slotAdAddProgress", "50"};
const VelquinOnlineParam StaticOnlineParams::SlotAdInterTime{"SlotAdInterTime", "180"};
const VelquinOnlineParam StaticOnlineParams::SlotAdStartFrom{"SlotAdStartFrom", "260"};
const VelquinOnlineParam StaticOnlineParams::OpenPix{"OpenPix", "off"};
const VelquinOnlineParam StaticOnlineParams::PixButtonShow{"PixButtonShow", "off"};
const VelquinOnlineParam StaticOnlineParams::AdSwitch{"AdSwitch", "1"};
const VelquinOnlineParam StaticOnlineParams::use_new_ui{"use_new_ui", "0"};
const VelquinOnlineParam StaticOnlineParams::coin2cash{"coin2cash", "500"};
const VelquinOnlineParam StaticOnlineParams::isOpenFruitUnlock{"isOpenFruitUnlock", "0"};
const VelquinOnlineParam StaticOnlineParams::minNumberOfUnlockFruit{"minNumberOfUnlockFruit", "32"};
const VelquinOnlineParam StaticOnlineParams::cardbg{"cardbg", "1"};
const VelquinOnlineParam StaticOnlineParams::isShowAddition{"n_b_pop", "1"};
const VelquinOnlineParam StaticOnlineParams::isOpenVideoWithDrawRebates{"w_r_v_pop", "1"};
const VelquinOnlineParam StaticOnlineParams::useCCD{"useCCD", "0"};
const VelquinOnlineParam StaticOnlineParams::useArcLoading{"useArcLoading", "0"};
const VelquinOnlineParam StaticOnlineParams::ad_max_double_times{"ad_max_double_times", "0"};
const VelquinOnlineParam StaticOnlineParams::ad_new_flag_coin{"ad_new_flag_coin", "250000"};
const VelquinOnlineParam StaticOnlineParams::useLocalDontShowEarn{"u_l_earn", "1"};

// Lists the parameters by address, so callers see the same objects as the named members. The list
// is written by hand: a new parameter needs its declaration, its definition and an entry here, at
// the same position in each, to keep the promised declaration order.
const std::vector<const VelquinOnlineParam*>& StaticOnlineParams::All() {
    // Built once, at the first call. Taking the addresses is valid even if that call comes before
    // the parameters are constructed, but their contents may be read only afterwards.
    static const std::vector<const VelquinOnlineParam*> all{
        &Intersitial_CD,
        &Intersitial_ClickCountCD_BeforeRate,
        &Intersitial_ClickCountCD_AfterRate,
        &Intersitial_PatienceTime,
        &Advrecovery,
        &InersitialAdSwitch,
        &NativeAdSwitch,
        &Compound_Reward_TimeInter_surplus,
        &GET_MOREGAMES,
        &cross_launch_switch,
        &cross_main_switch,
        &cross_video_switch,
        &cross_video_url,
        &cross_launch_url,
        &cross_switch_clear,
        &showInterPopN,
        &showInterPopTimes,
        &InterTip,
        &LOGSwitch,
        &Compound_X_FirstInter,
        &Compound_X_789Inter,
        &Compound_Inter_ByTime,
        &Compound_X_Reward,
        &Compound_Reward_TimeInter,
        &Compound_X_Reward_Delay_Time,
        &Compound_Inter_Switch,
        &nothanks_inter_times,
        &coins_max_reward,
        &first_reward_bool_video,
        &specialFruitTimeInter,
        &specialFruitInterMinNum,
        &specialFruitInterMaxNum,
        &specialFruitSceneNum,
        &starCountDownMaxTime,
        &fromNumStartVideoCollect,
        &slotAdAddProgress,
        &SlotAdInterTime,
        &SlotAdStartFrom,
        &OpenPix,
        &PixButtonShow,
        &AdSwitch,
        &use_new_ui,
        &coin2cash,
        &isOpenFruitUnlock,
        &minNumberOfUnlockFruit,
        &cardbg,
        &isShowAddition,
        &isOpenVideoWithDrawRebates,
        &useCCD,
        &useArcLoading,
        &ad_max_double_times,
        &ad_new_flag_coin,
        &useLocalDontShowEarn,
    };
    return all;
}

// Asks the reader for the current window type on each call and passes it to the overload below. An
// empty reader is tested first, because calling an empty std::function throws.
int StaticOnlineParams::intCompound_Reward_TimeInter() {
    const std::function<EuBoxTimeType()>& reader = BoxTimeTypeReader();
    return intCompound_Reward_TimeInter(reader ? reader() : EuBoxTimeType::normal);
}

int StaticOnlineParams::intCompound_Reward_TimeInter(const EuBoxTimeType boxTimeType) {
    // Returns before the SDK is asked, so in this window the online value has no influence.
    if (boxTimeType == EuBoxTimeType::window02) return kOneHourWindowInterval;
    // Text that does not parse as a 32-bit integer counts as 0, and so does an empty string.
    const int interval = TryParseInt32(VelquinUtils::OnlineParametersStringByFirebase(Compound_Reward_TimeInter)).value_or(0);
    // For example "45" gives 45, "0" stays 0 and "-5" gives 21. Zero is therefore a possible
    // result that callers must accept.
    return interval < 0 ? kNegativeChestInterval : interval;
}

// Replaces the earlier reader. Whatever the new one captures must outlive its use here, or an
// empty function must be set first, which brings back the normal window type.
void StaticOnlineParams::SetBoxTimeTypeReader(std::function<EuBoxTimeType()> reader) {
    BoxTimeTypeReader() = std::move(reader);
}

void StaticOnlineParams::InstallStoredValueReaders() {
    // The lambda captures nothing and reads the parameter when it is called, not now. A later
    // change on the server therefore reaches DataUser without another installation.
    DataUser::SetUseLocalDontShowEarnSource([] { return VelquinUtils::On(useLocalDontShowEarn); });
}

// Only writes a log line; the parameters were already constructed during static initialisation, so
// nothing depends on this call.
void StaticOnlineParams::Init() { Log::Info("Static Online Params"); }

} // namespace lumora
