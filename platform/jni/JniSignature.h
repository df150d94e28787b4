#pragma once
// JNI type descriptors built at compile time from C++ signatures, so the
// descriptor of every bridge method follows INativeBridge and cannot drift
// from the argument types the calls pass.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace lumora::jni {

template <typename T>
constexpr std::string_view TypeCode() {
    if constexpr (std::is_void_v<T>) return "V";
    else if constexpr (std::is_same_v<T, bool>) return "Z";
    else if constexpr (std::is_same_v<T, int>) return "I";
    else if constexpr (std::is_same_v<T, float>) return "F";
    else if constexpr (std::is_same_v<T, double>) return "D";
    else if constexpr (std::is_same_v<T, std::int64_t>) return "J";
    else {
        static_assert(std::is_same_v<T, std::string>, "a bridge type without a JNI descriptor");
        return "Ljava/lang/String;";
    }
}

template <typename T>
using Bare = std::remove_cvref_t<T>;

// "(" + argument codes + ")" + result code, NUL-terminated.
template <typename R, typename... Args>
struct Signature {
    static constexpr std::size_t kLength = 2 + (TypeCode<Bare<Args>>().size() + ... + 0) + TypeCode<R>().size();
    static constexpr std::array<char, kLength + 1> Build() {
        std::array<char, kLength + 1> out{};
        std::size_t at = 0;
        const auto append = [&out, &at](const std::string_view part) {
            for (const char c : part) out[at++] = c;
        };
        append("(");
        (append(TypeCode<Bare<Args>>()), ...);
        append(")");
        append(TypeCode<R>());
        out[at] = '\0';
        return out;
    }
    static constexpr std::array<char, kLength + 1> value = Build();
};

template <typename Member>
struct SignatureOfMember;
template <typename R, typename C, typename... Args>
struct SignatureOfMember<R (C::*)(Args...)> : Signature<R, Args...> {};

} // namespace lumora::jni
