#pragma once
// Which popup class opens each kind: its "already showing" test and its typed
// Show over the loose argument list. Popup classes register themselves with
// the game's registrations; a kind with no class is refused by the manager.
#include <functional>
#include <map>

#include "game/popups/core/PopArgs.h"
#include "game/popups/core/PopType.h"

namespace lumora {

class PopUp;

struct PopKind {
    std::function<bool()> boolPop;
    // Answers the popup created, or nullptr when it was not opened.
    std::function<PopUp*(const PopArgs&)> show;
};

class PopKinds {
public:
    static void Register(PopType type, PopKind kind);
    [[nodiscard]] static const PopKind* Find(PopType type);
    // For tests: forget every registration.
    static void ClearForTests();

private:
    static std::map<PopType, PopKind>& Table();
};

} // namespace lumora
