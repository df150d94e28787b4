#include "game/fruit/special/Fragment.h"

#include "engine/core/Object.h"

namespace lumora::special {

void Fragment::Awake() { m_rotation = 0.0f; }

// After the frame's physics and updates, so the badge is drawn upright.
void Fragment::LateUpdate() { GetObject().SetRotation(m_rotation); }

void Fragment::Show() {
    if (Object* const badge = ObjectPtr()) badge->SetActive(true);
}

void Fragment::Hide() {
    if (Object* const badge = ObjectPtr()) badge->SetActive(false);
}

} // namespace lumora::special
