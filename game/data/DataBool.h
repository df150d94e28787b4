#pragma once
// A stored flag under lumora + name: stored as 1 or 0, read true only for 1.
// Every write stores, logs name + " value:" + True/False + " int:" + the stored
// integer, and raises OnValueChanged, also when the value did not change.
#include <string>

#include "engine/core/Event.h"
#include "game/data/WrapperRegistry.h"

namespace lumora {

class DataBool {
public:
    explicit DataBool(std::string valueName);

    const std::string name;
    Event<bool> OnValueChanged;

    [[nodiscard]] bool Value() const;
    void SetValue(bool value);
    [[nodiscard]] const std::string& Key() const { return m_Key; }

    // The line every flag write logs.
    [[nodiscard]] static std::string WriteLine(const std::string& flagName, bool value, int stored);

private:
    std::string m_Key;
    WrapperRegistration m_Registration;
};

} // namespace lumora
