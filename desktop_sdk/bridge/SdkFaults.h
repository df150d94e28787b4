#pragma once
// Faults the stand-in can be told to show, from the settings file's "faults"
// object or live from a scenario: per bridge method an error answer, no
// answer, a delay or (coinReward) a 1029/1030 refusal; and, for everything,
// no network and no advert fill.
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace lumora::desktop {

enum class FaultKind { Error, NoAnswer, Delay, Refuse1029, Refuse1030 };

struct CallFault {
    FaultKind kind = FaultKind::Error;
    double seconds = 0.0; // Delay only
    int times = -1;       // uses left; -1 for ever
};

class SdkFaults {
public:
    // Reads {"noNetwork", "noFill", "calls": {method: fault}}; a bad entry is
    // skipped with an error line.
    void Load(const nlohmann::json& faults);

    // One fault from its JSON form {"kind", "seconds", "times"}; empty and
    // error for an unknown kind or bad numbers.
    static std::optional<CallFault> Parse(const nlohmann::json& fault, std::string& error);

    void SetCallFault(const std::string& method, const CallFault& fault) { m_Calls[method] = fault; }
    void ClearCallFault(const std::string& method) { m_Calls.erase(method); }
    void ClearAll();

    // The fault for this call, counting one use.
    [[nodiscard]] std::optional<CallFault> Take(const std::string& method);

    void SetNoNetwork(bool on) { m_NoNetwork = on; }
    void SetNoFill(bool on) { m_NoFill = on; }
    [[nodiscard]] bool NoNetwork() const { return m_NoNetwork; }
    [[nodiscard]] bool NoFill() const { return m_NoFill; }

private:
    std::map<std::string, CallFault> m_Calls;
    bool m_NoNetwork = false;
    bool m_NoFill = false;
};

} // namespace lumora::desktop
