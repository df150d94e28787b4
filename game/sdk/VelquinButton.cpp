#include "game/sdk/VelquinButton.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace lumora {

void VelquinButton::Start() {
    m_Button = GetComponent<Button>();
    if (m_Button == nullptr) m_Button = &GetObject().AddComponent<Button>();
    // Only this button's own action runs on a click.
    m_Button->OnClick().Clear();
    m_Button->OnClick().Subscribe([this] { OnClick(); });
}

} // namespace lumora
