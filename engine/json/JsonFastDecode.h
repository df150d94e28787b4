#pragma once
// Decoding records straight from the text, for answers read often and long
// enough for the tree to cost (the goods catalogue): the same records and the
// same rules as Json::Decode, without building a tree. Whatever the direct
// pass does not take on its own (an error of any kind, a repeated key, a
// byte-order mark) goes to Json::Decode, which gives the result and the error
// text, so both always agree.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/json/JsonCursor.h"
#include "engine/json/JsonRecord.h"

namespace lumora::json_detail {

template <typename T>
bool DirectValue(JsonCursor& cursor, T& out);

// A number text as nlohmann-json holds it: integers that fit 64 bits stay
// integers, the rest become doubles (none when a double overflows).
struct DirectNumber {
    bool isUnsigned = false, isSigned = false, isFloat = false;
    std::uint64_t u = 0;
    std::int64_t i = 0;
    double d = 0.0;
};

inline bool ReadDirectNumber(JsonCursor& cursor, DirectNumber& number) {
    std::string_view text;
    bool integral = false;
    if (!cursor.ReadNumber(text, integral)) return false;
    const char* const end = text.data() + text.size();
    if (integral) {
        if (text.front() == '-') {
            if (std::from_chars(text.data(), end, number.i).ec == std::errc()) return number.isSigned = true;
        } else if (std::from_chars(text.data(), end, number.u).ec == std::errc()) {
            return number.isUnsigned = true;
        }
    }
    const auto [last, code] = std::from_chars(text.data(), end, number.d);
    if (code != std::errc() || last != end || !std::isfinite(number.d)) return false;
    return number.isFloat = true;
}

template <Integer T>
bool DirectInteger(JsonCursor& cursor, T& out) {
    DirectNumber number;
    if (!ReadDirectNumber(cursor, number)) return false;
    if (number.isUnsigned) {
        if (!std::in_range<T>(number.u)) return false;
        out = static_cast<T>(number.u);
        return true;
    }
    if (number.isSigned) {
        if (!std::in_range<T>(number.i)) return false;
        out = static_cast<T>(number.i);
        return true;
    }
    if (std::trunc(number.d) != number.d) return false;
    const auto wide = static_cast<long double>(number.d);
    if (wide < static_cast<long double>(std::numeric_limits<T>::min()) ||
        wide > static_cast<long double>(std::numeric_limits<T>::max())) {
        return false;
    }
    out = static_cast<T>(number.d);
    return true;
}

// Members of an object, each handed to member(name) once; a repeated name or
// anything malformed answers false.
template <typename Member>
bool DirectMembers(JsonCursor& cursor, Member&& member) {
    if (!cursor.Take('{')) return false;
    if (cursor.Take('}')) return true;
    std::string name;
    do {
        if (!cursor.ReadString(name) || !cursor.Take(':') || !member(name)) return false;
    } while (cursor.Take(','));
    return cursor.Take('}');
}

// The names of a record's fields, in declared order.
template <Record T>
const auto& FieldNames() {
    static const auto names = std::apply(
        [](const auto&... field) { return std::array<std::string_view, sizeof...(field)>{field.name...}; },
        LumoraJsonFields(static_cast<const T*>(nullptr)));
    return names;
}

// The position of the field named key, looked for from hint on since keys
// mostly come in declared order; none for a key that is no field.
template <Record T>
std::optional<std::size_t> FieldIndex(const std::string_view key, const std::size_t hint = 0) {
    const auto& names = FieldNames<T>();
    for (std::size_t step = 0; step < names.size(); ++step) {
        const std::size_t index = (hint + step) % names.size();
        if (names[index] == key) return index;
    }
    return std::nullopt;
}

// Decodes the value into the field at index.
template <Record T>
bool DirectField(JsonCursor& cursor, T& out, const std::size_t index) {
    bool ok = false;
    std::size_t position = 0;
    std::apply(
        [&](const auto&... field) {
            ((position++ == index ? (ok = DirectValue(cursor, out.*(field.member)), 0) : 0), ...);
        },
        LumoraJsonFields(static_cast<const T*>(nullptr)));
    return ok;
}

template <Record T>
bool DirectFields(JsonCursor& cursor, T& out) {
    using Fields = decltype(LumoraJsonFields(static_cast<const T*>(nullptr)));
    static_assert(std::tuple_size_v<Fields> <= 64, "a record of more than 64 fields is read through the tree");
    std::uint64_t seen = 0, present = 0;
    std::size_t hint = 0;
    const bool read = DirectMembers(cursor, [&](const std::string& name) {
        const std::optional<std::size_t> index = FieldIndex<T>(name, hint);
        if (!index) return cursor.SkipValue();
        hint = *index + 1;
        const std::uint64_t bit = std::uint64_t{1} << *index;
        if ((seen & bit) != 0) return false; // the tree keeps the last of repeated keys; let it decide
        seen |= bit;
        if (cursor.Peek() == 'n') return cursor.ReadWord("null"); // null leaves the field as it was
        present |= bit;
        return DirectField(cursor, out, *index);
    });
    if (!read) return false;
    for (const std::string_view key : RequiredKeys<T>()) {
        const std::optional<std::size_t> index = FieldIndex<T>(key);
        if (!index || ((present >> *index) & 1U) == 0) return false;
    }
    return true;
}

template <typename T>
bool DirectValue(JsonCursor& cursor, T& out) {
    if constexpr (std::is_same_v<T, Json::Value>) {
        std::string_view span;
        if (!cursor.SkipValue(&span)) return false;
        std::optional<Json::Value> value = Json::Parse(span);
        if (!value) return false;
        out = std::move(*value);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (cursor.Peek() == 't') return cursor.ReadWord("true") && (out = true, true);
        return cursor.ReadWord("false") && (out = false, true);
    } else if constexpr (Integer<T>) {
        return DirectInteger(cursor, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        DirectNumber number;
        if (!ReadDirectNumber(cursor, number)) return false;
        const double value = number.isUnsigned ? static_cast<double>(number.u)
                             : number.isSigned ? static_cast<double>(number.i)
                                               : number.d;
        out = static_cast<T>(value);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return cursor.ReadString(out);
    } else if constexpr (IsOptional<T>::value) {
        if (cursor.Peek() == 'n') {
            out.reset();
            return cursor.ReadWord("null");
        }
        typename T::value_type value{};
        if (!DirectValue(cursor, value)) return false;
        out = std::move(value);
        return true;
    } else if constexpr (IsMemberList<T>::value) {
        T members;
        const bool read = DirectMembers(cursor, [&](const std::string& name) {
            for (const auto& member : members) {
                if (member.first == name) return false;
            }
            typename T::value_type::second_type value{};
            if (!DirectValue(cursor, value)) return false;
            members.emplace_back(name, std::move(value));
            return true;
        });
        if (read) out = std::move(members);
        return read;
    } else if constexpr (IsVector<T>::value) {
        if (!cursor.Take('[')) return false;
        T items;
        if (!cursor.Take(']')) {
            do {
                typename T::value_type item{};
                if (!DirectValue(cursor, item)) return false;
                items.push_back(std::move(item));
            } while (cursor.Take(','));
            if (!cursor.Take(']')) return false;
        }
        out = std::move(items);
        return true;
    } else if constexpr (IsMap<T>::value) {
        T entries;
        const bool read = DirectMembers(cursor, [&](const std::string& name) {
            typename T::key_type key{};
            if constexpr (std::is_same_v<typename T::key_type, std::string>) {
                key = name;
            } else if (!ParseKey(name, key)) {
                return false;
            }
            typename T::mapped_type value{};
            if (!DirectValue(cursor, value)) return false;
            return entries.emplace(std::move(key), std::move(value)).second;
        });
        if (read) out = std::move(entries);
        return read;
    } else if constexpr (Record<T>) {
        return DirectFields(cursor, out);
    } else {
        static_assert(sizeof(T) == 0, "this field type cannot be read from JSON");
    }
}

} // namespace lumora::json_detail

namespace lumora::Json {

// As Decode, reading the text once without a tree when it is well-formed.
template <typename T>
[[nodiscard]] bool DecodeFast(const std::string_view text, T& out, std::string& error) {
    T decoded = out;
    json_detail::JsonCursor cursor(text);
    if (json_detail::DirectValue(cursor, decoded) && cursor.AtEnd()) {
        out = std::move(decoded);
        return true;
    }
    return Decode(text, out, error);
}

} // namespace lumora::Json
