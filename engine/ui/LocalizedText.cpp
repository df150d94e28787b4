/*
 * A key set while the component is inactive is only stored, and OnEnable applies it later; an
 * empty key leaves the label untouched.
 */
#include "engine/ui/LocalizedText.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Text.h"

namespace lumora {

void LocalizedText::SetKey(std::string key) {
    m_Key = std::move(key);
    if (IsActiveAndEnabled()) Refresh();
}

void LocalizedText::Refresh() {
    if (m_Key.empty()) return;
    if (Text* label = GetComponent<Text>()) label->SetText(Localization::Get(m_Key));
}

} // namespace lumora
