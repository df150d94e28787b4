#pragma once
// Finding the named parts of a popup's view and wiring them: every popup
// looks its buttons, labels and groups up by name in its own template.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace lumora::view {

// The part named so under root (the object itself for T = Object, else its
// component T); empty and one error line naming the owner when missing.
template <typename T>
Ref<T> Find(Object& root, const std::string_view owner, const char* name) {
    Object* found = root.FindDescendant(name);
    T* part = nullptr;
    if constexpr (std::is_same_v<T, Object>) {
        part = found;
    } else {
        part = found != nullptr ? found->GetComponent<T>() : nullptr;
    }
    if (part == nullptr) Log::Error(std::string(owner) + ": the view lacks " + name);
    return Ref<T>(part);
}

inline void OnClick(const Ref<Object>& button, std::function<void()> action) {
    if (Object* object = button.Get()) {
        if (auto* clickable = object->GetComponent<Button>()) clickable->OnClick().Subscribe(std::move(action));
    }
}

inline void SetActive(const Ref<Object>& object, const bool active) {
    if (Object* shown = object.Get()) shown->SetActive(active);
}

template <typename T>
void SetActive(const Ref<T>& part, const bool active) {
    if (T* shown = part.Get()) shown->GetObject().SetActive(active);
}

// A button of the view enabled or not.
inline void SetInteractable(const Ref<Object>& button, const bool interactable) {
    if (Object* object = button.Get()) {
        if (auto* clickable = object->GetComponent<Button>()) clickable->SetInteractable(interactable);
    }
}

inline void SetLabel(const Ref<Text>& label, const std::string& text) {
    if (Text* shown = label.Get()) shown->SetText(text);
}

} // namespace lumora::view
