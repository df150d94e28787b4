/*
 * Keeps at most one follow-us view alive through the static s_popup; its two buttons open the web
 * page or take the view down, after which Show can create a new one.
 */
#include "game/popups/settings/FollowUsView.h"

#include "engine/platform/Browser.h"
#include "engine/resources/Resources.h"
#include "game/popups/core/ViewParts.h"
#include "game/popups/settings/LegalDocuments.h"

namespace lumora {

void FollowUsView::Show() {
    if (IsShowing()) return;
    if (Object* view = Resources::Instantiate(kResourcePath)) s_popup = Ref<Object>(view);
}

bool FollowUsView::IsShowing() {
    const Object* view = s_popup.Get();
    // The reference can still lead to a view already marked destroyed, so both tests are needed.
    return view != nullptr && !view->IsDestroyed();
}

void FollowUsView::Awake() {
    Object& root = GetObject();
    // Still to be wired: the SDK utilities' address operation for the maker's page.
    view::OnClick(view::Find<Object>(root, "FollowUsView", "LinkButton"), [] { Browser::Open(LegalDocuments::kMakerPage); });
    view::OnClick(view::Find<Object>(root, "FollowUsView", "OkButton"), [this] {
        GetObject().SetActive(false);
        Object::Destroy(&GetObject());
    });
}

} // namespace lumora
