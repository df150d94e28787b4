/*
 * Registers a builder under kEmptyScene that makes one object, a camera at z -10 with a plain
 * background colour.
 */
#include "app/EmptyScene.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

namespace lumora::app {

void RegisterEmptyScene(Scene& scene) {
    scene.RegisterScene(kEmptyScene, [](Scene& s) {
        Object& camera = s.CreateObject("Main Camera");
        camera.SetLocalPosition({0, 0, -10});
        camera.AddComponent<Camera>().SetBackgroundColor(Color::FromRgba8(255, 240, 220));
    });
}

} // namespace lumora::app
