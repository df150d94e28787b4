#pragma once
// Runs the game binary headless on a script and collects its probes.
#include <functional>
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
    // The first frame from `from` on whose probe of this kind satisfies `test`, or -1.
    [[nodiscard]] long FirstFrame(const std::string& what, const std::function<bool(const nlohmann::json&)>& test,
                                  long from = 0) const;
    // Every log line of the `logs` probes, in order.
    [[nodiscard]] std::vector<std::string> LogLines() const;
};

class Scenario {
public:
    // Frames of a launch's loading popup with the stand-in's defaults: the
    // init answer and the first user record after 0.25 s, the bar's 2.2 s.
    // Its closing sets "loadFinish" in the last of them.
    static constexpr long kLoadingFrames = 133;

    Scenario();
    ~Scenario();
    Scenario(const Scenario&) = delete;
    Scenario& operator=(const Scenario&) = delete;

    Scenario& Line(const nlohmann::json& line);
    Scenario& Tap(long at, float x, float y);
    Scenario& Probe(long at, const std::string& what, nlohmann::json extra = nlohmann::json::object());
    // The same probe on every `step`-th frame from `from` to `to`, both included.
    Scenario& ProbeEach(long from, long to, const std::string& what, long step = 1,
                        const nlohmann::json& extra = nlohmann::json::object());
    Scenario& Call(long at, const std::string& op, nlohmann::json args = nlohmann::json::array());
    Scenario& SetPref(long at, const std::string& key, int value);
    // Marks the first-play guide as done, so a match starts from an empty board.
    Scenario& SkipGuide();
    ScenarioResult Run(const std::vector<std::string>& extraArgs = {}) const;
    // Forgets the lines, keeps the data folder: the next Run is a later launch.
    Scenario& NextLaunch() {
        m_Lines.clear();
        return *this;
    }
    [[nodiscard]] const std::string& Dir() const { return m_Dir; }

    // By default a script's frame 1 is the first frame after the loading
    // popup has closed (lines at frame 0 still run before the launch, and
    // probes report frames the same way). FromProcessStart counts frames from
    // the launch itself, for scripts about the loading.
    Scenario& FromProcessStart() {
        m_Offset = 0;
        return *this;
    }

private:
    std::string m_Dir;
    long m_Offset = kLoadingFrames;
    std::vector<nlohmann::json> m_Lines;
};

} // namespace lumora::test
