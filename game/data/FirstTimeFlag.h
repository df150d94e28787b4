#pragma once
// A flag under lumora + name that reads true while it was never stored (a
// first-time offer still pending). Stored as 1 or 0, read true only for 1
// once stored; no change event. A write logs the DataBool line, with an
// optional prefix ("FruitManager:"), unless written quietly.
#include <string>

namespace lumora {

class FirstTimeFlag {
public:
    explicit FirstTimeFlag(std::string flagName, std::string logPrefix = "");

    const std::string name;

    [[nodiscard]] bool Value() const;
    void SetValue(bool value) const;
    // The same write without the log line.
    void SetValueQuietly(bool value) const;
    [[nodiscard]] const std::string& Key() const { return m_Key; }

private:
    std::string m_Key;
    std::string m_LogPrefix;
};

} // namespace lumora
