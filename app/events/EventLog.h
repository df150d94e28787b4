#pragma once
// The run's events as JSON Lines, for tools that read a run without scraping
// its log: one object a line, {"t": game seconds, "ev": kind, ...}. The host
// says which frame runs; writers add their own fields. Each line is flushed,
// so a killed run keeps what it wrote.
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace lumora::app {

class EventLog {
public:
    // Null with an error text when the file cannot be written.
    [[nodiscard]] static std::unique_ptr<EventLog> Open(const std::string& path, std::string& error);

    void SetFrame(long frame) { m_Frame = frame; }
    [[nodiscard]] long Frame() const { return m_Frame; }
    // Game seconds at the start of the current frame (frames are 1/60 s).
    [[nodiscard]] double Seconds() const { return static_cast<double>(m_Frame) / 60.0; }

    void Write(const char* kind, const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());

private:
    explicit EventLog(std::ofstream out) : m_Out(std::move(out)) {}

    std::ofstream m_Out;
    long m_Frame = 0;
};

} // namespace lumora::app
