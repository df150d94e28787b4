#pragma once
// Shared helpers of the SDK layer: the readers of the online parameters (each
// read asks the SDK afresh through a new bridge wrapper; an empty answer gives
// the parameter's default), the SDK layer's marks in the encrypted store, the
// countdown text and the web addresses.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "game/base/VelquinOnlineParam.h"

namespace lumora {

class VelquinUtils {
public:
    // The text of the parameter, or the default when the SDK answers empty.
    [[nodiscard]] static std::string FirebaseOnlineParameters(const std::string& key, const std::string& defaultValue);
    [[nodiscard]] static std::string OnlineParametersStringByFirebase(const std::string& key,
                                                                      const std::string& defaultValue);
    // The text read as a 32-bit integer; 0 when it is not one (the default is
    // not used then: it only stands in for an empty answer).
    [[nodiscard]] static int OnlineParametersIntByFirebase(const std::string& key, const std::string& defaultValue);
    // The switch reading: true exactly for "on" or "1" (case-sensitive).
    [[nodiscard]] static bool On(const std::string& key, const std::string& defaultValue);
    [[nodiscard]] static bool On(std::string_view text);

    // The same reads for a declared parameter.
    [[nodiscard]] static std::string FirebaseOnlineParameters(const VelquinOnlineParam& param);
    [[nodiscard]] static std::string OnlineParametersStringByFirebase(const VelquinOnlineParam& param);
    [[nodiscard]] static int OnlineParametersIntByFirebase(const VelquinOnlineParam& param);
    [[nodiscard]] static bool On(const VelquinOnlineParam& param);

    // The last extra data the SDK sent ("extraData").
    [[nodiscard]] static std::string extraData();
    static void SetExtraData(const std::string& value);
    // Cross-promotion shown today ("CrossTodayPopFlg").
    [[nodiscard]] static int CrossTodayPopFlg();
    static void SetCrossTodayPopFlg(int value);

    [[nodiscard]] static std::string GetPrefsStringByKey(const std::string& key, const std::string& defaultValue);
    static void SavePrefsStringByKeyValue(const std::string& key, const std::string& value);
    static void SavePrefsIntByKeyValue(const std::string& key, int value);
    // True exactly once per key: the first time it is asked (the key then holds 1).
    [[nodiscard]] static bool IfFirstCheckPrefs(const std::string& key);
    // On the first run, keeps the current date and time under "Velquin_Fist_Time_Value".
    static void SaveFirstLoginTime();
    // True while the player was never asked for a review.
    [[nodiscard]] static bool FirstShowReview();
    static void AddReviewLog();
    // Raised by AddReviewLog while the player was never asked before (the game
    // sends the review's Adjust event on it).
    [[nodiscard]] static Event<>& FirstReviewAsked();

    // Where the web pages are; configuration of the build.
    struct Addresses {
        std::string privacyPolicy = "https://www.velquin.com/privacy-policy.html";
        std::string home = "https://www.velquin.com/";
        std::string applicationId = "com.velquin.lumora";
        std::string userAgreement = "https://www.velquin.com/user-agreement.html";
    };
    static void SetAddresses(Addresses addresses);
    [[nodiscard]] static const Addresses& GetAddresses();
    static bool OpenPrivacyURL();
    static bool OpenVelquinURL();
    static bool OpenUserAgreementURL();
    // The store page "market://details?id=" + the application identifier.
    [[nodiscard]] static std::string ReviewURL();
    static bool OpenReviewURL();
    static void QuitApp();

    // The time left until end (Unix seconds): none when end is not in the
    // future; "hh:mm:ss" (hours of the day part only) when fewer than 2 whole
    // days remain; else the localised "Days" for the whole days, two spaces
    // and "hh:mm:ss".
    [[nodiscard]] static std::optional<std::string> CountDownTimeString(std::int64_t end);
    [[nodiscard]] static std::optional<std::string> CountDownTimeString(std::int64_t end, std::int64_t now);
};

} // namespace lumora
