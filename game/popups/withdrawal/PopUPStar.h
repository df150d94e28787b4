#pragma once
// After a withdrawal result: whether to ask the player for a store rating.
// The platform's own review is asked for whenever "scoreShow" is "0"; our
// rating popup only within the configured versions, a number of times and
// an interval after its last close, never for a flagged user and never
// again once the player rated.
#include <cstdint>
#include <string>

namespace lumora {

struct PopUPStar {
    static constexpr const char* kShownTimesKey = "scoreShowTimes";

    // The configured gates (texts as the SDK gives them).
    struct Config {
        std::string scoreShow;
        std::string scoreShowTimes;
        std::string maxversionCode;
        std::string minversionCode;
        std::string starShowTime;
    };

    // Reads the configuration and the marks and acts.
    static void Run();
    // The decision alone; counts in the stored "scoreShowTimes".
    struct Outcome {
        bool platformReview = false;
        bool ratingPopup = false;
        bool counted = false;
    };
    [[nodiscard]] static Outcome Decide(const Config& config, int versionCode, bool flaggedUser, std::int64_t now);
};

} // namespace lumora
