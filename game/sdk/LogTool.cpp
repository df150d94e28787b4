/*
 * Builds log lines and decides whether they are printed. The source_location overloads take the
 * file and member name from the call site and pass them to the string overloads, which return
 * early while logFlg is off. Debug lines go through Format for the prefix and colour, error lines
 * get the prefix alone. logFlg starts on, so lines logged before Init are let through; Init then
 * sets it from the SDK wrapper's release answer and hands the same value to the engine log.
 */
#include "game/sdk/LogTool.h"

#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "game/sdk/VelquinCurrentcyAdSingle.h"

namespace lumora {

// Indexed by the number of the Color enumerator, so order and count must follow that enum: yellow
// is 2 and picks "#ffff00ff".
const std::array<const char*, 8> LogTool::m_colorS{
    "{0}",
    "<color=#ff0000>{0}</color>",
    "<color=#ffff00ff>{0}</color>",
    "<color=#008000ff>{0}</color>",
    "<color=#0000ffff>{0}</color>",
    "<color=#add8e6ff>{0}</color>",
    "<color=#800080ff>{0}</color>",
    "<color=#c0c0c0ff>{0}</color>",
};

// Defined here because destroying the pointer needs the complete wrapper type, which the header
// only declares. Null until Init runs.
std::unique_ptr<VelquinCurrentcyAdSingle> LogTool::m_currAdSingle;

namespace {

std::string_view FileName(const std::string_view sourcePath) {
    const std::size_t slash = sourcePath.find_last_of('/');
    return slash == std::string_view::npos ? sourcePath : sourcePath.substr(slash + 1);
}

} // namespace

void LogTool::Init(const bool flag) {
    Log::Info(std::string("Android SDK 获取的 Log 开关：") + (flag ? "True" : "False"));
    // A second call replaces the wrapper and destroys the earlier one, so pointers from
    // CurrentAdSingle do not outlive it.
    m_currAdSingle = std::make_unique<VelquinCurrentcyAdSingle>();
    logFlg = !m_currAdSingle->release();
    Log::Info(std::string("Log 开关：") + (logFlg ? "True" : "False"));
    // Comes last, so that a release answer does not silence the two lines above.
    Log::SetEnabled(logFlg);
}

std::string LogTool::Prefix(const std::string_view sourcePath, const std::string_view memberName) {
    std::string prefix = "[";
    prefix.append(FileName(sourcePath)).append("_").append(memberName).append("]:");
    return prefix;
}

std::string LogTool::Format(const std::string_view message, const Color color, const std::string_view sourcePath,
                            const std::string_view memberName) {
    const auto index = static_cast<std::size_t>(color);
    // A number cast to Color beyond the table falls back to the plain pattern.
    const char* pattern = index < m_colorS.size() ? m_colorS[index] : m_colorS[0];
    return Localization::FormatText(pattern, {Prefix(sourcePath, memberName) + std::string(message)});
}

std::string LogTool::MemberName(const std::string_view functionSignature) {
    // clang names unnamed scopes in parentheses ("(anonymous namespace)::T::Run(int)"): only the
    // parameter list may open one.
    std::string signature(functionSignature);
    for (const std::string_view unnamed : {"(anonymous namespace)", "(anonymous class)", "(anonymous struct)"}) {
        // The replacement has no parentheses, so it cannot match again and the loop ends.
        for (std::size_t at = signature.find(unnamed); at != std::string::npos; at = signature.find(unnamed, at)) {
            signature.replace(at, unnamed.size(), "anonymous");
        }
    }
    // "void a::anonymous::T::Run(int)" is cut to "void a::anonymous::T::Run" here, and the last
    // colon then leaves "Run". Without a parenthesis the whole text is kept.
    std::string_view name = std::string_view(signature).substr(0, signature.find('('));
    // Operators and templates keep what follows the last scope or space.
    const std::size_t cut = name.find_last_of(": ");
    if (cut != std::string_view::npos) name = name.substr(cut + 1);
    return std::string(name);
}

void LogTool::DebugLog(const std::string_view message, const Color color, const std::string_view sourcePath,
                       const std::string_view memberName) {
    if (!logFlg) return;
    Log::Info(Format(message, color, sourcePath, memberName));
}

void LogTool::DebugLog(const std::string_view message, const Color color, const std::source_location& where) {
    DebugLog(message, color, where.file_name(), MemberName(where.function_name()));
}

void LogTool::Error(const std::string_view message, const std::string_view sourcePath,
                    const std::string_view memberName) {
    if (!logFlg) return;
    Log::Error(Prefix(sourcePath, memberName) + std::string(message));
}

void LogTool::Error(const std::string_view message, const std::source_location& where) {
    Error(message, where.file_name(), MemberName(where.function_name()));
}

} // namespace lumora
