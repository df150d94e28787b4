/*
 * Decides whether to ask the player for a rating and then asks. Run collects the SDK's parameters,
 * the version code and the user flag, hands them to Decide and acts on the Outcome. Decide also
 * reads the stored marks and raises the shown count, so calling it changes state even when no
 * popup follows.
 */
#include "game/popups/withdrawal/PopUPStar.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/store/Prefs.h"
#include "game/popups/core/PopManager.h"
#include "game/popups/review/StarReviewPopup.h"
#include "game/sdk/VelquinCurrentcyAdSingle.h"
#include "game/userinfo/UserInfoManager.h"

namespace lumora {
namespace {

// A whole number, 0 when the text is none.
std::int64_t Integer(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both checks are needed: from_chars stops at the first non-digit without an error, so "12a"
    // would otherwise read as 12. Empty and overflowing texts give 0 too.
    return problem == std::errc() && end == text.data() + text.size() ? value : 0;
}

} // namespace

PopUPStar::Outcome PopUPStar::Decide(const Config& config, const int versionCode, const bool flaggedUser,
                                     const std::int64_t now) {
    Outcome outcome;
    const std::int64_t interval = Integer(config.starShowTime);
    const std::int64_t maxVersion = Integer(config.maxversionCode);
    const std::int64_t minVersion = Integer(config.minversionCode);
    const std::int64_t maxTimes = Integer(config.scoreShowTimes);
    IKeyValueStore& marks = Prefs::Secure();
    const std::int64_t last = Integer(marks.GetString(StarReviewPopup::kClosedAtKey, "0"));
    // Set before the gates below, so versions, count and flag do not hold back the platform
    // review.
    outcome.platformReview = config.scoreShow == "0";
    const std::int64_t shown = marks.GetInt(kShownTimesKey, 0);
    // The version bounds are inclusive. An unreadable maxversionCode counts as 0 and so shuts out
    // versions above 0.
    if (shown > maxTimes || versionCode < minVersion || versionCode > maxVersion || flaggedUser) return outcome;
    // Times are in seconds: a close at 1000 with an interval of 600 allows the popup from 1600 on.
    outcome.ratingPopup =
        marks.GetInt(StarReviewPopup::kRatedKey, 0) == 0 && config.scoreShow == "1" && now >= last + interval;
    // Counts each call that passes the gates, even when ratingPopup came out false.
    marks.SetInt(kShownTimesKey, static_cast<int>(shown + 1));
    outcome.counted = true;
    return outcome;
}

void PopUPStar::Run() {
    VelquinCurrentcyAdSingle sdk;
    const Config config{sdk.getGameConfigParam("scoreShow"), sdk.getGameConfigParam("scoreShowTimes"),
                        sdk.getGameConfigParam("maxversionCode"), sdk.getGameConfigParam("minversionCode"),
                        sdk.getGameConfigParam("starShowTime")};
    const int versionCode = sdk.getVersionCode();
    Log::Info("versionCode" + std::to_string(versionCode) + "scoreShow" + config.scoreShow + "scoreShowTimes" +
              config.scoreShowTimes + "maxversionCode" + config.maxversionCode + "minversionCode" +
              config.minversionCode + "starShowTimestr" + config.starShowTime);
    const UserInfoManager* users = UserInfoManager::Existing();
    const Outcome outcome = Decide(config, versionCode, users != nullptr && users->Flag(), Clock::UnixSeconds());
    if (outcome.platformReview) sdk.launchReviewFlow();
    if (outcome.ratingPopup) PopManager::Instance().Show(PopType::StarReviewPopup, {});
}

} // namespace lumora
