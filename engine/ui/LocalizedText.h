#pragma once
// Sets the label on the same object to the text of a localisation key in the
// current language, whenever the label is enabled.
#include <string>

#include "engine/core/Component.h"

namespace lumora {

class LocalizedText : public Component {
public:
    void SetKey(std::string key);
    [[nodiscard]] const std::string& Key() const { return m_Key; }

    void OnEnable() override { Refresh(); }
    [[nodiscard]] bool WantsUpdate() const override { return false; }

private:
    void Refresh();
    std::string m_Key;
};

} // namespace lumora
