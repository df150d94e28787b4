/*
 * Carries each INativeBridge call to a Java GameBridge object. The constructor makes that object
 * and holds it by a global reference; every method below then passes its enumerator and arguments
 * to Call, which converts the arguments, invokes the Java method by its cached id and converts the
 * answer back. Whatever goes wrong on the way, the caller gets the empty value of the result type:
 * false, 0 or an empty string. JniGameBridgeClass must be bound before a bridge is built, because
 * an object made earlier has no Java counterpart and is not given one later.
 */
#include "platform/jni/JniNativeBridge.h"

#include <array>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"
#include "platform/jni/JniErrors.h"
#include "platform/jni/JniGameBridgeClass.h"
#include "platform/jni/JniStrings.h"
#include "platform/jni/JniThread.h"

namespace lumora::jni {
namespace {

// Every argument and the result, the exception and its description.
constexpr jint kFrameCapacity = 16;

// Names the call in log lines, for example "JNI: GameBridge.toast".
std::string Where(const BridgeMethod method) { return std::string("JNI: GameBridge.") + SpecOf(method).name; }

// The ToJava overloads fill the one member of the jvalue union that matches the argument's C++
// type; the JVM reads the member that the method's descriptor names, so the two must agree. Only
// this overload can fail, as it has to create a Java object. There is none for bool: a bool
// argument would be promoted to int and stored in i, where Java would look in z, so a bridge
// method taking bool needs its own overload.
bool ToJava(JNIEnv* env, const std::string& value, jvalue& out, const BridgeMethod method) {
    out.l = NewJavaString(env, value, Where(method));
    return out.l != nullptr;
}
bool ToJava(JNIEnv*, const int value, jvalue& out, BridgeMethod) {
    out.i = value;
    return true;
}
bool ToJava(JNIEnv*, const float value, jvalue& out, BridgeMethod) {
    out.f = value;
    return true;
}
bool ToJava(JNIEnv*, const double value, jvalue& out, BridgeMethod) {
    out.d = value;
    return true;
}
bool ToJava(JNIEnv*, const std::int64_t value, jvalue& out, BridgeMethod) {
    out.j = value;
    return true;
}

} // namespace

// Each early return leaves the bridge without a Java object, which Call and the destructor both
// test for. The game can therefore hold and use such a bridge; its calls just do nothing.
JniNativeBridge::JniNativeBridge() {
    JNIEnv* const env = JniThread::Env();
    if (!env || !JniGameBridgeClass::Bound()) return;
    const JniLocalFrame frame(env, 4);
    if (!frame.Pushed()) {
        ReportJavaException(env, "JNI: making a GameBridge");
        return;
    }
    const jobject local = env->NewObject(JniGameBridgeClass::Class(), JniGameBridgeClass::Constructor());
    if (ReportJavaException(env, "JNI: new GameBridge()") || !local) return;
    // The local reference belongs to this frame and this thread. The global one lasts until the
    // destructor and may be used by whichever thread makes a call.
    m_Object = env->NewGlobalRef(local);
}

JniNativeBridge::~JniNativeBridge() {
    if (!m_Object) return;
    // The destructor may run on another thread than the constructor, so it asks for the current
    // thread's env.
    if (JNIEnv* const env = JniThread::Env()) env->DeleteGlobalRef(m_Object);
}

// The result type is named by the caller and the argument types are deduced, so
// Call<bool>(BridgeMethod::isReady, unitName) needs no cast. Its four branches cover void, bool,
// int and std::string; another result type stops at the static_assert.
template <typename R, typename... Args>
R JniNativeBridge::Call(const BridgeMethod method, const Args&... args) {
    const jmethodID id = JniGameBridgeClass::Method(method);
    // Covers a bridge without a Java object and a method the class lacks. Bind has already logged
    // missing methods, so nothing is logged per call. R() is also valid for void.
    if (!m_Object || !id) return R();
    // A JNIEnv belongs to one thread, so it is fetched for each call and not stored in the object.
    JNIEnv* const env = JniThread::Env();
    if (!env) return R();
    // Holds the local references made below, none of which is deleted by hand. On a native thread
    // that never returns to Java they would otherwise pile up until the thread detaches.
    const JniLocalFrame frame(env, kFrameCapacity);
    if (!frame.Pushed()) {
        ReportJavaException(env, Where(method));
        return R();
    }
    // One slot more than there are arguments, so that a call without arguments still has a real
    // array to point to.
    std::array<jvalue, sizeof...(Args) + 1> values{};
    std::size_t at = 0;
    // The fold over && runs left to right and stops at the first failure, so at++ gives each
    // argument its own slot in order. For loadBanner(1, "a", "b") values[0].i is 1, values[1].l
    // and values[2].l hold the strings, and values[3] stays zero. Without arguments the fold is
    // true.
    if (!(ToJava(env, args, values[at++], method) && ...)) {
        // A failed conversion skips the Java call altogether; an exception it left pending is
        // logged and cleared here.
        ReportJavaException(env, Where(method));
        return R();
    }
    if constexpr (std::is_void_v<R>) {
        env->CallVoidMethodA(m_Object, id, values.data());
        ReportJavaException(env, Where(method));
    } else if constexpr (std::is_same_v<R, bool>) {
        const jboolean answer = env->CallBooleanMethodA(m_Object, id, values.data());
        // After an exception the returned value means nothing, so the exception is checked before
        // the answer is used, here and in the branches below.
        if (ReportJavaException(env, Where(method))) return false;
        return answer == JNI_TRUE;
    } else if constexpr (std::is_same_v<R, int>) {
        const jint answer = env->CallIntMethodA(m_Object, id, values.data());
        if (ReportJavaException(env, Where(method))) return 0;
        return answer;
    } else {
        static_assert(std::is_same_v<R, std::string>);
        const auto answer = static_cast<jstring>(env->CallObjectMethodA(m_Object, id, values.data()));
        // This check must also come before ReadJavaString, which may not use JNI while an
        // exception is pending.
        if (ReportJavaException(env, Where(method))) return {};
        JavaText text = ReadJavaString(env, answer, Where(method));
        // A null answer and an empty one look the same to the caller; only the log tells them
        // apart.
        if (text.null) Log::Error(Where(method) + " answered a null string; taken as empty");
        return std::move(text.text);
    }
}

// From here on each method only forwards. The arguments must be passed in the order of the
// INativeBridge declaration, because the descriptor is derived from it; swapping two strings would
// still compile and reach Java in the wrong places.
void JniNativeBridge::init(const std::string& appId, const std::string& userType, const std::string& unitName) { Call<void>(BridgeMethod::init, appId, userType, unitName); }
void JniNativeBridge::loadBanner(int direction, const std::string& unitName, const std::string& position) { Call<void>(BridgeMethod::loadBanner, direction, unitName, position); }
void JniNativeBridge::showBanner(const std::string& unitName) { Call<void>(BridgeMethod::showBanner, unitName); }
void JniNativeBridge::loadInterstitial(const std::string& unitName) { Call<void>(BridgeMethod::loadInterstitial, unitName); }
void JniNativeBridge::loadReward(const std::string& unitName) { Call<void>(BridgeMethod::loadReward, unitName); }
void JniNativeBridge::loadNative(const std::string& unitName) { Call<void>(BridgeMethod::loadNative, unitName); }
// For this and the other readiness queries false can mean "not ready" or that the call failed, so
// a missing SDK makes every ad look unready.
bool JniNativeBridge::isReadyBanner(const std::string& unitName) { return Call<bool>(BridgeMethod::isReadyBanner, unitName); }
bool JniNativeBridge::isReadyInterstitial(const std::string& unitName) { return Call<bool>(BridgeMethod::isReadyInterstitial, unitName); }
bool JniNativeBridge::isReady(const std::string& unitName) { return Call<bool>(BridgeMethod::isReady, unitName); }
bool JniNativeBridge::isReadyNative(const std::string& unitName) { return Call<bool>(BridgeMethod::isReadyNative, unitName); }
// The array form of the JNI call takes floats as they are, in the f member, without the promotion
// to double that the variadic form applies.
void JniNativeBridge::showNative(const std::string& unitName, float left, float top, float width, float height) { Call<void>(BridgeMethod::showNative, unitName, left, top, width, height); }
void JniNativeBridge::hideNative() { Call<void>(BridgeMethod::hideNative); }
void JniNativeBridge::hideBanner() { Call<void>(BridgeMethod::hideBanner); }
void JniNativeBridge::showInterstitial(const std::string& unitName, const std::string& come, const std::string& adjustToken) { Call<void>(BridgeMethod::showInterstitial, unitName, come, adjustToken); }
void JniNativeBridge::showReward(const std::string& unitName, const std::string& eventPosition, const std::string& come, const std::string& adjustToken) { Call<void>(BridgeMethod::showReward, unitName, eventPosition, come, adjustToken); }
void JniNativeBridge::closeInterstitial() { Call<void>(BridgeMethod::closeInterstitial); }
void JniNativeBridge::destroyInterstitial() { Call<void>(BridgeMethod::destroyInterstitial); }
void JniNativeBridge::destroyReward() { Call<void>(BridgeMethod::destroyReward); }
void JniNativeBridge::destroyNative() { Call<void>(BridgeMethod::destroyNative); }
void JniNativeBridge::destroyBanner() { Call<void>(BridgeMethod::destroyBanner); }
// The string queries return an empty string when the bridge is unbound, the method is missing or
// Java throws, so callers must be ready for one.
std::string JniNativeBridge::GetDeviceID() { return Call<std::string>(BridgeMethod::GetDeviceID); }
std::string JniNativeBridge::getSMID() { return Call<std::string>(BridgeMethod::getSMID); }
std::string JniNativeBridge::getChannel() { return Call<std::string>(BridgeMethod::getChannel); }
std::string JniNativeBridge::getFinderDeviceInfo() { return Call<std::string>(BridgeMethod::getFinderDeviceInfo); }
std::string JniNativeBridge::getFruitWeightDic() { return Call<std::string>(BridgeMethod::getFruitWeightDic); }
std::string JniNativeBridge::getFruitScaleDic() { return Call<std::string>(BridgeMethod::getFruitScaleDic); }
std::string JniNativeBridge::getCloudParam(const std::string& key) { return Call<std::string>(BridgeMethod::getCloudParam, key); }
std::string JniNativeBridge::getGameConfigParam(const std::string& key) { return Call<std::string>(BridgeMethod::getGameConfigParam, key); }
// Answers 0 when the call fails.
int JniNativeBridge::getVersionCode() { return Call<int>(BridgeMethod::getVersionCode); }
bool JniNativeBridge::release() { return Call<bool>(BridgeMethod::release); }
void JniNativeBridge::ReceiveGameGroupId(const std::string& groupId) { Call<void>(BridgeMethod::ReceiveGameGroupId, groupId); }
void JniNativeBridge::ReceiveAdJustData(const std::string& json) { Call<void>(BridgeMethod::ReceiveAdJustData, json); }
void JniNativeBridge::reyunKeyEvent(const std::string& eventKey, const std::string& json) { Call<void>(BridgeMethod::reyunKeyEvent, eventKey, json); }
void JniNativeBridge::recordEvent(const std::string& eventKey, const std::string& json) { Call<void>(BridgeMethod::recordEvent, eventKey, json); }
void JniNativeBridge::reportRangersAppLogEventMap(const std::string& jsonArray) { Call<void>(BridgeMethod::reportRangersAppLogEventMap, jsonArray); }
// With withDraw and coinReward the longest argument list: here seven strings make seven local
// references, which fit in the frame's 16 with room for an exception and its text.
void JniNativeBridge::report_ad_show(const std::string& come, const std::string& adType, const std::string& adSourceId, const std::string& from, const std::string& priceInt, const std::string& priceStr, const std::string& currency) { Call<void>(BridgeMethod::report_ad_show, come, adType, adSourceId, from, priceInt, priceStr, currency); }
void JniNativeBridge::report_ad_click(const std::string& come, const std::string& adType, const std::string& adSourceId, const std::string& from) { Call<void>(BridgeMethod::report_ad_click, come, adType, adSourceId, from); }
void JniNativeBridge::reyunSetRegisterWithAccountID(const std::string& uid, const std::string& json) { Call<void>(BridgeMethod::reyunSetRegisterWithAccountID, uid, json); }
void JniNativeBridge::reyunSetLoginSuccessBusiness(const std::string& uid, const std::string& json) { Call<void>(BridgeMethod::reyunSetLoginSuccessBusiness, uid, json); }
void JniNativeBridge::finderAppLog(const std::string& uid) { Call<void>(BridgeMethod::finderAppLog, uid); }
void JniNativeBridge::updateFinderHeadInfo(const std::string& uid) { Call<void>(BridgeMethod::updateFinderHeadInfo, uid); }
void JniNativeBridge::dataReport(const std::string& eventId, const std::string& json) { Call<void>(BridgeMethod::dataReport, eventId, json); }
// This and the query methods below return nothing, so neither the outcome nor a failure is visible
// to the caller; a Java exception is only logged.
void JniNativeBridge::registerOrLogin(const std::string& scene) { Call<void>(BridgeMethod::registerOrLogin, scene); }
void JniNativeBridge::queryAppStartResult(const std::string& scene) { Call<void>(BridgeMethod::queryAppStartResult, scene); }
void JniNativeBridge::queryUserInfo(const std::string& scene) { Call<void>(BridgeMethod::queryUserInfo, scene); }
void JniNativeBridge::queryGoods(const std::string& scene) { Call<void>(BridgeMethod::queryGoods, scene); }
void JniNativeBridge::piggyBankGoods(const std::string& scene) { Call<void>(BridgeMethod::piggyBankGoods, scene); }
void JniNativeBridge::queryWithdrawList(const std::string& scene) { Call<void>(BridgeMethod::queryWithdrawList, scene); }
void JniNativeBridge::queryWithDrawResult(const std::string& scene) { Call<void>(BridgeMethod::queryWithDrawResult, scene); }
void JniNativeBridge::querySlots(const std::string& pushType, const std::string& scene) { Call<void>(BridgeMethod::querySlots, pushType, scene); }
// The most mixed list: slots 0 to 6 hold l, l, d, l, i, i, l. The amount and extraId are both int,
// so only their order keeps them apart.
void JniNativeBridge::coinReward(const std::string& eventId, const std::string& random, double adValue, const std::string& adCurrency, int amount, int extraId, const std::string& scene) { Call<void>(BridgeMethod::coinReward, eventId, random, adValue, adCurrency, amount, extraId, scene); }
void JniNativeBridge::withDraw(int goodsId, const std::string& fullName, const std::string& drawAccount, const std::string& factory, const std::string& extra, const std::string& category, const std::string& scene) { Call<void>(BridgeMethod::withDraw, goodsId, fullName, drawAccount, factory, extra, category, scene); }
void JniNativeBridge::getRedeemWithCCode(const std::string& ccode, const std::string& appId) { Call<void>(BridgeMethod::getRedeemWithCCode, ccode, appId); }
void JniNativeBridge::showVerify() { Call<void>(BridgeMethod::showVerify); }
void JniNativeBridge::toast(const std::string& message) { Call<void>(BridgeMethod::toast, message); }
// Uses the 64-bit overload and the j member; narrowing the parameter to int would change the
// derived descriptor as well, and the lookup of the Java method would then fail.
void JniNativeBridge::setRemainingTime(std::int64_t remainingTime) { Call<void>(BridgeMethod::setRemainingTime, remainingTime); }
void JniNativeBridge::launchReviewFlow() { Call<void>(BridgeMethod::launchReviewFlow); }
void JniNativeBridge::quitApp() { Call<void>(BridgeMethod::quitApp); }
void JniNativeBridge::enterMainPage() { Call<void>(BridgeMethod::enterMainPage); }
void JniNativeBridge::resetAddition() { Call<void>(BridgeMethod::resetAddition); }
// The remaining calls take no arguments and return nothing, so a method the SDK class lacks passes
// silently here, named only in Bind's warning.
void JniNativeBridge::loginWX() { Call<void>(BridgeMethod::loginWX); }
void JniNativeBridge::openOppoGameCenter() { Call<void>(BridgeMethod::openOppoGameCenter); }
void JniNativeBridge::heavyVibrate() { Call<void>(BridgeMethod::heavyVibrate); }
void JniNativeBridge::lightVibrate() { Call<void>(BridgeMethod::lightVibrate); }
void JniNativeBridge::mediumVibrate() { Call<void>(BridgeMethod::mediumVibrate); }
void JniNativeBridge::showAgreementPermissionPop() { Call<void>(BridgeMethod::showAgreementPermissionPop); }
} // namespace lumora::jni
