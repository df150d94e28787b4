/*
 * Holds the simulated failures that bridge calls should show. Load resets everything, reads two
 * global switches and passes each entry under "calls" through Parse, storing the good ones by
 * method name. Take looks up a method's fault and uses up one of its counted uses.
 */
#include "desktop_sdk/bridge/SdkFaults.h"

#include <array>
#include <utility>

#include "engine/core/Log.h"

namespace lumora::desktop {
namespace {

constexpr std::array<std::pair<const char*, FaultKind>, 5> kKinds{{{"error", FaultKind::Error},
                                                                    {"no_answer", FaultKind::NoAnswer},
                                                                    {"delay", FaultKind::Delay},
                                                                    {"refuse_1029", FaultKind::Refuse1029},
                                                                    {"refuse_1030", FaultKind::Refuse1030}}};

} // namespace

// Checks the kind first, then the optional numbers, and returns at the first problem with error
// filled in. Missing numbers keep the CallFault defaults: no delay and unlimited uses.
std::optional<CallFault> SdkFaults::Parse(const nlohmann::json& fault, std::string& error) {
    if (!fault.is_object() || !fault.contains("kind") || !fault["kind"].is_string()) {
        error = "a fault needs \"kind\"";
        return std::nullopt;
    }
    const std::string name = fault["kind"].get<std::string>();
    CallFault result;
    bool known = false;
    for (const auto& [text, kind] : kKinds) {
        if (name == text) {
            result.kind = kind;
            known = true;
        }
    }
    if (!known) {
        error = "unknown fault kind \"" + name + "\" (known: error, no_answer, delay, refuse_1029, refuse_1030)";
        return std::nullopt;
    }
    if (fault.contains("seconds")) {
        if (!fault["seconds"].is_number() || fault["seconds"].get<double>() < 0) {
            error = "\"seconds\" must be a number of seconds, not below zero";
            return std::nullopt;
        }
        result.seconds = fault["seconds"].get<double>();
    }
    if (fault.contains("times")) {
        // Zero is refused because Take counts down positive values only; a stored 0 would never
        // run out.
        if (!fault["times"].is_number_integer() || fault["times"].get<int>() < 1) {
            error = "\"times\" must be a whole number above zero";
            return std::nullopt;
        }
        result.times = fault["times"].get<int>();
    }
    return result;
}

void SdkFaults::Load(const nlohmann::json& faults) {
    // Clearing comes before the type check, so a value that is not an object leaves no faults set.
    ClearAll();
    if (!faults.is_object()) return;
    const auto flag = [&](const char* key) {
        // A missing key or a value that is not a boolean counts as off.
        const auto v = faults.find(key);
        return v != faults.end() && v->is_boolean() && v->get<bool>();
    };
    m_NoNetwork = flag("noNetwork");
    m_NoFill = flag("noFill");
    const auto calls = faults.find("calls");
    if (calls == faults.end() || !calls->is_object()) return;
    for (const auto& [method, fault] : calls->items()) {
        std::string error;
        if (const auto parsed = Parse(fault, error)) m_Calls[method] = *parsed;
        else Log::Error("SDK settings: fault for " + method + " skipped: " + error);
    }
}

void SdkFaults::ClearAll() {
    m_Calls.clear();
    m_NoNetwork = false;
    m_NoFill = false;
}

std::optional<CallFault> SdkFaults::Take(const std::string& method) {
    const auto found = m_Calls.find(method);
    if (found == m_Calls.end()) return std::nullopt;
    const CallFault fault = found->second;
    // With times 2, the first call lowers it to 1 and the second to 0, which erases the entry, so
    // a third finds none. The copy is taken first because erasing invalidates found. At -1 the
    // count is not touched.
    if (found->second.times > 0 && --found->second.times == 0) m_Calls.erase(found);
    return fault;
}

} // namespace lumora::desktop
