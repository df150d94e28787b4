/*
 * Wraps nlohmann-json so that a malformed text comes back as an empty optional with a message, and
 * names value types in words that fit into a decoder's error text.
 */
#include "engine/json/Json.h"

namespace lumora::Json {

std::optional<Value> Parse(const std::string_view text, std::string* const error) {
    try {
        return Value::parse(text.begin(), text.end());
    } catch (const Value::exception& failure) {
        if (error != nullptr) *error = text.empty() ? "empty text, not JSON" : std::string("not JSON: ") + failure.what();
        return std::nullopt;
    }
}

std::string Dump(const Value& value, const int indent) {
    return value.dump(indent, ' ', false, Value::error_handler_t::replace);
}

std::string TypeName(const Value& value) {
    switch (value.type()) {
    case Value::value_t::null: return "null";
    case Value::value_t::boolean: return "a boolean";
    case Value::value_t::number_integer:
    // Both storage kinds read alike in an error text: 5 and -5 are each an integer.
    case Value::value_t::number_unsigned: return "an integer";
    case Value::value_t::number_float: return "a decimal number";
    case Value::value_t::string: return "a string";
    case Value::value_t::array: return "an array";
    case Value::value_t::object: return "an object";
    case Value::value_t::binary: return "binary data";
    case Value::value_t::discarded: break;
    }
    return "nothing";
}

} // namespace lumora::Json
