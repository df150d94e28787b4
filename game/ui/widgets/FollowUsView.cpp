/*
 * Opens the dialog from its resource and remembers it in a static reference, which lets a second
 * Show do nothing. The link button leaves the dialog open; OK hides and destroys it.
 */
#include "game/ui/widgets/FollowUsView.h"

#include "engine/resources/Resources.h"
#include "game/popups/core/ViewLookup.h"
#include "game/sdk/VelquinUtils.h"

namespace lumora {

void FollowUsView::Show() {
    if (IsShowing()) return;
    if (Object* view = Resources::Instantiate(kResourcePath)) s_popup = Ref<Object>(view);
}

bool FollowUsView::IsShowing() {
    const Object* view = s_popup.Get();
    // A view already marked as destroyed counts as closed, so Show can open a new one.
    return view != nullptr && !view->IsDestroyed();
}

void FollowUsView::Awake() {
    Object& root = GetObject();
    view::OnClick(view::Find<Object>(root, "FollowUsView", "LinkButton"), [] { VelquinUtils::OpenVelquinURL(); });
    view::OnClick(view::Find<Object>(root, "FollowUsView", "OkButton"), [this] {
        GetObject().SetActive(false);
        Object::Destroy(&GetObject());
    });
}

} // namespace lumora
