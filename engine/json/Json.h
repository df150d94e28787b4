#pragma once
// JSON texts for the game: parse with an error text instead of an exception,
// and write without throwing. Records with declared fields: see JsonRecord.h.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace lumora::Json {

// Members keep the order in which they were written or read.
using Value = nlohmann::ordered_json;

// The parsed text, or none with why in error (when given).
[[nodiscard]] std::optional<Value> Parse(std::string_view text, std::string* error = nullptr);
// The text of a value; indent < 0 writes one line. Invalid UTF-8 in texts is
// replaced rather than thrown.
[[nodiscard]] std::string Dump(const Value& value, int indent = -1);
// The JSON type of a value in words ("string", "integer", "object"...).
[[nodiscard]] std::string TypeName(const Value& value);

} // namespace lumora::Json
