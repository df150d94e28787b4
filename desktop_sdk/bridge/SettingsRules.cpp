/*
 * Holds the known settings as constant rows of rules and judges JSON values against them in two
 * ways. DropBadSettings walks a whole object, erases what does not fit and adds a line for each
 * problem; SettingProblem follows one dotted path and only answers, changing nothing. Both look
 * keys up with Find, judge a single value with Fits and leave the inside of a group to
 * Checker::Members. Wanted, Given and Used word the parts of a line.
 */
#include "desktop_sdk/bridge/SettingsRules.h"

#include <cmath>
#include <span>
#include <string_view>
#include <utility>

namespace lumora::desktop {
namespace {

enum class Kind {
    Number,      // a number in [low, high]
    Whole,       // a whole number in [low, high]
    Flag,        // true or false
    Text,        // a text
    Choice,      // one of the texts of choices
    Scalars,     // an object of texts, numbers and true/false (online parameters)
    AnyObject,   // an object of any values
    Table,       // JSON text or a JSON value (the fruit tables)
    TextOrValue, // a text or an object
    Group,       // an object of the keys of members
    Checked,     // an object checked by its reader (the reward server)
};

// The fields after kind are read by some kinds only: low and high by Number and Whole, choices by
// Choice, members by Group. A rule holds views, not copies, so the arrays it points to must live
// as long as the rule, as the constants below do.
struct Rule {
    const char* key;
    Kind kind;
    double low = 0.0;
    double high = 0.0;
    std::span<const char* const> choices = {};
    std::span<const Rule> members = {};
};

constexpr const char* kPushes[] = {"", "slots", "pushslots"};

constexpr Rule kDevice[] = {
    {"id", Kind::Text}, {"smid", Kind::Text}, {"channel", Kind::Text}, {"finderInfo", Kind::TextOrValue}};
constexpr Rule kAdverts[] = {
    {"loadDelay", Kind::Number, 0.0, 60.0},
    {"fillRate", Kind::Number, 0.0, 1.0},
    {"rewardLength", Kind::Number, 0.0, 600.0},
    {"rewardCloseAfter", Kind::Number, 0.0, 600.0},
    {"interstitialCloseAfter", Kind::Number, 0.0, 600.0},
    {"priceInt", Kind::Text},
    {"currency", Kind::Text},
};
constexpr Rule kFaults[] = {{"noNetwork", Kind::Flag}, {"noFill", Kind::Flag}, {"calls", Kind::AnyObject}};
constexpr Rule kTop[] = {
    {"latency", Kind::Number, 0.0, 30.0},
    {"release", Kind::Flag},
    {"onlineEarning", Kind::Flag},
    {"versionCode", Kind::Whole, 0.0, 2147483647.0},
    {"pushAtStart", Kind::Choice, 0.0, 0.0, kPushes},
    {"cloud", Kind::Scalars},
    {"gameConfig", Kind::AnyObject},
    {"fruitWeight", Kind::Table},
    {"fruitScale", Kind::Table},
    {"device", Kind::Group, 0.0, 0.0, {}, kDevice},
    {"adverts", Kind::Group, 0.0, 0.0, {}, kAdverts},
    {"faults", Kind::Group, 0.0, 0.0, {}, kFaults},
    {"server", Kind::Checked},
};

const Rule* Find(const std::span<const Rule> rules, const std::string_view key) {
    for (const Rule& rule : rules) {
        if (key == rule.key) return &rule;
    }
    return nullptr;
}

// Whole values are printed without a decimal point: 30.0 gives 30, while 0.5 stays 0.5. The 1e15
// limit keeps the cast to a 64-bit integer in range.
std::string Figure(const double value) {
    nlohmann::json number = value;
    if (value == std::floor(value) && std::abs(value) < 1e15) number = static_cast<std::int64_t>(value);
    return number.dump();
}

std::string Wanted(const Rule& rule) {
    switch (rule.kind) {
    case Kind::Number: return "a number from " + Figure(rule.low) + " to " + Figure(rule.high);
    case Kind::Whole: return "a whole number from " + Figure(rule.low) + " to " + Figure(rule.high);
    case Kind::Flag: return "true or false";
    case Kind::Text: return "a text";
    case Kind::Choice: {
        std::string list;
        for (const char* const choice : rule.choices) list += (list.empty() ? "" : ", ") + nlohmann::json(choice).dump();
        return "one of " + list;
    }
    case Kind::Table: return "JSON text, an object, an array or null";
    case Kind::TextOrValue: return "a text or an object";
    default: return "an object";
    }
}

bool IsScalar(const nlohmann::json& value) {
    return value.is_null() || value.is_string() || value.is_number() || value.is_boolean();
}

// Whether value has the rule's type and range, looking no deeper than its own level.
bool Fits(const Rule& rule, const nlohmann::json& value) {
    if (value.is_null()) return true; // null means unset: the default applies
    switch (rule.kind) {
    case Kind::Number: return value.is_number() && value.get<double>() >= rule.low && value.get<double>() <= rule.high;
    case Kind::Whole:
        // A number held as floating point is refused even when it is whole, so 3 fits versionCode
        // but 3.0 does not.
        return value.is_number_integer() && value.get<double>() >= rule.low && value.get<double>() <= rule.high;
    case Kind::Flag: return value.is_boolean();
    case Kind::Text: return value.is_string();
    case Kind::Choice:
        if (!value.is_string()) return false;
        for (const char* const choice : rule.choices) {
            if (value.get<std::string>() == choice) return true;
        }
        return false;
    case Kind::Table: return value.is_string() || value.is_object() || value.is_array();
    case Kind::TextOrValue: return value.is_string() || value.is_object();
    // Scalars, AnyObject, Group and Checked need only be objects here; Members looks inside a
    // Group or Scalars value afterwards. A new Kind without a case of its own lands here too.
    default: return value.is_object();
    }
}

// What a line shows of a value: short, and ASCII so that a cut splits no character.
std::string Given(const nlohmann::json& value) {
    std::string text = value.dump(-1, ' ', true);
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}

std::string Used(const nlohmann::json* const fallback) {
    if (fallback == nullptr || fallback->is_null()) return "it is left unset (the built-in value applies)";
    return Given(*fallback) + " is used";
}

class Checker {
public:
    Checker(std::string label, std::vector<std::string>& problems) : m_Label(std::move(label)), m_Problems(problems) {}

    // Checks the members of object against rules, erasing what does not fit.
    void Members(nlohmann::json& object, const std::span<const Rule> rules, const nlohmann::json* const defaults,
                 const std::string& where) const {
        // Keys to drop are collected first and erased after the loop, since erasing a member while
        // items() walks the object would invalidate the iteration.
        std::vector<std::string> bad;
        for (auto& [key, value] : object.items()) {
            const Rule* const rule = Find(rules, key);
            if (rule == nullptr) {
                Say(where + key, "is not a setting of the stand-in; it is left out");
                bad.push_back(key);
                continue;
            }
            // Looked up at the same depth as the value, so that the line can name what takes over;
            // null when defaults has no such member.
            const nlohmann::json* const fallback = Member(defaults, key);
            if (!Fits(*rule, value)) {
                Say(where + key, "is " + Given(value) + ", should be " + Wanted(*rule) + "; " + Used(fallback));
                bad.push_back(key);
            } else if (rule->kind == Kind::Group && value.is_object()) {
                // Only the bad member of a group goes: given {"adverts": {"fillRate": 2,
                // "currency": "X"}}, this call reports adverts.fillRate, erases it and leaves
                // currency. A null group passes Fits, hence the is_object test.
                Members(value, rule->members, fallback, where + key + ".");
            } else if (rule->kind == Kind::Scalars && value.is_object()) {
                Scalars(value, where + key + ".");
            }
        }
        for (const std::string& key : bad) object.erase(key);
    }

private:
    void Scalars(nlohmann::json& object, const std::string& where) const {
        std::vector<std::string> bad;
        for (const auto& [key, value] : object.items()) {
            if (IsScalar(value)) continue;
            Say(where + key, "is " + Given(value) + ", should be a text, a number or true/false; it is left unset");
            bad.push_back(key);
        }
        for (const std::string& key : bad) object.erase(key);
    }

    // Gives null for a missing object, a non-object or an absent key, so Members can pass the
    // result down a level untested.
    static const nlohmann::json* Member(const nlohmann::json* const object, const std::string& key) {
        if (object == nullptr || !object->is_object()) return nullptr;
        const auto found = object->find(key);
        return found == object->end() ? nullptr : &*found;
    }

    void Say(const std::string& key, const std::string& what) const {
        m_Problems.push_back(m_Label + ": \"" + key + "\" " + what);
    }

    std::string m_Label;
    std::vector<std::string>& m_Problems;
};

} // namespace

void DropBadSettings(nlohmann::json& values, const nlohmann::json& defaults, const std::string& file,
                     std::vector<std::string>& problems) {
    // Anything but an object is left as it is, with no line in problems.
    if (!values.is_object()) return;
    Checker("SDK settings " + file, problems).Members(values, kTop, &defaults, "");
}

// Each round takes one part of the path, finds its rule among the current rules, then judges value
// at the last part or goes down a level. For adverts.fillRate with 2, the first round switches
// rules to kAdverts and moves start to 8; the second finds no further dot and answers that it
// should be a number from 0 to 1, not 2. An empty part matches no rule.
std::optional<std::string> SettingProblem(const std::string& dottedPath, const nlohmann::json& value) {
    std::span<const Rule> rules = kTop;
    std::size_t start = 0;
    std::string walked;
    while (true) {
        const std::size_t dot = dottedPath.find('.', start);
        const std::string part = dottedPath.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        walked += (walked.empty() ? "" : ".") + part;
        const Rule* const rule = Find(rules, part);
        if (rule == nullptr) return "\"" + walked + "\" is not a setting of the stand-in";
        if (dot == std::string::npos) {
            if (!Fits(*rule, value)) return "\"" + walked + "\" should be " + Wanted(*rule) + ", not " + Given(value);
            if (rule->kind == Kind::Group && value.is_object()) {
                // Members erases what it rejects, so it works on a copy and the caller's value
                // stays whole. One reason is enough for the answer, so only the first line is
                // returned.
                nlohmann::json copy = value;
                std::vector<std::string> problems;
                Checker("SDK setting", problems).Members(copy, rule->members, nullptr, walked + ".");
                if (!problems.empty()) return problems.front();
            }
            return std::nullopt;
        }
        switch (rule->kind) {
        case Kind::Group: rules = rule->members; break;
        case Kind::Scalars:
            // One level below: an online parameter.
            if (dottedPath.find('.', dot + 1) == std::string::npos && !IsScalar(value)) {
                return "\"" + dottedPath + "\" should be a text, a number or true/false, not " + Given(value);
            }
            return std::nullopt;
        case Kind::AnyObject:
        case Kind::Checked: return std::nullopt;
        // The path goes on below a setting that has no rules for members: latency.x is answered
        // with "latency" is a number from 0 to 30, not an object.
        default: return "\"" + walked + "\" is " + Wanted(*rule) + ", not an object";
        }
        start = dot + 1;
    }
}

} // namespace lumora::desktop
