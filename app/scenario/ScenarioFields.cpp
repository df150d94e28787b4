/*
 * Builds field rules and checks JSON against them. The builders start from a common base and add a
 * range or a list of choices where the type has one. CheckLine finds the rule for each field in
 * the tables it is given and leaves the value to CheckField, then looks for missing fields and
 * runs the checks that span several fields. The first failure ends the check with its reason in
 * error.
 */
#include "app/scenario/ScenarioFields.h"

#include <algorithm>
#include <cmath>

#include "app/scenario/PrintableExcerpt.h"

namespace lumora::app {
namespace {

FieldRule Make(std::string name, const FieldType type, const bool required) {
    FieldRule spec;
    spec.name = std::move(name);
    spec.type = type;
    spec.required = required;
    return spec;
}

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// Unsigned values are compared as unsigned, since a huge one would turn negative as a signed
// number: 18446744073709551615 would read as -1 and pass the default range. Testing max >= 0 first
// keeps a negative max from becoming a huge limit when cast, and once number <= max holds, the
// cast back to signed cannot overflow.
bool IntegerInRange(const nlohmann::json& value, const FieldRule& spec) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return spec.max >= 0 && number <= static_cast<std::uint64_t>(spec.max) &&
               static_cast<std::int64_t>(number) >= spec.min;
    }
    const auto number = value.get<std::int64_t>();
    return number >= spec.min && number <= spec.max;
}

std::string Choices(const std::vector<std::string>& choices) {
    std::string text;
    for (const auto& choice : choices) text += (text.empty() ? "" : ", ") + choice;
    return text;
}

} // namespace

FieldRule IntegerField(std::string name, const bool required, const std::int64_t min, const std::int64_t max) {
    FieldRule spec = Make(std::move(name), FieldType::Integer, required);
    spec.min = min;
    spec.max = max;
    return spec;
}

FieldRule NumberField(std::string name, const bool required) {
    return Make(std::move(name), FieldType::Number, required);
}

FieldRule StringField(std::string name, const bool required, std::vector<std::string> choices) {
    FieldRule spec = Make(std::move(name), FieldType::String, required);
    spec.choices = std::move(choices);
    return spec;
}

FieldRule BooleanField(std::string name, const bool required) {
    return Make(std::move(name), FieldType::Boolean, required);
}

FieldRule ArrayField(std::string name, const bool required) {
    return Make(std::move(name), FieldType::Array, required);
}

FieldRule AnyField(std::string name, const bool required) { return Make(std::move(name), FieldType::Any, required); }

bool CheckField(const nlohmann::json& value, const FieldRule& spec, std::string& error) {
    const std::string name = Quoted(spec.name);
    switch (spec.type) {
    case FieldType::Integer:
        // The JSON type decides, not the value: 5.0 is parsed as a floating-point number and is
        // refused although it is whole. The type test must come first, as IntegerInRange reads the
        // value as an integer.
        if (!value.is_number_integer() || !IntegerInRange(value, spec)) {
            error = name + " must be a whole number from " + std::to_string(spec.min) + " to " +
                    std::to_string(spec.max);
            return false;
        }
        return true;
    case FieldType::Number: {
        // A value beyond float would be stored as infinity.
        const bool fits = value.is_number() && std::isfinite(value.get<double>()) &&
                          std::fabs(value.get<double>()) <= std::numeric_limits<float>::max();
        if (!fits) error = name + " must be a finite number within the range of a float";
        return fits;
    }
    case FieldType::String:
        if (!value.is_string()) {
            error = name + " must be a string";
            return false;
        }
        // Choices are tested before emptiness, so an empty string passes a rule with choices only
        // if it is listed and the field is optional. An optional string without choices may be
        // empty.
        if (!spec.choices.empty() &&
            std::find(spec.choices.begin(), spec.choices.end(), value.get<std::string>()) == spec.choices.end()) {
            error = name + " must be one of " + Choices(spec.choices) + ", not \"" +
                    PrintableExcerpt(value.get<std::string>(), 40) + "\"";
            return false;
        }
        if (spec.required && value.get<std::string>().empty()) {
            error = name + " must not be empty";
            return false;
        }
        return true;
    case FieldType::Boolean:
        if (!value.is_boolean()) error = name + " must be true or false";
        return value.is_boolean();
    case FieldType::Array:
        if (!value.is_array()) error = name + " must be an array";
        return value.is_array();
    case FieldType::Any: return true;
    }
    // Reached only if type holds a value outside the enum; such a rule accepts nothing.
    return false;
}

// Works in two passes: first the fields the line has, then the ones it lacks. The line must be a
// JSON object, as its items are looked up by name.
bool CheckLine(const nlohmann::json& line, const std::vector<const LineFields*>& specs,
               const std::vector<std::string>& common, std::string& error) {
    for (const auto& [name, value] : line.items()) {
        // Common fields are skipped without a look at their values, so the caller must have
        // checked those itself.
        if (std::find(common.begin(), common.end(), name) != common.end()) continue;
        const FieldRule* found = nullptr;
        for (const LineFields* spec : specs) {
            for (const FieldRule& field : spec->fields) {
                // The search does not stop at a match, so if two tables name the same field, the
                // last rule applies.
                if (field.name == name) found = &field;
            }
        }
        if (found == nullptr) {
            error = "unknown field \"" + PrintableExcerpt(name, 40) + "\"";
            return false;
        }
        if (!CheckField(value, *found, error)) return false;
    }
    // A line such as {"at": 5, "do": "probe", "what": "pref"} passes the first pass, as each field
    // it has is valid, and fails here because the pref table requires "key".
    for (const LineFields* spec : specs) {
        for (const FieldRule& field : spec->fields) {
            if (field.required && !line.contains(field.name)) {
                error = "needs " + Quoted(field.name);
                return false;
            }
        }
        // By now each given field has passed its rule and this table's required fields are
        // present, so the check may read them without testing their types again.
        if (spec->check && !spec->check(line, error)) return false;
    }
    return true;
}

} // namespace lumora::app
