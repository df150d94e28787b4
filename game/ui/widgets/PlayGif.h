#pragma once
// A frame-by-frame picture animation on the element's image: `playSpeed`
// frames a second; a looping one cycles forever, another stops on its last
// frame. It starts again from the first frame each time it is enabled.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace lumora {

class Image;

class PlayGif : public Component {
public:
    std::vector<SpritePtr> UIArray;
    bool Loop = true;
    float playSpeed = 10.0F;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }

    [[nodiscard]] bool IsRunning() const { return m_Routine.IsRunning(); }

private:
    Routine Run();

    float interval = 0.1F;
    float timer = 0.0F;
    bool isRun = false;
    Ref<Image> m_Image;
    RoutineHandle m_Routine;
};

} // namespace lumora
