#pragma once
// The Show and the kind registration of a popup class opened without
// arguments: refused with its own line while on screen, else created from
// its template.
#include "game/popups/core/PopKinds.h"

namespace lumora {

template <typename T>
T* ShowPlainPopUp() {
    if (T::BoolPop()) {
        T::LogAlreadyShown();
        return nullptr;
    }
    return T::CreateView(T::kResourcePath);
}

template <typename T>
void RegisterPlainPopKind(const PopType type) {
    PopKinds::Register(type, PopKind{[] { return T::BoolPop(); }, [](const PopArgs&) -> PopUp* { return T::Show(); }});
}

} // namespace lumora
