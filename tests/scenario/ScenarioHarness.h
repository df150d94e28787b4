#pragma once
// Runs the game binary headless on a script and collects its probes.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace lumora::test {

struct ScenarioResult {
    int exitCode = -1;
    std::vector<nlohmann::json> probes; // every stdout line that is a probe
    std::string stderrText;

    // All probes of one kind, in order.
    [[nodiscard]] std::vector<nlohmann::json> Of(const std::string& what) const;
    // The value of the probe of this kind at this frame (null when absent).
    [[nodiscard]] nlohmann::json At(const std::string& what, long frame) const;
};

class Scenario {
public:
    Scenario();
    ~Scenario();
    Scenario(const Scenario&) = delete;
    Scenario& operator=(const Scenario&) = delete;

    Scenario& Line(const nlohmann::json& line);
    Scenario& Tap(long at, float x, float y);
    Scenario& Probe(long at, const std::string& what, nlohmann::json extra = nlohmann::json::object());
    // Marks the first-play guide as done, so a match starts from an empty board.
    Scenario& SkipGuide();
    ScenarioResult Run(const std::vector<std::string>& extraArgs = {}) const;
    [[nodiscard]] const std::string& Dir() const { return m_Dir; }

private:
    std::string m_Dir;
    std::vector<nlohmann::json> m_Lines;
};

} // namespace lumora::test
