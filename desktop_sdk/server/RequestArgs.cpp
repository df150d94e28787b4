/*
 * Reads arguments by name without throwing on a wrong type: the reader returns a default and notes
 * the problem. Callers read everything they need first and ask Problem() afterwards, since a
 * default alone does not tell absent from wrong.
 */
#include "desktop_sdk/server/RequestArgs.h"

#include <cmath>
#include <limits>

namespace lumora::desktop {

// Keeps only a reference, so the JSON must outlive this object.
RequestArgs::RequestArgs(const nlohmann::json& args) : m_Args(args) {
    if (!m_Args.is_object()) m_Problem = "the arguments are not an object";
}

const nlohmann::json* RequestArgs::Find(const char* const name) const {
    if (!m_Args.is_object()) return nullptr;
    const auto found = m_Args.find(name);
    // A JSON null counts as absent, not as a wrong type.
    return found == m_Args.end() || found->is_null() ? nullptr : &*found;
}

void RequestArgs::Wrong(const char* const name, const char* const wanted) {
    // Only the first problem is kept.
    if (m_Problem.empty()) m_Problem = std::string("argument \"") + name + "\" should be " + wanted;
}

std::string RequestArgs::Text(const char* const name) {
    const nlohmann::json* const value = Find(name);
    if (value == nullptr) return {};
    if (!value->is_string()) {
        Wrong(name, "a text");
        return {};
    }
    return value->get<std::string>();
}

std::int64_t RequestArgs::Int(const char* const name) {
    const nlohmann::json* const value = Find(name);
    if (value == nullptr) return 0;
    // Unsigned values are compared as unsigned: read as signed, 18446744073709551615 would turn
    // into -1 and pass the range test.
    if (value->is_number_unsigned() && value->get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()) {
        return value->get<std::int64_t>();
    }
    // is_number_integer is also true for unsigned values, hence the second test. Fractions such as
    // 3.0 match neither branch and are refused.
    if (value->is_number_integer() && !value->is_number_unsigned()) {
        const auto number = value->get<std::int64_t>();
        if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max()) {
            return number;
        }
    }
    Wrong(name, "a whole number that fits 32 bits");
    return 0;
}

double RequestArgs::Number(const char* const name) {
    const nlohmann::json* const value = Find(name);
    if (value == nullptr) return 0.0;
    if (!value->is_number() || !std::isfinite(value->get<double>())) {
        Wrong(name, "a number");
        return 0.0;
    }
    return value->get<double>();
}

} // namespace lumora::desktop
