/*
 * Checks what the UI sends to the renderer, and how UI tweens end. The Drawing tests build a small
 * tree, draw it once into a recording renderer and compare the recorded quads and clips with
 * positions, tints and rotations worked out by hand. The UiTweens tests draw nothing: they advance
 * the scene frame by frame and read the component values or the completion flag.
 */
#include "engine/ui/UIRenderer.h"

#include <gtest/gtest.h>

#include "engine/backends/headless/RecordingRenderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiTween.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace lumora {
namespace {

class Drawing : public test::UiScene {
protected:
    // Returns the quads in the order they were recorded, which is what the order checks rely on.
    // Other calls, such as clips, stay readable through m_Renderer.Calls().
    std::vector<QuadDraw> Draw() {
        m_Renderer.BeginFrame({});
        UIRenderer::Draw(m_Scene, m_Renderer);
        std::vector<QuadDraw> quads;
        for (const auto& call : m_Renderer.Calls()) {
            if (call.kind == RecordingRenderer::Kind::Quad) quads.push_back(call.quad);
        }
        return quads;
    }
    RecordingRenderer m_Renderer{1080, 1920};
};

TEST_F(Drawing, ImagesDrawInHierarchyOrderAtTheirScreenPlaces) {
    Image& back = Picture("back", {200, 100}, {100, 0});
    back.SetColor({1, 0, 0, 1});
    Image& front = Picture("front", {50, 50}, {0, 300});
    front.SetColor({0, 0, 1, 1});
    const auto quads = Draw();
    ASSERT_EQ(quads.size(), 2U);
    EXPECT_EQ(quads[0].tint, (Color{1, 0, 0, 1}));
    // The centre is (540, 960), so an offset of 100 to the right gives x 640.
    EXPECT_FLOAT_EQ(quads[0].position.x, 640.0f);
    EXPECT_FLOAT_EQ(quads[0].position.y, 960.0f);
    EXPECT_FLOAT_EQ(quads[1].position.y, 960.0f - 300.0f); // the frame's y runs down
    EXPECT_EQ(quads[1].size, (Vec2{50.0f, 50.0f}));
}

TEST_F(Drawing, CanvasGroupAlphaMultipliesDownTheTree) {
    RectTransform& panel = Element("panel", {400, 400});
    panel.GetObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    RectTransform& inner = Element("inner", {200, 200}, {}, &panel.GetObject());
    inner.GetObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Image& image = inner.GetObject().AddComponent<Image>();
    image.SetAlpha(0.8f);
    const auto quads = Draw();
    ASSERT_EQ(quads.size(), 1U);
    // Both groups and the image's own alpha multiply: 0.5 * 0.5 * 0.8 = 0.2.
    EXPECT_FLOAT_EQ(quads[0].tint.a, 0.2f);
}

TEST_F(Drawing, AHiddenGroupOrObjectDrawsNothing) {
    Image& a = Picture("a", {10, 10});
    a.GetObject().AddComponent<CanvasGroup>().SetAlpha(0.0f);
    Image& b = Picture("b", {10, 10});
    b.GetObject().SetActive(false);
    EXPECT_TRUE(Draw().empty());
}

TEST_F(Drawing, AMaskClipsItsChildren) {
    RectTransform& viewport = Element("viewport", {100, 100});
    viewport.GetObject().AddComponent<RectMask>();
    Picture("content", {400, 400}, {}, &viewport.GetObject());
    Draw();
    // Without this flag the test would pass when no clip was pushed, since the check inside the
    // loop would never run.
    bool clipped = false;
    for (const auto& call : m_Renderer.Calls()) {
        if (call.kind == RecordingRenderer::Kind::PushClip) {
            clipped = true;
            // The 100 x 100 viewport is centred on (540, 960), so its corner is at 540 - 50 = 490
            // and 960 - 50 = 910.
            EXPECT_EQ(call.clip, (RectI{490, 910, 100, 100}));
        }
    }
    EXPECT_TRUE(clipped);
}

TEST_F(Drawing, ARotatedParentTurnsItsChildrensQuads) {
    RectTransform& chest = Element("chest", {100, 100});
    chest.GetObject().SetLocalRotation(5.0f);
    Picture("lid", {50, 20}, {}, &chest.GetObject());
    const auto quads = Draw();
    ASSERT_EQ(quads.size(), 1U);
    // The lid has no rotation of its own; the 5 comes from the chest.
    EXPECT_FLOAT_EQ(quads[0].rotation, 5.0f);
}

class UiTweens : public test::UiScene {};

TEST_F(UiTweens, AGroupFadeAndAnAnchoredMoveReachTheirTargets) {
    RectTransform& panel = Element("panel", {100, 100});
    CanvasGroup& group = panel.GetObject().AddComponent<CanvasGroup>();
    UiTween::Fade(group, 0.0f, 0.5f).SetEase(Ease::InQuad);
    UiTween::AnchorPosY(panel, 20.0f, 0.5f);
    // 40 frames of 1/60 s play about 0.67 s, past the end of both 0.5 s tweens.
    for (int i = 0; i < 40; ++i) m_Scene.Frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(panel.AnchoredPosition().y, 20.0f);
}

TEST_F(UiTweens, KillingAnElementsObjectEndsTheTweensOfItsComponents) {
    Image& image = Picture("gauge", {100, 10});
    image.SetType(ImageType::Filled);
    UiTween::FillAmount(image, 0.0f, 1.0f);
    UiTween::Fade(image, 0.0f, 1.0f);
    // The tweens were started on the Image component, yet killing by its object must find both.
    EXPECT_EQ(Tweens::Kill(&image.GetObject()), 2);
}

TEST_F(UiTweens, AFadeOfAnImageThatIsDestroyedEndsQuietly) {
    Image& image = Picture("flash", {100, 100});
    bool completed = false;
    UiTween::Fade(image, 0.0f, 1.0f).OnComplete([&] { completed = true; });
    m_Scene.Frame(0.1f);
    Object::Destroy(&image.GetObject());
    // Plays 2 s more, well past the 1 s fade, so a tween that outlived its image would have
    // completed by now.
    for (int i = 0; i < 20; ++i) m_Scene.Frame(0.1f);
    EXPECT_FALSE(completed);
}

} // namespace
} // namespace lumora
