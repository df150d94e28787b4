#pragma once
// Records with declared fields, read from and written to JSON.
//
//     struct Goods { std::string name; int coin = 0; std::vector<int> days; };
//     LUMORA_JSON_RECORD(Goods, name, coin, days)
//
// Declare the record next to the type, in the same namespace, after the types
// of its fields. Decoding maps keys to fields by exact name, ignores unknown
// keys and leaves absent (or null) keys at the field's default. A text that is
// not JSON or a value of the wrong type makes decoding fail with an error text
// that names the key; the target is then left as it was. Encoding writes the
// fields in declared order.
//
// Keys declared with LUMORA_JSON_REQUIRED must be present and not null.
//
// Field types: bool, integers (range-checked), float, double, std::string,
// nested records, std::vector, std::map with text or integer keys (integer keys
// are written as decimal texts), std::vector<std::pair<std::string, V>> (an
// object whose members keep the order of the text), std::optional (absent or
// null is none) and Json::Value (kept as is).
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/Json.h"

namespace lumora::json_detail {

template <typename Record, typename Member>
struct Field {
    const char* name;
    Member Record::*member;
};

template <typename Record, typename Member>
constexpr Field<Record, Member> MakeField(const char* const name, Member Record::*const member) {
    return {name, member};
}

template <typename T>
concept Record = requires(const T* record) { LumoraJsonFields(record); };

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
struct IsMap : std::false_type {};
template <typename K, typename V, typename C, typename A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};

// An object read as a list of members in text order, for maps whose order shows.
template <typename T>
struct IsMemberList : std::false_type {};
template <typename V, typename A>
struct IsMemberList<std::vector<std::pair<std::string, V>, A>> : std::true_type {};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool>;

// Where a value sits in the text: a chain of member names and indexes on the
// stack, written out only for an error, so decoding a long list builds no
// path strings.
struct Path {
    const Path* parent = nullptr; // none: the text itself
    std::string_view key;         // a member name, unless isIndex
    std::size_t index = 0;
    bool isIndex = false;

    [[nodiscard]] Path Member(const std::string_view name) const { return Path{this, name, 0, false}; }
    [[nodiscard]] Path Element(const std::size_t i) const { return Path{this, {}, i, true}; }
    [[nodiscard]] std::string Text() const {
        if (parent == nullptr) return {};
        std::string text = parent->Text();
        if (isIndex) return text + "[" + std::to_string(index) + "]";
        return text.empty() ? std::string(key) : text + "." + std::string(key);
    }
};

inline std::string Where(const Path& path) {
    const std::string text = path.Text();
    return text.empty() ? "the text" : "\"" + text + "\"";
}

inline bool Mismatch(const Json::Value& json, const Path& path, const std::string_view expected,
                     std::string& error) {
    error = "value of " + Where(path) + " is " + Json::TypeName(json) + ", expected " + std::string(expected);
    return false;
}

template <Integer T>
bool DecodeInteger(const Json::Value& json, T& out, const Path& path, std::string& error) {
    bool inRange = false;
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        inRange = std::in_range<T>(value);
        if (inRange) out = static_cast<T>(value);
    } else if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        inRange = std::in_range<T>(value);
        if (inRange) out = static_cast<T>(value);
    } else if (json.is_number_float()) {
        // 2.0 is accepted as 2; a fraction is not an integer.
        const double value = json.get<double>();
        if (!std::isfinite(value) || std::trunc(value) != value) return Mismatch(json, path, "an integer", error);
        const auto wide = static_cast<long double>(value);
        inRange = wide >= static_cast<long double>(std::numeric_limits<T>::min()) &&
                  wide <= static_cast<long double>(std::numeric_limits<T>::max());
        if (inRange) out = static_cast<T>(value);
    } else {
        return Mismatch(json, path, "an integer", error);
    }
    if (!inRange) error = "value of " + Where(path) + " is out of range: " + Json::Dump(json);
    return inRange;
}

template <Integer K>
bool ParseKey(const std::string& text, K& key) {
    const char* const end = text.data() + text.size();
    const auto [last, code] = std::from_chars(text.data(), end, key);
    return code == std::errc() && last == end && !text.empty();
}

template <typename T>
bool DecodeValue(const Json::Value& json, T& out, const Path& path, std::string& error);

// Keys declared required with LUMORA_JSON_REQUIRED; none otherwise.
template <typename T>
concept HasRequired = requires(const T* record) { LumoraJsonRequired(record); };

template <typename T>
constexpr auto RequiredKeys() {
    if constexpr (HasRequired<T>) {
        return LumoraJsonRequired(static_cast<const T*>(nullptr));
    } else {
        return std::array<std::string_view, 0>{};
    }
}

inline bool MissingKey(const Path& path, const std::string_view key, std::string& error) {
    error = "required key " + Where(path.Member(key)) + " is missing";
    return false;
}

template <Record T>
bool DecodeFields(const Json::Value& json, T& out, const Path& path, std::string& error) {
    if (!json.is_object()) return Mismatch(json, path, "an object", error);
    for (const std::string_view key : RequiredKeys<T>()) {
        const auto found = json.find(key);
        if (found == json.end() || found->is_null()) return MissingKey(path, key, error);
    }
    return std::apply(
        [&](const auto&... fields) {
            const auto one = [&](const auto& field) {
                const auto found = json.find(field.name);
                if (found == json.end() || found->is_null()) return true;
                return DecodeValue(*found, out.*(field.member), path.Member(field.name), error);
            };
            return (one(fields) && ...);
        },
        LumoraJsonFields(static_cast<const T*>(nullptr)));
}

template <typename T>
bool DecodeValue(const Json::Value& json, T& out, const Path& path, std::string& error) {
    if constexpr (std::is_same_v<T, Json::Value>) {
        out = json;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return Mismatch(json, path, "a boolean", error);
        out = json.get<bool>();
        return true;
    } else if constexpr (Integer<T>) {
        return DecodeInteger(json, out, path, error);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) return Mismatch(json, path, "a number", error);
        out = json.get<T>();
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return Mismatch(json, path, "a string", error);
        out = json.get<std::string>();
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type value{};
        if (!DecodeValue(json, value, path, error)) return false;
        out = std::move(value);
        return true;
    } else if constexpr (IsMemberList<T>::value) {
        if (!json.is_object()) return Mismatch(json, path, "an object", error);
        T members;
        members.reserve(json.size());
        for (const auto& [name, member] : json.items()) {
            typename T::value_type::second_type value{};
            if (!DecodeValue(member, value, path.Member(name), error)) return false;
            members.emplace_back(name, std::move(value));
        }
        out = std::move(members);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) return Mismatch(json, path, "an array", error);
        T items;
        items.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename T::value_type item{};
            if (!DecodeValue(json[i], item, path.Element(i), error)) return false;
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    } else if constexpr (IsMap<T>::value) {
        if (!json.is_object()) return Mismatch(json, path, "an object", error);
        T entries;
        for (const auto& [name, member] : json.items()) {
            typename T::key_type key{};
            if constexpr (std::is_same_v<typename T::key_type, std::string>) {
                key = name;
            } else if (!ParseKey(name, key)) {
                error = "key \"" + name + "\" of " + Where(path) + " is not an integer";
                return false;
            }
            typename T::mapped_type value{};
            if (!DecodeValue(member, value, path.Member(name), error)) return false;
            entries.insert_or_assign(std::move(key), std::move(value));
        }
        out = std::move(entries);
        return true;
    } else if constexpr (Record<T>) {
        return DecodeFields(json, out, path, error);
    } else {
        static_assert(sizeof(T) == 0, "this field type cannot be read from JSON");
    }
}

// The shortest text that reads back as the same float, so 0.1F is written 0.1.
inline Json::Value EncodeFloat(const float value) {
    char text[32];
    const auto [last, code] = std::to_chars(text, text + sizeof text, value);
    if (code != std::errc()) return Json::Value(static_cast<double>(value));
    double wide = 0.0;
    std::from_chars(text, last, wide);
    return Json::Value(wide);
}

template <typename T>
Json::Value EncodeValue(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        return EncodeFloat(value);
    } else if constexpr (std::is_same_v<T, Json::Value> || std::is_arithmetic_v<T> ||
                         std::is_same_v<T, std::string>) {
        return Json::Value(value);
    } else if constexpr (IsOptional<T>::value) {
        return value.has_value() ? EncodeValue(*value) : Json::Value(nullptr);
    } else if constexpr (IsMemberList<T>::value) {
        Json::Value members = Json::Value::object();
        for (const auto& [name, member] : value) members[name] = EncodeValue(member);
        return members;
    } else if constexpr (IsVector<T>::value) {
        Json::Value items = Json::Value::array();
        for (const auto& item : value) items.push_back(EncodeValue(item));
        return items;
    } else if constexpr (IsMap<T>::value) {
        Json::Value entries = Json::Value::object();
        for (const auto& [key, member] : value) {
            if constexpr (std::is_same_v<typename T::key_type, std::string>) {
                entries[key] = EncodeValue(member);
            } else {
                entries[std::to_string(key)] = EncodeValue(member);
            }
        }
        return entries;
    } else if constexpr (Record<T>) {
        Json::Value object = Json::Value::object();
        std::apply([&](const auto&... fields) { ((object[fields.name] = EncodeValue(value.*(fields.member))), ...); },
                   LumoraJsonFields(static_cast<const T*>(nullptr)));
        return object;
    } else {
        static_assert(sizeof(T) == 0, "this field type cannot be written as JSON");
    }
}

} // namespace lumora::json_detail

namespace lumora::Json {

// Reads value from parsed JSON; on failure out stays as it was.
template <typename T>
[[nodiscard]] bool FromValue(const Value& json, T& out, std::string& error) {
    T decoded = out;
    if (!json_detail::DecodeValue(json, decoded, json_detail::Path{}, error)) return false;
    out = std::move(decoded);
    return true;
}

// Parses text and reads it into out; on failure out stays as it was.
template <typename T>
[[nodiscard]] bool Decode(const std::string_view text, T& out, std::string& error) {
    const std::optional<Value> json = Parse(text, &error);
    return json.has_value() && FromValue(*json, out, error);
}

template <typename T>
[[nodiscard]] Value ToValue(const T& value) {
    return json_detail::EncodeValue(value);
}

template <typename T>
[[nodiscard]] std::string Encode(const T& value, const int indent = -1) {
    return Dump(ToValue(value), indent);
}

} // namespace lumora::Json

// Applies macro(context, item) to every further argument (up to 256).
#define LUMORA_JSON_PARENS ()
#define LUMORA_JSON_EXPAND(...) LUMORA_JSON_EXPAND3(LUMORA_JSON_EXPAND3(LUMORA_JSON_EXPAND3(LUMORA_JSON_EXPAND3(__VA_ARGS__))))
#define LUMORA_JSON_EXPAND3(...) LUMORA_JSON_EXPAND2(LUMORA_JSON_EXPAND2(LUMORA_JSON_EXPAND2(LUMORA_JSON_EXPAND2(__VA_ARGS__))))
#define LUMORA_JSON_EXPAND2(...) LUMORA_JSON_EXPAND1(LUMORA_JSON_EXPAND1(LUMORA_JSON_EXPAND1(LUMORA_JSON_EXPAND1(__VA_ARGS__))))
#define LUMORA_JSON_EXPAND1(...) __VA_ARGS__
#define LUMORA_JSON_FOR_EACH(macro, context, ...) \
    __VA_OPT__(LUMORA_JSON_EXPAND(LUMORA_JSON_FOR_EACH_STEP(macro, context, __VA_ARGS__)))
#define LUMORA_JSON_FOR_EACH_STEP(macro, context, item, ...) \
    macro(context, item) __VA_OPT__(LUMORA_JSON_FOR_EACH_AGAIN LUMORA_JSON_PARENS(macro, context, __VA_ARGS__))
#define LUMORA_JSON_FOR_EACH_AGAIN() LUMORA_JSON_FOR_EACH_STEP

#define LUMORA_JSON_FIELD(Type, field) , std::make_tuple(::lumora::json_detail::MakeField(#field, &Type::field))

// Declares keys of Type that must be present and not null, or decoding fails;
// use beside LUMORA_JSON_RECORD, with the keys as string literals.
#define LUMORA_JSON_REQUIRED(Type, ...)                                            \
    [[maybe_unused]] inline constexpr auto LumoraJsonRequired(const Type*) {       \
        return std::to_array<std::string_view>({__VA_ARGS__});                     \
    }

// Declares the JSON fields of Type, in order; use at namespace scope beside Type.
#define LUMORA_JSON_RECORD(Type, ...)                                                             \
    [[maybe_unused]] inline auto LumoraJsonFields(const Type*) {                                  \
        return std::tuple_cat(std::tuple<>{} LUMORA_JSON_FOR_EACH(LUMORA_JSON_FIELD, Type, __VA_ARGS__)); \
    }
