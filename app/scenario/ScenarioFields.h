#pragma once
// What a scenario line may hold: a table of fields per action (and per probe),
// each with its name, type, whether it is required and its range. The whole
// script is checked against these tables before anything runs, so an action's
// code may take its fields as given.
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace lumora::app {

// Any: any JSON value (a setting's new value, checked by its owner).
enum class FieldType { Integer, Number, String, Boolean, Array, Any };

struct FieldRule {
    std::string name;
    FieldType type = FieldType::String;
    bool required = false;
    // Integers: the inclusive range (a stored int by default).
    std::int64_t min = std::numeric_limits<std::int32_t>::min();
    std::int64_t max = std::numeric_limits<std::int32_t>::max();
    // Strings: the allowed values; empty means any, and `required` strings must not be empty.
    std::vector<std::string> choices;
};

// A check across fields (such as "exactly one of"), run after the field table.
using LineCheck = std::function<bool(const nlohmann::json& line, std::string& error)>;

struct LineFields {
    std::vector<FieldRule> fields;
    LineCheck check;
};

// Short builders for the tables. Numbers must be finite as a float.
[[nodiscard]] FieldRule IntegerField(std::string name, bool required,
                                     std::int64_t min = std::numeric_limits<std::int32_t>::min(),
                                     std::int64_t max = std::numeric_limits<std::int32_t>::max());
[[nodiscard]] FieldRule NumberField(std::string name, bool required);
[[nodiscard]] FieldRule StringField(std::string name, bool required, std::vector<std::string> choices = {});
[[nodiscard]] FieldRule BooleanField(std::string name, bool required);
[[nodiscard]] FieldRule ArrayField(std::string name, bool required);
[[nodiscard]] FieldRule AnyField(std::string name, bool required);

// Checks one value against its spec; error says what the field must be.
[[nodiscard]] bool CheckField(const nlohmann::json& value, const FieldRule& spec, std::string& error);

// Checks the line's fields: each known one by its spec, required ones present,
// and no field outside `common` and the given tables (a misspelt field is an error).
[[nodiscard]] bool CheckLine(const nlohmann::json& line, const std::vector<const LineFields*>& specs,
                             const std::vector<std::string>& common, std::string& error);

} // namespace lumora::app
