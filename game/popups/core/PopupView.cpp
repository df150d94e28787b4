/*
 * Runs a single message box whose view and confirm action are held class-wide, so a Show while the
 * box is open replaces its text, buttons and action. Show creates the view if none is alive and
 * passes the options to Apply, which needs the parts that Awake looked up. OnOK and Close both end
 * the box, and OnDestroy does the same clearing for a view that is destroyed without them.
 */
#include "game/popups/core/PopupView.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace lumora {

namespace {

constexpr float kOpenSeconds = 0.2f;
constexpr float kOpenFromScale = 0.85f;

// A missing object, or one without a Button, is skipped silently, so a template may leave out any
// of these buttons.
void Subscribe(Object* button, std::function<void()> action) {
    if (button == nullptr) return;
    if (auto* clickable = button->GetComponent<Button>()) clickable->OnClick().Subscribe(std::move(action));
}

} // namespace

bool PopupView::Show(std::function<void()> callback, const bool withCloseButton, const std::string& descriptionStr,
                     const bool signleBtn) {
    // Stored before a view is certain to exist; both failure paths below clear it again, so no
    // action is left waiting without a box.
    s_callback = std::move(callback);
    PopupView* view = s_instance.Get();
    if (view == nullptr || view->IsDestroyed()) {
        if (!Scene::HasCurrent()) {
            Log::Error("PopupView: no scene to show the box in");
            s_callback = nullptr;
            return false;
        }
        Object* root = Resources::Instantiate(kResourcePath);
        view = root != nullptr ? root->GetComponentInChildren<PopupView>(true) : nullptr;
        if (view == nullptr) {
            Log::Error(std::string("PopupView: no view at ") + kResourcePath);
            // The template was created but holds no PopupView, so its root is removed rather than
            // left in the scene.
            if (root != nullptr) Object::Destroy(root);
            s_callback = nullptr;
            return false;
        }
    }
    view->Apply(withCloseButton, descriptionStr, signleBtn);
    return true;
}

void PopupView::Awake() {
    s_instance = Ref<PopupView>(this);
    Object& root = GetObject();
    m_Panel = Ref<Object>(root.FindDescendant("Panel"));
    m_CloseButton = Ref<Object>(root.FindDescendant("CloseButton"));
    m_SingleButtons = Ref<Object>(root.FindDescendant("SingleButtons"));
    m_PairButtons = Ref<Object>(root.FindDescendant("PairButtons"));
    if (Object* description = root.FindDescendant("Description")) m_Description = Ref<Text>(description->GetComponent<Text>());
    Subscribe(m_CloseButton.Get(), [this] { Close(); });
    // Both groups are searched for the same two names, so each search starts at the group and not
    // at the root.
    for (Object* group : {m_SingleButtons.Get(), m_PairButtons.Get()}) {
        if (group == nullptr) continue;
        Subscribe(group->FindDescendant("OkButton"), [this] { OnOK(); });
        Subscribe(group->FindDescendant("CancelButton"), [this] { Close(); });
    }
}

// Sets each part on every call, so a reused box keeps nothing from its last use. Exactly one group
// is switched on: SingleButtons when signleBtn is true, PairButtons when it is false.
void PopupView::Apply(const bool withCloseButton, const std::string& descriptionStr, const bool signleBtn) {
    if (Object* close = m_CloseButton.Get()) close->SetActive(withCloseButton);
    if (Text* description = m_Description.Get()) description->SetText(descriptionStr);
    if (Object* single = m_SingleButtons.Get()) single->SetActive(signleBtn);
    if (Object* pair = m_PairButtons.Get()) pair->SetActive(!signleBtn);
    PlayOpen();
}

void PopupView::PlayOpen() {
    Object* panel = m_Panel.Get();
    if (panel == nullptr) return;
    // Put back to 0.85 each time so that a reused box animates again; it grows to 1 in 0.2
    // seconds, and OutBack carries it slightly past 1 before it settles.
    panel->SetLocalScale({kOpenFromScale, kOpenFromScale, 1.0f});
    // Real time: the box also shows while the game is paused for an advert.
    Tween::Scale(*panel, 1.0f, kOpenSeconds).SetEase(Ease::OutBack).SetUpdate(true);
}

void PopupView::Close() {
    // Forget this box now, not when its destruction lands at the end of the
    // frame: a box asked for meanwhile must be a new one.
    if (s_instance.Get() == this) {
        s_instance.Reset();
        s_callback = nullptr;
    }
    // Takes the box off the screen at once, since the destruction itself comes later.
    GetObject().SetActive(false);
    Object::Destroy(&GetObject());
}

void PopupView::OnOK() {
    // The callback may open the box again: take it before closing.
    const std::function<void()> callback = std::exchange(s_callback, nullptr);
    Close();
    // Empty when Show was given no action, or when a second press finds that the first one already
    // took it.
    if (callback) callback();
}

const std::string& PopupView::Description() const {
    // Static, so that the returned reference stays valid when there is no label to read from.
    static const std::string kEmpty;
    const Text* description = m_Description.Get();
    return description != nullptr ? description->GetText() : kEmpty;
}

void PopupView::OnDestroy() {
    // A box opened again from the callback is a new view: leave its state alone.
    if (s_instance.Get() == this) {
        s_instance.Reset();
        s_callback = nullptr;
    }
    if (Text* description = m_Description.Get()) description->SetText({});
}

} // namespace lumora
