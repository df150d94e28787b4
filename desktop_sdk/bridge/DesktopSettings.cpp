/*
 * Turns a designer's settings file into one JSON object that the getters read, starting from a
 * built-in commented text. Load refuses a file whole in stages: kind and size first, then UTF-8,
 * then nesting depth, then being a JSON object. What passes is filtered key by key and laid over
 * the defaults, so a partial file is enough. The getters look into m_Values at each call, so a
 * value changed through Set shows in the next answer.
 */
#include "desktop_sdk/bridge/DesktopSettings.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "desktop_sdk/bridge/SettingsRules.h"

namespace lumora::desktop {
namespace {

// This text is both written out as the first-run file and parsed by the default constructor, so
// the two cannot disagree. It must stay valid JSON apart from its comments, because that
// constructor parses it with exceptions on.
constexpr const char* kDefaultFile = R"(// Settings of the desktop stand-in for the native SDK. Comments are allowed.
// A key left out (or null) answers empty, so the game's built-in default applies.
{
  // Seconds of game time between a call and its answer.
  "latency": 0.25,
  // What release() answers: true switches the game's logging off.
  "release": false,
  // The cash-reward switch sent after init ("OnlineEarningSwitchChanged": "1" or "0").
  "onlineEarning": true,
  // What getVersionCode() answers.
  "versionCode": 1,
  // A push sent after init: "" (none), "slots" or "pushslots".
  "pushAtStart": "",

  // Online parameters, getCloudParam(key). Text, numbers or true/false.
  "cloud": {
    // "LOGSwitch": "1",
    // "intCompound_Reward_TimeInter": 30
  },
  // Game-configuration values, getGameConfigParam(key).
  "gameConfig": {},
  // The fruit tables as getFruitWeightDic() and getFruitScaleDic() answer
  // them: JSON text or a JSON value; null keeps the built-in tables.
  "fruitWeight": null,
  "fruitScale": null,

  "adverts": {
    // Seconds from a load call to its loaded (or failed) message.
    "loadDelay": 1.0,
    // Share of loads that fill, 0 to 1 (drawn from the seeded random source).
    "fillRate": 1.0,
    // A rewarded video lasts this long; closing it earlier forfeits the reward.
    "rewardLength": 15.0,
    // The close button of a rewarded video shows after this many seconds.
    "rewardCloseAfter": 5.0,
    // The close button of an interstitial shows after this many seconds.
    "interstitialCloseAfter": 3.0,
    // Sent with the opened message of a rewarded video.
    "priceInt": "0.0125",
    "currency": "USD"
  },

  // Standing faults. "calls" maps a bridge method to a fault:
  //   {"kind": "error"}        an error answer
  //   {"kind": "no_answer"}    no answer at all
  //   {"kind": "delay", "seconds": 12}
  //   {"kind": "refuse_1029"}  coinReward: human verification asked
  //   {"kind": "refuse_1030"}  coinReward: no more rewards today
  // with an optional "times": N (then the fault is used up).
  "faults": {
    "noNetwork": false,
    "noFill": false,
    "calls": {}
  },

  // The local reward server's amounts, prices, odds and budgets.
  "server": {}
}
)";

// Text is returned bare because dump() would put quotes around it: "1" answers 1, the number 30
// answers 30, true answers true, and an object answers its compact JSON.
std::string AsText(const nlohmann::json& value) {
    if (value.is_null()) return {};
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

// A missing group, a group that is not an object, a missing key and a null all give the same empty
// text, so a caller cannot tell them apart.
std::string Member(const nlohmann::json& values, const char* group, const std::string& key) {
    const auto g = values.find(group);
    if (g == values.end() || !g->is_object()) return {};
    const auto v = g->find(key);
    return v == g->end() ? std::string() : AsText(*v);
}

// Lays the designer's values over the defaults, object by object. Unlike a
// JSON merge patch a null is kept: it means "unset" here, not "remove".
void Overlay(nlohmann::json& base, const nlohmann::json& over) {
    for (const auto& [key, value] : over.items()) {
        // The merge goes inward only when both sides are objects: {"adverts": {"fillRate": 0.5}}
        // changes that share and leaves loadDelay at 1.0. In every other case, arrays included,
        // the new value replaces the old one whole.
        if (value.is_object() && base.contains(key) && base[key].is_object()) Overlay(base[key], value);
        else base[key] = value;
    }
}

// Reads a regular file of at most kMaxSettingsBytes into text; why not, otherwise.
// Opened without blocking, so that a FIFO named by mistake cannot hold the launch.
std::optional<std::string> ReadSettingsText(const std::string& path, std::string& text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::string("cannot be opened: ") + std::strerror(errno);
    struct stat info {};
    // Stays empty on success. The branches below fill it instead of returning, so that they all
    // reach the one close at the end; text is meaningful only when it is empty.
    std::optional<std::string> refusal;
    if (::fstat(fd, &info) != 0) {
        refusal = std::string("cannot be read: ") + std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        refusal = "is not a regular file";
    } else if (info.st_size > kMaxSettingsBytes) {
        refusal = "is " + std::to_string(info.st_size) + " bytes, more than the " + std::to_string(kMaxSettingsBytes) +
                  " a settings file may have";
    } else {
        // Read one byte past the limit: a file that grew since fstat is refused too.
        text.resize(static_cast<std::size_t>(kMaxSettingsBytes) + 1);
        std::size_t got = 0;
        // read may deliver fewer bytes than asked for, so the loop runs until end of file (0) or a
        // full buffer, with got as the next write position. A call interrupted by a signal is
        // simply repeated.
        while (got < text.size()) {
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                refusal = std::string("cannot be read: ") + std::strerror(errno);
                break;
            }
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
        }
        text.resize(got);
        // With a limit of 1048576 the buffer holds 1048577 bytes: a file of exactly the limit
        // stops one short and passes, while a full buffer proves there was too much.
        if (!refusal && got > static_cast<std::size_t>(kMaxSettingsBytes)) {
            refusal = "is more than the " + std::to_string(kMaxSettingsBytes) + " bytes a settings file may have";
        }
    }
    ::close(fd);
    return refusal;
}

// Where text stops being UTF-8, as the library reports it, or none.
std::optional<std::string> NotUtf8(const std::string& text) {
    // Building a JSON string does not check its bytes, but dump() does and throws a type_error at
    // the first bad one. The dumped text itself is not needed.
    try {
        (void)nlohmann::json(text).dump();
        return std::nullopt;
    } catch (const nlohmann::json::type_error& failure) {
        // Drops the library's prefix from the message and keeps the part that says where; if the
        // wording is not found, the whole message is kept.
        const std::string what = failure.what();
        const std::size_t start = what.find("invalid UTF-8");
        return start == std::string::npos ? what : what.substr(start);
    }
}

} // namespace

// The last two arguments turn on exceptions and the skipping of comments, which plain JSON does
// not have.
DesktopSettings::DesktopSettings() : m_Values(nlohmann::json::parse(kDefaultFile, nullptr, true, true)) {}

// Anything but an object becomes an empty one, because value(), as the fruit table getters use it,
// throws on other types. No defaults are filled in here.
DesktopSettings::DesktopSettings(nlohmann::json values) : m_Values(std::move(values)) {
    if (!m_Values.is_object()) m_Values = nlohmann::json::object();
}

const char* DesktopSettings::DefaultFileText() { return kDefaultFile; }

DesktopSettings DesktopSettings::Load(const std::string& path, const bool writeDefault, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        if (!writeDefault) {
            error = "no SDK settings file " + path + "; the defaults apply";
            return {};
        }
        std::ofstream out(path, std::ios::binary);
        out << kDefaultFile;
        // A failed open shows here too, since writing to an unopened stream leaves it in a failed
        // state. The defaults are returned either way; only error differs.
        if (!out) error = "cannot write the default SDK settings file " + path;
        return {};
    }
    std::string text;
    if (const std::optional<std::string> refusal = ReadSettingsText(path, text)) {
        error = "the SDK settings file " + path + " " + *refusal + "; the defaults apply";
        return {};
    }
    // Asked before parsing so that the message can say where the text goes wrong; the parse below
    // runs without exceptions and gives no reason.
    if (const std::optional<std::string> where = NotUtf8(text)) {
        error = "the SDK settings file " + path + " is not UTF-8 text (" + *where + "); the defaults apply";
        return {};
    }
    bool tooDeep = false;
    // The parser itself keeps no stack, but copying a deep value would: past
    // the limit every value is discarded and the file refused.
    const nlohmann::json::parser_callback_t depthGuard = [&tooDeep](const int depth, nlohmann::json::parse_event_t,
                                                                    nlohmann::json&) {
        // Depth counts the containers around an event: 0 for the outermost brace, 1 for its keys.
        // Once set, tooDeep stays set, so shallower values that follow are discarded as well.
        if (depth > kMaxSettingsDepth) tooDeep = true;
        return !tooDeep;
    };
    nlohmann::json parsed = nlohmann::json::parse(text, depthGuard, false, true);
    // Must come before the object test: a discarded result is not an object either, and the
    // designer would get the wrong reason.
    if (tooDeep) {
        error = "the SDK settings file " + path + " nests deeper than " + std::to_string(kMaxSettingsDepth) +
                " levels; the defaults apply";
        return {};
    }
    // A syntax error gives a discarded value here instead of an exception; valid JSON such as [1,
    // 2] fails the second test.
    if (parsed.is_discarded() || !parsed.is_object()) {
        error = "the SDK settings file " + path + " is not a JSON object; the defaults apply";
        return {};
    }
    // Keys the designer left out, or gave a wrong type or range, keep their defaults.
    DesktopSettings settings;
    // Has to run before Overlay, which copies whatever it is given without checking. A key taken
    // out of parsed here leaves the default below it untouched.
    DropBadSettings(parsed, settings.m_Values, path, settings.m_Problems);
    Overlay(settings.m_Values, parsed);
    return settings;
}

std::string DesktopSettings::CloudParam(const std::string& key) const { return Member(m_Values, "cloud", key); }
std::string DesktopSettings::GameConfigParam(const std::string& key) const {
    return Member(m_Values, "gameConfig", key);
}
std::string DesktopSettings::FruitWeightTable() const { return AsText(m_Values.value("fruitWeight", nlohmann::json())); }
std::string DesktopSettings::FruitScaleTable() const { return AsText(m_Values.value("fruitScale", nlohmann::json())); }

// A null group means a top-level key, such as latency. Whole and fractional numbers both count,
// but the text "0.25" or a true gives the fallback.
double DesktopSettings::Number(const char* group, const char* key, const double fallback) const {
    const nlohmann::json* holder = &m_Values;
    if (group != nullptr) {
        const auto g = m_Values.find(group);
        if (g == m_Values.end() || !g->is_object()) return fallback;
        holder = &*g;
    }
    const auto v = holder->find(key);
    return v != holder->end() && v->is_number() ? v->get<double>() : fallback;
}

// Looks at top-level keys only, and a number does not count as a flag: 1 gives the fallback.
bool DesktopSettings::Flag(const char* key, const bool fallback) const {
    const auto v = m_Values.find(key);
    return v != m_Values.end() && v->is_boolean() ? v->get<bool>() : fallback;
}

// Null gives the fallback here, where the bridge getters would answer empty. An empty text that is
// present is returned as it stands.
std::string DesktopSettings::Text(const char* group, const char* key, const std::string& fallback) const {
    const auto g = m_Values.find(group);
    if (g == m_Values.end() || !g->is_object()) return fallback;
    const auto v = g->find(key);
    return v != g->end() && !v->is_null() ? AsText(*v) : fallback;
}

bool DesktopSettings::Set(const std::string& dottedPath, const nlohmann::json& value, std::string& error) {
    if (dottedPath.empty()) {
        error = "an empty setting name";
        return false;
    }
    // A name with two dots in a row or a dot at its end skips the rules, so that the walk below
    // can report the empty part itself.
    if (dottedPath.find("..") == std::string::npos && dottedPath.back() != '.') {
        if (const std::optional<std::string> problem = SettingProblem(dottedPath, value)) {
            error = *problem;
            return false;
        }
    }
    // Walks one part at a time. For "adverts.fillRate" the dot is at 7, so the first part is
    // "adverts" and start becomes 8; no further dot is found, so "fillRate" is the key that is
    // set.
    nlohmann::json* node = &m_Values;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = dottedPath.find('.', start);
        const std::string part = dottedPath.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (part.empty()) {
            error = "an empty part in the setting name " + dottedPath;
            return false;
        }
        // Indexing a number or a text by name would throw, so a path such as "latency.x" is
        // stopped here.
        if (!node->is_object()) {
            error = "the setting " + dottedPath + " goes through a value that is not an object";
            return false;
        }
        if (dot == std::string::npos) {
            (*node)[part] = value;
            return true;
        }
        // Indexing an absent key inserts a null, which the next line turns into an object. A key
        // that was null already, such as fruitWeight, is opened up in the same way.
        node = &(*node)[part];
        if (node->is_null()) *node = nlohmann::json::object();
        start = dot + 1;
    }
}

} // namespace lumora::desktop
