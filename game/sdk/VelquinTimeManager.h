#pragma once
// The 24-hour window that begins at the first use (kept under "Hour24EndTime"),
// and the engine clock's time scale helpers.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "game/base/PersistentSingleton.h"

namespace lumora {

class VelquinTimeManager final : public Component {
public:
    static constexpr const char* kObjectName = "VelquinTimeManager";
    [[nodiscard]] static VelquinTimeManager& Instance() { return PersistentSingleton<VelquinTimeManager>::Instance(); }

    float defaultTimeScale = 1.0f;
    float defaultFixedDeltaTime = 0.02f;
    // The last countdown text.
    std::string timeStr;

    void Awake() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }

    // The end of the current window (Unix seconds). When none is stored, or the
    // stored text is unreadable, a window starts now.
    [[nodiscard]] static std::int64_t Hour24EndTime();
    // True while inside the window.
    bool Time24();

    void Init();
    void ChangeTimeScale(float scale);
    void Reset();
    void Stop();
};

} // namespace lumora
