/*
 * Builds a demo scene: a camera, a grid with one sprite for each fruit type, a particle emitter
 * below it and a title on a UI canvas. Build runs when the registered scene is loaded. It gives
 * each fruit a Bob, which from then on moves the fruit around the height Build stored in it.
 */
#include "app/MediaTestScene.h"

#include <cmath>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/base/FruitTypes.h"

namespace lumora::app {
namespace {

// Bobs its object up and down so that motion shows in the window.
class Bob : public Component {
public:
    void Update() override {
        const auto t = static_cast<float>(Time::GameTime());
        Vec3 p = GetObject().LocalPosition();
        // Worked out from the game time, not added to the last position, so no error builds up.
        // The height swings 0.4 either way about every 3.1 s, the tilt 10 either way in twice that
        // time.
        p.y = m_BaseY + 0.4f * std::sin(t * 2.0f + m_Phase);
        GetObject().SetLocalPosition(p);
        GetObject().SetLocalRotation(10.0f * std::sin(t + m_Phase));
    }
    // Must be set to the object's own height, or the first Update pulls it to around 0.
    float m_BaseY = 0.0f;
    float m_Phase = 0.0f;
};

void Build(Scene& scene) {
    Object& world = scene.CreateObject("World");
    Object& cameraObject = scene.CreateObject("Main Camera", &world);
    cameraObject.SetLocalPosition({0, 0, -10});
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.SetOrthographicSize(10.0f);
    camera.SetBackgroundColor(Color::FromRgba8(255, 240, 220));

    for (int i = 0; i < SUM_COUNT; ++i) {
        const auto type = static_cast<FruitSeriesType>(i);
        Object& fruit = scene.CreateObject(FruitSeriesTypeName(type), &world);
        const float scale = 0.5f + 0.08f * static_cast<float>(i);
        fruit.SetLocalScale({scale, scale, 1});
        // Four columns from x -4 to 4, with rows 3.4 apart going down from y 5. The row uses
        // whole-number division: i = 5 is column 1, row 1, at x -1.33, y 1.6.
        const float x = -4.0f + 8.0f * static_cast<float>(i % 4) / 3.0f;
        const float y = 5.0f - 3.4f * static_cast<float>(i / 4);
        fruit.SetLocalPosition({x, y, 0});
        fruit.AddComponent<SpriteRenderer>().SetSprite(SpriteCache::Get("Fruits/" + FruitSeriesTypeName(type)));
        Bob& bob = fruit.AddComponent<Bob>();
        bob.m_BaseY = y;
        // One radian of shift per fruit keeps neighbours out of step.
        bob.m_Phase = static_cast<float>(i);
    }

    Object& sparkles = scene.CreateObject("Sparkles", &world);
    sparkles.SetLocalPosition({0, -6, 0});
    ParticleEmitter& emitter = sparkles.AddComponent<ParticleEmitter>();
    emitter.SetStartColor(Color::FromRgba8(255, 200, 60));
    emitter.SetStartSize(0.35f);
    emitter.SetLifetime(1.6f);
    emitter.SetStartSpeed(2.0f, 5.0f);
    emitter.SetGravity(-3.0f);
    emitter.SetRate(40.0f);
    emitter.SetBurstCount(30);
    emitter.Play();

    Canvas& canvas = UiFactory::CreateCanvas("UI");
    Text& label = UiFactory::CreateText("Title", canvas.GetObject(), "Lumora — media test", 72, {1000, 140}, {0, 820});
    label.SetColor(Color::FromRgba8(90, 40, 20));
}

} // namespace

void RegisterMediaTestScene(Scene& scene) { scene.RegisterScene(kMediaTestScene, Build); }

} // namespace lumora::app
