/*
 * Calls a wrapper method chosen by name with arguments taken from a JSON array. CallNative looks
 * the name up in a table of lambdas and hands the lambda a fresh Args reader. The lambda reads its
 * whole argument list, asks Ok, and only then touches the wrapper. The reader counts the reads and
 * keeps the first error, so CallNative can ask Ok again afterwards and pass the message to its
 * caller.
 */
#include "app/scenario/NativeCalls.h"

#include <cstdint>
#include <functional>
#include <map>

#include "game/sdk/VelquinCurrentcyAdSingle.h"

namespace lumora::app {
namespace {

using W = VelquinCurrentcyAdSingle;
using Json = nlohmann::json;

// Reads the arguments in order; the first misfit is remembered.
class Args {
public:
    // Keeps a reference, so the array must outlive the reader; in CallNative the reader is a local
    // that ends before the caller's array does.
    explicit Args(const Json& args) : m_Args(args) {}
    // After a misfit Next hands back a placeholder of the matching JSON type, so get does not
    // throw and the lambda can go on reading.
    std::string S() { return Next([](const Json& v) { return v.is_string(); }, "text").get<std::string>(); }
    // Tests the JSON type, not the value: 3 fits, but 3.0 is stored as a floating-point number and
    // is refused.
    int I() { return Next([](const Json& v) { return v.is_number_integer(); }, "whole number").get<int>(); }
    std::int64_t L() {
        return Next([](const Json& v) { return v.is_number_integer(); }, "whole number").get<std::int64_t>();
    }
    // Whole numbers fit as well, so 2 and 2.5 are both accepted.
    double D() { return Next([](const Json& v) { return v.is_number(); }, "number").get<double>(); }
    float F() { return static_cast<float>(D()); }
    [[nodiscard]] bool Ok(std::string& error) const {
        // Catches surplus arguments, and is meaningful only once the operation has read its full
        // list. An operation without arguments given [1] has m_Next 0 against size 1 and answers
        // "takes 0 arguments, not 1". Too few arguments have already been noted by Next.
        if (m_Error.empty() && m_Next != m_Args.size()) {
            error = "takes " + std::to_string(m_Next) + " arguments, not " + std::to_string(m_Args.size());
            return false;
        }
        // Also clears the caller's error when there was no misfit.
        error = m_Error;
        return m_Error.empty();
    }

private:
    // The returned reference points into the caller's array or at a static placeholder, so it
    // stays valid after the return.
    template <typename Test>
    const Json& Next(Test test, const char* kind) {
        static const Json zeroText = "";
        static const Json zero = 0;
        // Counts the read even when it fails, which keeps the numbering in step with the
        // operation's list.
        const std::size_t index = m_Next++;
        // kind is both the wording of the message and the choice of placeholder. A getter that
        // reads text must pass exactly "text", or get would meet a number and throw.
        const bool wantsText = std::string(kind) == "text";
        // Later misfits are not looked at, so the message names the first one.
        if (!m_Error.empty()) return wantsText ? zeroText : zero;
        // The range test must come first, because indexing a const JSON array past its end is
        // undefined. With ["u", "x"], showNative fails at index 1 and reports "argument 2 must be
        // a number".
        if (index >= m_Args.size() || !test(m_Args[index])) {
            m_Error = "argument " + std::to_string(index + 1) + " must be a " + kind;
            return wantsText ? zeroText : zero;
        }
        return m_Args[index];
    }

    const Json& m_Args;
    std::size_t m_Next = 0;
    std::string m_Error;
};

using Op = std::function<Json(W&, Args&)>;

// Each operation reads its arguments first and calls the wrapper only when
// they fit, so a misfit call never reaches the SDK.
const std::map<std::string, Op>& Ops() {
    // Built once, on the first call, and then only read.
    static const std::map<std::string, Op> ops = [] {
        std::map<std::string, Op> m;
        // The helpers may hold m by reference because they are used only while the table is being
        // built. The lambdas they store outlive this scope, so those take op by value.
        const auto noArgs = [&m](const char* name, void (W::*op)()) {
            m[name] = [op](W& w, Args& a) -> Json {
                // This message is dropped; it exists because Ok needs somewhere to write, and
                // CallNative fetches the same text again.
                std::string error;
                if (a.Ok(error)) (w.*op)();
                return nullptr;
            };
        };
        const auto oneText = [&m](const char* name, void (W::*op)(const std::string&)) {
            m[name] = [op](W& w, Args& a) -> Json {
                // The read has to precede Ok: before it m_Next is 0, and a correct single argument
                // would count as surplus.
                const std::string s = a.S();
                std::string error;
                if (a.Ok(error)) (w.*op)(s);
                return nullptr;
            };
        };
        const auto twoTexts = [&m](const char* name, void (W::*op)(const std::string&, const std::string&)) {
            m[name] = [op](W& w, Args& a) -> Json {
                // Each text is read in its own statement, since C++ leaves the order open when
                // both reads are arguments of one call.
                const std::string s1 = a.S();
                const std::string s2 = a.S();
                std::string error;
                if (a.Ok(error)) (w.*op)(s1, s2);
                return nullptr;
            };
        };
        const auto textAnswer = [&m](const char* name, std::string (W::*op)()) {
            m[name] = [op](W& w, Args& a) -> Json {
                std::string error;
                // A misfit gives null without asking the wrapper.
                return a.Ok(error) ? Json((w.*op)()) : Json();
            };
        };
        const auto readyAnswer = [&m](const char* name, bool (W::*op)(const std::string&)) {
            m[name] = [op](W& w, Args& a) -> Json {
                const std::string s = a.S();
                std::string error;
                return a.Ok(error) ? Json((w.*op)(s)) : Json();
            };
        };
        // The element type is spelled out because the nested braces give the compiler nothing to
        // deduce it from. Another method of the same shape needs only an entry in the matching
        // list.
        for (const auto& [name, op] : std::initializer_list<std::pair<const char*, void (W::*)()>>{
                 {"hideNative", &W::hideNative}, {"hideBanner", &W::hideBanner},
                 {"closeInterstitial", &W::closeInterstitial}, {"destroyInterstitial", &W::destroyInterstitial},
                 {"destroyReward", &W::destroyReward}, {"destroyNative", &W::destroyNative},
                 {"destroyBanner", &W::destroyBanner}, {"showVerify", &W::showVerify},
                 {"launchReviewFlow", &W::launchReviewFlow}, {"quitApp", &W::quitApp},
                 {"enterMainPage", &W::enterMainPage}, {"resetAddition", &W::resetAddition},
                 {"loginWX", &W::loginWX}, {"openOppoGameCenter", &W::openOppoGameCenter},
                 {"heavyVibrate", &W::heavyVibrate}, {"lightVibrate", &W::lightVibrate},
                 {"mediumVibrate", &W::mediumVibrate}, {"showAgreementPermissionPop", &W::showAgreementPermissionPop}})
            noArgs(name, op);
        for (const auto& [name, op] : std::initializer_list<std::pair<const char*, void (W::*)(const std::string&)>>{
                 {"showBanner", &W::showBanner}, {"loadInterstitial", &W::loadInterstitial},
                 {"loadReward", &W::loadReward}, {"loadNative", &W::loadNative},
                 {"ReceiveGameGroupId", &W::ReceiveGameGroupId}, {"ReceiveAdJustData", &W::ReceiveAdJustData},
                 {"reportRangersAppLogEventMap", &W::reportRangersAppLogEventMap},
                 {"finderAppLog", &W::finderAppLog}, {"updateFinderHeadInfo", &W::updateFinderHeadInfo},
                 {"finderGlobalProfileSet", &W::finderGlobalProfileSet}, {"registerOrLogin", &W::registerOrLogin},
                 {"queryAppStartResult", &W::queryAppStartResult}, {"queryUserInfo", &W::queryUserInfo},
                 {"queryGoods", &W::queryGoods}, {"piggyBankGoods", &W::piggyBankGoods},
                 {"queryWithdrawList", &W::queryWithdrawList}, {"queryWithDrawResult", &W::queryWithDrawResult},
                 {"toast", &W::toast}})
            oneText(name, op);
        // Two names may share one method here, as the table is keyed by the script's name and not
        // by the wrapper's.
        for (const auto& [name, op] :
             std::initializer_list<std::pair<const char*, void (W::*)(const std::string&, const std::string&)>>{
                 {"reyunKeyEvent", &W::reyunKeyEvent}, {"finderGlobalonEventV3", &W::finderGlobalonEventV3},
                 // The bridge's own name for the wrapper's finderGlobalonEventV3.
                 {"recordEvent", &W::finderGlobalonEventV3},
                 {"reyunSetRegisterWithAccountID", &W::reyunSetRegisterWithAccountID},
                 {"reyunSetLoginSuccessBusiness", &W::reyunSetLoginSuccessBusiness},
                 {"querySlots", &W::querySlots}, {"getRedeemWithCCode", &W::getRedeemWithCCode}})
            twoTexts(name, op);
        for (const auto& [name, op] : std::initializer_list<std::pair<const char*, std::string (W::*)()>>{
                 {"GetDeviceID", &W::GetDeviceID}, {"getSMID", &W::getSMID}, {"getChannel", &W::getChannel},
                 {"getFinderDeviceInfo", &W::getFinderDeviceInfo}, {"getFruitWeightDic", &W::getFruitWeightDic},
                 {"getFruitScaleDic", &W::getFruitScaleDic}})
            textAnswer(name, op);
        // The answer is a JSON true or false, so null is left to mean that the call did not fit.
        for (const auto& [name, op] : std::initializer_list<std::pair<const char*, bool (W::*)(const std::string&)>>{
                 {"isReadyBanner", &W::isReadyBanner}, {"isReadyInterstitial", &W::isReadyInterstitial},
                 {"isReady", &W::isReady}, {"isReadyNative", &W::isReadyNative}})
            readyAnswer(name, op);

        // The operations with their own argument lists.
        m["init"] = [](W& w, Args& a) -> Json {
            // Declarators in one declaration are initialised from left to right, so these reads
            // follow the array's order. The longer lists below depend on the same rule.
            const std::string appId = a.S(), userType = a.S(), unit = a.S();
            std::string error;
            if (a.Ok(error)) w.init(appId, userType, unit);
            return nullptr;
        };
        m["loadBanner"] = [](W& w, Args& a) -> Json {
            const int direction = a.I();
            const std::string unit = a.S(), position = a.S();
            std::string error;
            if (a.Ok(error)) w.loadBanner(direction, unit, position);
            return nullptr;
        };
        m["showNative"] = [](W& w, Args& a) -> Json {
            const std::string unit = a.S();
            // The four numbers follow the unit as left, top, width, height, and whole numbers are
            // accepted too.
            const float left = a.F(), top = a.F(), width = a.F(), height = a.F();
            std::string error;
            if (a.Ok(error)) w.showNative(unit, left, top, width, height);
            return nullptr;
        };
        m["showInterstitial"] = [](W& w, Args& a) -> Json {
            const std::string unit = a.S(), come = a.S(), token = a.S();
            std::string error;
            if (a.Ok(error)) w.showInterstitial(unit, come, token);
            return nullptr;
        };
        m["showReward"] = [](W& w, Args& a) -> Json {
            const std::string unit = a.S(), position = a.S(), come = a.S(), token = a.S();
            std::string error;
            if (a.Ok(error)) w.showReward(unit, position, come, token);
            return nullptr;
        };
        m["getCloudParam"] = [](W& w, Args& a) -> Json {
            const std::string key = a.S();
            std::string error;
            return a.Ok(error) ? Json(w.getCloudParam(key)) : Json();
        };
        m["getGameConfigParam"] = [](W& w, Args& a) -> Json {
            const std::string key = a.S();
            std::string error;
            return a.Ok(error) ? Json(w.getGameConfigParam(key)) : Json();
        };
        m["getVersionCode"] = [](W& w, Args& a) -> Json {
            std::string error;
            return a.Ok(error) ? Json(w.getVersionCode()) : Json();
        };
        m["release"] = [](W& w, Args& a) -> Json {
            std::string error;
            return a.Ok(error) ? Json(w.release()) : Json();
        };
        m["dataReport"] = [](W& w, Args& a) -> Json {
            const std::string eventId = a.S();
            const int data = a.I();
            std::string error;
            if (a.Ok(error)) w.dataReport(eventId, data);
            return nullptr;
        };
        // The declarations are split where the type changes, and their sequence decides which
        // element goes where: adValue is the third element, amount the fifth, extraId the sixth
        // and scene the seventh.
        m["coinReward"] = [](W& w, Args& a) -> Json {
            const std::string eventId = a.S(), random = a.S();
            const double adValue = a.D();
            const std::string currency = a.S();
            const int amount = a.I(), extraId = a.I();
            const std::string scene = a.S();
            std::string error;
            if (a.Ok(error)) w.coinReward(eventId, random, adValue, currency, amount, extraId, scene);
            return nullptr;
        };
        // Like coinReward but without extraId, so scene is the sixth element. A coinReward list
        // passed here fails with "argument 6 must be a text", because a whole number stands there.
        m["UnlockFruit"] = [](W& w, Args& a) -> Json {
            const std::string eventId = a.S(), random = a.S();
            const double adValue = a.D();
            const std::string currency = a.S();
            const int amount = a.I();
            const std::string scene = a.S();
            std::string error;
            if (a.Ok(error)) w.UnlockFruit(eventId, random, adValue, currency, amount, scene);
            return nullptr;
        };
        // One whole number and then six texts. Swapped texts would pass the type check, so only
        // their order tells fullName from account.
        m["withDraw"] = [](W& w, Args& a) -> Json {
            const int goodsId = a.I();
            const std::string fullName = a.S(), account = a.S(), factory = a.S(), extra = a.S(), category = a.S(),
                              scene = a.S();
            std::string error;
            if (a.Ok(error)) w.withDraw(goodsId, fullName, account, factory, extra, category, scene);
            return nullptr;
        };
        // Read as 64 bits, so a value such as 3000000000, beyond a 32-bit int, arrives whole.
        m["setRemainingTime"] = [](W& w, Args& a) -> Json {
            const std::int64_t remaining = a.L();
            std::string error;
            if (a.Ok(error)) w.setRemainingTime(remaining);
            return nullptr;
        };
        return m;
    }();
    return ops;
}

} // namespace

bool CallNative(VelquinCurrentcyAdSingle& wrapper, const std::string& method, const nlohmann::json& args,
                nlohmann::json& result, std::string& error) {
    const auto found = Ops().find(method);
    if (found == Ops().end()) {
        error = "the bridge has no operation \"" + method + "\"";
        return false;
    }
    // JSON null has size 0, so without this test it would pass as an empty argument list.
    if (!args.is_array()) {
        error = "\"args\" must be an array";
        return false;
    }
    Args reader(args);
    // Null is stored after a misfit as well as for an operation without an answer; the return
    // value tells the two apart.
    result = found->second(wrapper, reader);
    // Nothing has been read since the lambda's own check, so this gives the same verdict, now with
    // the message for the caller.
    return reader.Ok(error);
}

} // namespace lumora::app
