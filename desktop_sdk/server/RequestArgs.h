#pragma once
// Typed reading of a request's arguments by the bridge's parameter names. An
// absent argument reads as empty or 0; one of the wrong JSON type reads the
// same but is remembered, so that the request is refused whole.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace lumora::desktop {

class RequestArgs {
public:
    explicit RequestArgs(const nlohmann::json& args);

    [[nodiscard]] std::string Text(const char* name);
    // Whole numbers that fit 32 bits (the bridge passes Java ints).
    [[nodiscard]] std::int64_t Int(const char* name);
    [[nodiscard]] double Number(const char* name);

    // Empty while every argument read had its type; else what was wrong.
    [[nodiscard]] const std::string& Problem() const { return m_Problem; }

private:
    [[nodiscard]] const nlohmann::json* Find(const char* name) const;
    void Wrong(const char* name, const char* wanted);

    const nlohmann::json& m_Args;
    std::string m_Problem;
};

} // namespace lumora::desktop
