#pragma once
// The SDK layer's logging: every line starts with "[" + source file name + "_"
// + member name + "]:", optionally wrapped in a colour tag, and nothing is
// printed once the SDK reports a release build.
#include <array>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>

namespace lumora {

class VelquinCurrentcyAdSingle;

class LogTool {
public:
    enum class Color { none = 0, red, yellow, green, blue, lightblue, purple, silver };

    // Whether game logs are printed. On until the SDK's release answer says otherwise.
    static inline bool logFlg = true;
    static const std::array<const char*, 8> m_colorS;

    // Asks the SDK once whether this is a release build and switches the
    // engine's log output to match. The flag is only logged.
    static void Init(bool flag);

    static void DebugLog(std::string_view message, Color color, std::string_view sourcePath,
                         std::string_view memberName);
    static void DebugLog(std::string_view message, Color color = Color::none,
                         const std::source_location& where = std::source_location::current());
    static void Error(std::string_view message, std::string_view sourcePath, std::string_view memberName);
    static void Error(std::string_view message, const std::source_location& where = std::source_location::current());

    // The text DebugLog prints, without the switch.
    [[nodiscard]] static std::string Format(std::string_view message, Color color, std::string_view sourcePath,
                                            std::string_view memberName);
    // "[" + file name after the last "/" + "_" + member + "]:".
    [[nodiscard]] static std::string Prefix(std::string_view sourcePath, std::string_view memberName);
    // The bare member name of a compiler function signature ("void a::B::C(int)" -> "C"), as GCC
    // and clang write them (a lambda gives the function around it).
    [[nodiscard]] static std::string MemberName(std::string_view functionSignature);

    // The wrapper kept for the run (made by Init).
    [[nodiscard]] static VelquinCurrentcyAdSingle* CurrentAdSingle() { return m_currAdSingle.get(); }

private:
    static std::unique_ptr<VelquinCurrentcyAdSingle> m_currAdSingle;
};

} // namespace lumora
