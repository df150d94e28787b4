/*
 * Feeds a small scene through SceneRenderer::RenderFrame into a RecordingRenderer and checks the
 * recorded calls: their order, their kind and the geometry of a quad. The fixture supplies a
 * camera and a 1080 x 1920 target, tests add sprites through AddSprite, and Drawn turns the calls
 * of one frame into a list of names. Layers are registered through static functions and outlive a
 * test, so the fixture clears them both before and after each one.
 */
#include <gtest/gtest.h>

#include "engine/backends/headless/RecordingRenderer.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/core/SceneFixture.h"

namespace lumora::test {
namespace {

class SceneRendererTest : public SceneTest {
protected:
    SceneRendererTest() : m_Renderer(1080, 1920) {
        SceneRenderer::ClearLayers();
        Object::Create("Main Camera").AddComponent<Camera>();
    }
    ~SceneRendererTest() override { SceneRenderer::ClearLayers(); }

    // The one name goes to the object, its texture and its sprite, so the texture name recorded
    // with a quad tells which object was drawn.
    SpriteRenderer& AddSprite(const std::string& name, const int order, Object* parent = nullptr) {
        Object& o = Object::Create(name, parent);
        auto sprite = Sprite::Create(Texture::FromPixels(PixelImage(10, 10, {255, 255, 255, 255}), name), name);
        auto& renderer = o.AddComponent<SpriteRenderer>(sprite);
        renderer.SetSortingOrder(order);
        return renderer;
    }
    std::vector<std::string> Drawn() {
        SceneRenderer::RenderFrame(m_Scene, m_Renderer);
        std::vector<std::string> names;
        for (const auto& call : m_Renderer.Calls()) {
            // A filled rectangle has no texture to name it, so it shows up as "rect".
            names.push_back(call.kind == RecordingRenderer::Kind::Quad ? call.textureName : "rect");
        }
        return names;
    }
    RecordingRenderer m_Renderer;
};

TEST_F(SceneRendererTest, SpritesDrawBySortingOrderThenHierarchyOrder) {
    AddSprite("front", 5);
    Object& group = Object::Create("group");
    AddSprite("a", 0, &group);
    AddSprite("b", 0, &group);
    AddSprite("back", -1);
    AddSprite("c", 0);
    // "front" was created first but has order 5, so it comes last. The three sprites of order 0
    // follow the hierarchy: the children of "group" come before "c", which was created after it.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"back", "a", "b", "c", "front"}));
}

TEST_F(SceneRendererTest, InactiveObjectsAndDisabledRenderersAreNotDrawn) {
    AddSprite("shown", 0);
    AddSprite("hidden", 0).GetObject().SetActive(false);
    AddSprite("disabled", 0).SetEnabled(false);
    Object& parent = Object::Create("off");
    AddSprite("child of inactive", 0, &parent);
    // The child stays active itself; its parent alone keeps it out of the frame.
    parent.SetActive(false);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"shown"}));
}

TEST_F(SceneRendererTest, LayersDrawOverTheWorldInTheirOrder) {
    AddSprite("world", 100);
    SceneRenderer::AddLayer([](IRenderer& r) { r.FillRect({0, 0, 1, 1}, {1, 0, 0, 1}); }, 2);
    const int ui = SceneRenderer::AddLayer([](IRenderer& r) { r.FillRect({0, 0, 2, 2}, {0, 1, 0, 1}); }, 1);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"world", "rect", "rect"}));
    // Call 0 is the world sprite, whose order of 100 does not lift it over a layer. Call 1 is
    // green, the layer of order 1, although it was added second.
    EXPECT_EQ(m_Renderer.Calls()[1].color, (Color{0, 1, 0, 1}));
    SceneRenderer::RemoveLayer(ui);
    // One sprite and one layer remain. The count also relies on the recorder dropping the previous
    // frame's calls.
    EXPECT_EQ(Drawn().size(), 2u);
}

TEST_F(SceneRendererTest, ASpriteQuadFollowsPivotScaleFlipAndRotation) {
    SpriteRenderer& r = AddSprite("fruit", 0);
    // Reusing the texture keeps the name "fruit", by which QuadsOf finds the quad once the sprite
    // is replaced.
    const auto texture = r.GetSprite()->GetTexture();
    // 100 x 50 pixels, pivot at the bottom centre.
    r.SetSprite(std::make_shared<Sprite>(texture, RectF{0, 0, 100, 50}, Vec2{0.5f, 0.0f}));
    Object& o = r.GetObject();
    o.SetPosition({1, 0, 0});
    // The minus sign turns into flipX and the size stays positive: 100 pixels are 1 unit, times 2
    // is 2 units, or 384 screen pixels.
    o.SetLocalScale({-2, 1, 1});
    o.SetRotation(30);
    SceneRenderer::RenderFrame(m_Scene, m_Renderer);
    const auto quads = m_Renderer.QuadsOf("fruit");
    ASSERT_EQ(quads.size(), 1u);
    const QuadDraw& q = quads[0];
    // Default camera: size 5 over 1920 pixels = 192 pixels per unit.
    EXPECT_FLOAT_EQ(q.size.x, 2.0f * 192.0f);
    EXPECT_FLOAT_EQ(q.size.y, 0.5f * 192.0f);
    EXPECT_FLOAT_EQ(q.position.x, 540.0f + 192.0f);
    EXPECT_FLOAT_EQ(q.position.y, 960.0f);
    EXPECT_TRUE(q.flipX);
    EXPECT_FALSE(q.flipY);
    EXPECT_FLOAT_EQ(q.pivot.y, 1.0f); // bottom of the quad, y down
    EXPECT_FLOAT_EQ(q.rotation, 30.0f);
}

TEST_F(SceneRendererTest, WithoutACameraOnlyTheLayersDraw) {
    Object::Destroy(Object::Find("Main Camera"));
    // The flush makes the camera leave the scene now, before Drawn renders.
    m_Scene.FlushDestroyed();
    AddSprite("world", 0);
    SceneRenderer::AddLayer([](IRenderer& r) { r.FillRect({0, 0, 1, 1}, {1, 1, 1, 1}); });
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"rect"}));
}

} // namespace
} // namespace lumora::test
