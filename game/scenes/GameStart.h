#pragma once
// The match scene's start-up component: runs the once-per-process data
// start-up and forwards the scene's moments (creation, first enable, every
// frame, destruction) to the match driver. Its routines host the fruit
// manager's timed work.
#include "engine/core/Component.h"

namespace lumora {

class GameStart : public Component {
public:
    // Set once the process-wide start-up has run; survives scene reloads.
    static inline bool first = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace lumora
