/*
 * Turns the command line into an Options value, or into an error text or a help request.
 * ParseOptions walks the arguments once from left to right, and options with a value take the
 * following argument through one shared lambda. Numbers must fill their whole argument, and the
 * first bad argument ends the parse. DeviceLanguageFor is separate: BootEngine uses it to turn the
 * --lang table name into a device language name.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>

#include "app/scenario/ScenarioScript.h"
#include "app/scenario/PrintableExcerpt.h"
#include "engine/render/Screen.h"

namespace lumora::app {
namespace {

// from_chars stops at the first character that does not fit, so the end check is what refuses
// "12x". Empty text and numbers too large for T come back as an error code, and out then keeps its
// old value.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// The headless clock turns its seconds into whole seconds and calendar dates:
// from 1970-01-01 to the end of 9999 both always hold.
constexpr double kLatestNow = 253'402'300'799.0;

// stod throws when there is no number or it is out of range, which the catch turns into false. It
// accepts "nan" and "inf", so the caller has to test for them. After trailing text, as in "5s",
// out already holds 5 although the result is false.
bool ParseDouble(const std::string& text, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

} // namespace

std::string UsageText() {
    return "usage: lumora [--headless] [--script FILE] [--bot POLICY] [--events FILE] [--frames N] [--seed S] [--now UNIX_SECONDS]\n"
           "              [--data-dir DIR] [--screen WxH] [--lang NAME] [--log FILE]\n"
           "              [--screenshot-dir DIR] [--draw-every N] [--scene NAME] [--quiet]\n"
           "              [--frame-stats] [--sdk none|desktop|jni] [--sdk-config FILE]\n"
           "              [--paint-pictures DIR]\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
    Options o;
    ParseResult result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like: "--log --quiet" logs to a file named
        // --quiet. Moving i here keeps the loop from reading the value as an option. On false the
        // error is already in result, so callers just return it.
        const auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                result.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Later arguments are not looked at, but a bad one before --help has already ended the
            // parse.
            result.help = true;
            return result;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--quiet") {
            o.quiet = true;
        } else if (a == "--frame-stats") {
            o.frameStats = true;
        } else if (a == "--seed") {
            if (!value(v)) return result;
            if (!ParseNumber(v, o.seed)) return {{}, "--seed takes a whole number, not " + PrintableExcerpt(v)};
            // With a window, BootEngine seeds the random source just when this is set; headless it
            // does so either way.
            o.seedGiven = true;
        } else if (a == "--now") {
            if (!value(v)) return result;
            double now = 0;
            // The finite check is needed for NaN, which compares false with both limits and would
            // otherwise pass.
            if (!ParseDouble(v, now) || !std::isfinite(now) || now < 0 || now > kLatestNow) {
                return {{}, "--now takes Unix seconds from 0 to " + std::to_string(static_cast<long long>(kLatestNow)) +
                                " (year 9999), not " + PrintableExcerpt(v)};
            }
            o.now = now;
        } else if (a == "--script") {
            if (!value(o.script)) return result;
        } else if (a == "--bot") {
            if (!value(o.bot)) return result;
            // An empty name stands for "no bot" in RunHeadless, so letting it through would
            // silently run without one. --events is refused for the same reason.
            if (o.bot.empty()) return {{}, "--bot needs a policy file"};
        } else if (a == "--events") {
            if (!value(o.events)) return result;
            if (o.events.empty()) return {{}, "--events needs a file"};
        } else if (a == "--frames") {
            if (!value(v)) return result;
            // Negative counts are refused because the hosts read a negative frames as "no limit
            // given".
            if (!ParseNumber(v, o.frames) || o.frames < 0 || o.frames > ScenarioScript::kMaxFrame) {
                return {{}, "--frames takes a frame count from 0 to " + std::to_string(ScenarioScript::kMaxFrame) +
                                ", not " + PrintableExcerpt(v)};
            }
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return result;
        } else if (a == "--screen") {
            if (!value(v)) return result;
            const auto size = Screen::Parse(v);
            if (!size) return {{}, "--screen takes WxH such as 1080x1920, not " + PrintableExcerpt(v)};
            o.screenWidth = size->width;
            o.screenHeight = size->height;
        } else if (a == "--lang") {
            if (!value(o.language)) return result;
        } else if (a == "--scene") {
            if (!value(o.scene)) return result;
        } else if (a == "--log") {
            if (!value(o.logFile)) return result;
        } else if (a == "--screenshot-dir") {
            if (!value(o.screenshotDir)) return result;
        } else if (a == "--draw-every") {
            if (!value(v)) return result;
            // 0 is allowed and turns the regular drawing off; screenshots asked for by a script
            // still draw.
            if (!ParseNumber(v, o.drawEvery) || o.drawEvery < 0) return {{}, "--draw-every takes a frame count"};
        } else if (a == "--sdk") {
            if (!value(o.sdk)) return result;
            if (o.sdk != "none" && o.sdk != "desktop" && o.sdk != "jni") {
                return {{}, "--sdk takes none, desktop or jni, not " + PrintableExcerpt(o.sdk)};
            }
        } else if (a == "--sdk-config") {
            if (!value(o.sdkConfig)) return result;
        } else if (a == "--paint-pictures") {
            if (!value(o.paintPictures)) return result;
            if (o.paintPictures.empty()) return {{}, "--paint-pictures needs a folder"};
        } else {
            return {{}, "unknown option " + PrintableExcerpt(a)};
        }
    }
    // Copied over once every argument has passed, so a result with an error holds default options,
    // not half-read ones.
    result.options = o;
    return result;
}

// With --lang Indon the device language becomes "Indonesian", while SetLanguage still gets
// "Indon". A name not listed here comes back unchanged, without a check that such a table exists.
std::string DeviceLanguageFor(const std::string& table) {
    if (table == "Indon") return "Indonesian";
    if (table == "Brazilian Portuguese") return "Portuguese";
    if (table == "Thai language") return "Thai";
    if (table == "Malay") return "Unknown";
    return table; // English, Russian, Vietnamese, or a device name given as it is
}

} // namespace lumora::app
