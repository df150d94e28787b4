/*
 * Gives the SDK layer its online parameters, stored marks, web addresses and countdown text
 * through static methods. Each parameter read ends in FirebaseOnlineParameters, which asks the
 * bridge and falls back to the default; the integer and switch readers then interpret that text.
 * Marks go through Prefs::Secure(), and the page openers read one shared Addresses object, so
 * SetAddresses has to run before the first page is opened if the built-in values are not wanted.
 */
#include "game/sdk/VelquinUtils.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/locale/Localization.h"
#include "engine/platform/Browser.h"
#include "engine/store/Prefs.h"
#include "game/base/NumberText.h"
#include "game/base/StaticStringsPrefs.h"
#include "game/sdk/DateTimeText.h"
#include "game/sdk/VelquinCurrentcyAdSingle.h"

namespace lumora {

std::string VelquinUtils::FirebaseOnlineParameters(const std::string& key, const std::string& defaultValue) {
    VelquinCurrentcyAdSingle bridge;
    std::string answer = bridge.getCloudParam(key);
    Log::Info("Firebase 获取的在线参数key为：" + key + "  value为：" + answer);
    if (!answer.empty()) return answer;
    Log::Info("Firebase 获取的在线参数 " + key + " 是空，返回默认值:" + defaultValue);
    return defaultValue;
}

std::string VelquinUtils::OnlineParametersStringByFirebase(const std::string& key, const std::string& defaultValue) {
    return FirebaseOnlineParameters(key, defaultValue);
}

int VelquinUtils::OnlineParametersIntByFirebase(const std::string& key, const std::string& defaultValue) {
    // The default has already replaced an empty answer here, so it must be numeric text itself.
    // With default "5", an empty answer gives 5, while "abc" gives 0.
    const std::optional<int> value = TryParseInt32(FirebaseOnlineParameters(key, defaultValue));
    if (value) return *value;
    Log::Info("Firebase: OnlineParametersInt TryParse error use default:0, key : " + key);
    return 0;
}

bool VelquinUtils::On(const std::string& key, const std::string& defaultValue) {
    // The view points into a temporary string that lives until the end of this return expression;
    // storing the view for later use would leave it dangling.
    return On(std::string_view(FirebaseOnlineParameters(key, defaultValue)));
}

// The match is exact, so "ON", "true" and an empty text are all false.
bool VelquinUtils::On(const std::string_view text) { return text == "on" || text == "1"; }

std::string VelquinUtils::FirebaseOnlineParameters(const VelquinOnlineParam& param) {
    return FirebaseOnlineParameters(param.Key, param.DefaultValue);
}
std::string VelquinUtils::OnlineParametersStringByFirebase(const VelquinOnlineParam& param) {
    return OnlineParametersStringByFirebase(param.Key, param.DefaultValue);
}
int VelquinUtils::OnlineParametersIntByFirebase(const VelquinOnlineParam& param) {
    return OnlineParametersIntByFirebase(param.Key, param.DefaultValue);
}
bool VelquinUtils::On(const VelquinOnlineParam& param) { return On(param.Key, param.DefaultValue); }

namespace {

constexpr const char* kExtraDataKey = "extraData";

VelquinUtils::Addresses& AddressSlot() {
    // Built on the first call with the defaults declared in Addresses. GetAddresses returns a
    // reference to this same object, so its holders see a later SetAddresses.
    static VelquinUtils::Addresses addresses;
    return addresses;
}

// Expects a value of 0 or more; the countdown passes remainders of a positive number. 7 gives "07"
// and 12 stays "12".
std::string TwoDigits(const std::int64_t value) {
    std::string text = std::to_string(value);
    return value < 10 ? "0" + text : text;
}

} // namespace

std::string VelquinUtils::extraData() { return GetPrefsStringByKey(kExtraDataKey, ""); }
void VelquinUtils::SetExtraData(const std::string& value) { SavePrefsStringByKeyValue(kExtraDataKey, value); }
int VelquinUtils::CrossTodayPopFlg() { return Prefs::Secure().GetInt(StaticStringsPrefs::CrossTodayPopFlg, 0); }
void VelquinUtils::SetCrossTodayPopFlg(const int value) {
    SavePrefsIntByKeyValue(StaticStringsPrefs::CrossTodayPopFlg, value);
}

std::string VelquinUtils::GetPrefsStringByKey(const std::string& key, const std::string& defaultValue) {
    return Prefs::Secure().GetString(key, defaultValue);
}
// The store keeps every write when it returns, so there is no separate save.
void VelquinUtils::SavePrefsStringByKeyValue(const std::string& key, const std::string& value) {
    Prefs::Secure().SetString(key, value);
}
void VelquinUtils::SavePrefsIntByKeyValue(const std::string& key, const int value) { Prefs::Secure().SetInt(key, value); }

bool VelquinUtils::IfFirstCheckPrefs(const std::string& key) {
    // The old value has to be read before the write below, which uses up the key: asking is enough
    // to make the next answer false.
    const int before = Prefs::Secure().GetInt(key, 0);
    SavePrefsIntByKeyValue(key, 1);
    return before == 0;
}

void VelquinUtils::SaveFirstLoginTime() {
    // The check also sets the mark, so later runs leave here and the first time is not
    // overwritten.
    if (!IfFirstCheckPrefs(StaticStringsPrefs::FirstRunFlag)) return;
    SavePrefsStringByKeyValue(StaticStringsPrefs::FirstTimeString, DateTimeText::FromUnix(Clock::UnixSeconds()));
}

bool VelquinUtils::FirstShowReview() { return Prefs::Secure().GetInt(StaticStringsPrefs::REVIEWED, 0) == 0; }

void VelquinUtils::AddReviewLog() {
    Log::Info("[VelquinUtils] adjust 评价打点");
    // Raised before the mark is written, so a handler that asks FirstShowReview still gets true.
    // Later calls find the mark and raise nothing.
    if (FirstShowReview()) FirstReviewAsked().Invoke();
    SavePrefsIntByKeyValue(StaticStringsPrefs::REVIEWED, 1);
}

Event<>& VelquinUtils::FirstReviewAsked() {
    static Event<> event;
    return event;
}

void VelquinUtils::SetAddresses(Addresses addresses) { AddressSlot() = std::move(addresses); }
const VelquinUtils::Addresses& VelquinUtils::GetAddresses() { return AddressSlot(); }
bool VelquinUtils::OpenPrivacyURL() { return Browser::Open(AddressSlot().privacyPolicy); }
bool VelquinUtils::OpenVelquinURL() { return Browser::Open(AddressSlot().home); }
bool VelquinUtils::OpenUserAgreementURL() { return Browser::Open(AddressSlot().userAgreement); }
std::string VelquinUtils::ReviewURL() { return "market://details?id=" + AddressSlot().applicationId; }
bool VelquinUtils::OpenReviewURL() { return Browser::Open(ReviewURL()); }

void VelquinUtils::QuitApp() {
    VelquinCurrentcyAdSingle bridge;
    bridge.quitApp();
}

std::optional<std::string> VelquinUtils::CountDownTimeString(const std::int64_t end) {
    return CountDownTimeString(end, Clock::UnixSeconds());
}

// Taking now as an argument makes the result independent of the clock. 183845 seconds left are 2
// days, 3 hours, 4 minutes and 5 seconds: the localised "Days" text for 2, two spaces, then
// "03:04:05". With 3725 seconds left the text is just "01:02:05".
std::optional<std::string> VelquinUtils::CountDownTimeString(const std::int64_t end, const std::int64_t now) {
    // An end equal to now already counts as over, so the divisions below work on a positive
    // number.
    if (end <= now) return std::nullopt;
    const std::int64_t left = end - now;
    const std::int64_t days = left / 86400;
    const std::string clock =
        TwoDigits(left % 86400 / 3600) + ":" + TwoDigits(left % 3600 / 60) + ":" + TwoDigits(left % 60);
    if (days < 2) return clock;
    return Localization::Format("Days", days) + "  " + clock;
}

} // namespace lumora
