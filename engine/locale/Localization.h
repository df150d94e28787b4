#pragma once
// Texts by key in the current language. Tables are data files
// "<root>/Localization/<Language>.json", each one JSON object of key -> text.
// A key missing in the current language falls back to English, then to the key
// itself, so a screen never shows an empty label.
#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace lumora {

class Localization {
public:
    static constexpr const char* kFallbackLanguage = "English";

    // Reads every table under root/Localization; a broken table gives one error
    // line and is left out. Returns false when no English table was read.
    static bool Load(const std::string& root);
    // Drops every table (tests).
    static void Clear();

    // "English", "Indon", "Brazilian Portuguese", "Russian", "Thai language",
    // "Vietnamese", "Malay". A language without a table shows English texts.
    static void SetLanguage(std::string_view language);
    [[nodiscard]] static const std::string& Language();
    [[nodiscard]] static bool HasLanguage(std::string_view language);

    // Whether the key has a text in the current language or in English.
    [[nodiscard]] static bool Has(std::string_view key);
    [[nodiscard]] static std::string Get(std::string_view key);

    // The text of key with {0}, {1}... replaced by the arguments in order
    // ("{{" and "}}" write braces). A placeholder without an argument stays as written.
    template <typename... Args>
    [[nodiscard]] static std::string Format(const std::string_view key, const Args&... args) {
        return FormatText(Get(key), {ToText(args)...});
    }
    [[nodiscard]] static std::string FormatText(std::string_view pattern, const std::vector<std::string>& args);

    // How an argument is written: integers in decimal, floats in their shortest
    // exact form (12.5), booleans as True/False, texts as they are.
    template <typename T>
    [[nodiscard]] static std::string ToText(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<T>) {
            char text[64];
            const auto result = std::to_chars(text, text + sizeof text, value);
            return std::string(text, result.ptr);
        } else {
            return std::string(std::string_view(value));
        }
    }
};

} // namespace lumora
