/*
 * Fits the element to its label, then compares its size with the last one reported, so a change
 * from another cause, such as a resized parent, also reaches the derived class.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace lumora {

void ContentSizeFitter::SetLayout() {
    RectTransform& rect = RectTransform::Ensure(GetObject());
    if (Text* text = GetObject().GetComponent<Text>()) {
        if (horizontalFit == FitMode::PreferredSize) rect.SetSizeWithCurrentAnchors(false, text->PreferredWidth());
        if (verticalFit == FitMode::PreferredSize) rect.SetSizeWithCurrentAnchors(true, text->PreferredHeight());
    }
    const Vec2 size = rect.Size();
    // Until a first size is stored, the hook runs whatever the size is.
    if (m_HasSize && size.x == m_LastSize.x && size.y == m_LastSize.y) return;
    m_LastSize = size;
    m_HasSize = true;
    OnRectSizeChanged();
}

} // namespace lumora
