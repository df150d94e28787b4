/*
 * Checks where a native advert is placed on the screen and when its placeholder shows, hides and
 * answers load callbacks. The rectangle rule is tried first as plain arithmetic, then through
 * NativeAd components on a canvas and in the world. Load messages arrive by name through
 * VelquinAdverManager::Receive, while AdMgr calls act on the current placeholder, the one
 * NativeAd::Instance() returns. That pointer and the measured rectangle are shared between
 * placeholders, so creation order matters within a test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Camera.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/ad/AdComponents.h"
#include "game/ad/AdMgr.h"
#include "game/ad/NativeAd.h"
#include "game/ad/NativeAdRect.h"
#include "tests/game/ad/AdSceneFixture.h"
#include "tests/game/sdk/LogCapture.h"

namespace lumora::test {
namespace {

// The corners and centre are screen points with y growing upwards, while expected holds left, top,
// width and height with y growing downwards.
struct RectCase {
    const char* name;
    Vec3 leftTop, rightBottom, centre;
    bool horizontal;
    NativeAdRect expected;
};

// Portrait takes the box as it is: the top edge at 1010 gives y = 1920 - 1010 = 910. Landscape
// limits the width to 1.2 times the height and keeps the centre, so 300x100 becomes 120x100 with x
// = 540 - 60 = 480. A landscape box taller than wide loses height at the bottom: 100x300 becomes
// 100x100, and y stays at 1920 - 300 = 1620.
TEST(NativeAdRectRule, ScreenRectangleFromTheProjectedCorners) {
    // Screen 1920 high; y is measured from the top of the screen to the top edge.
    const std::vector<RectCase> cases{
        {"portrait keeps its size", {390, 1010, 0}, {690, 910, 0}, {540, 960, 0}, false, {390, 910, 300, 100}},
        {"landscape 300x100 becomes 120x100, moved right by 90",
         {390, 1010, 0}, {690, 910, 0}, {540, 960, 0}, true, {480, 910, 120, 100}},
        {"landscape within 1.2 keeps its width", {0, 100, 0}, {110, 0, 0}, {55, 50, 0}, true, {0, 1820, 110, 100}},
        {"landscape taller than wide is cut to a square",
         {0, 300, 0}, {100, 0, 0}, {50, 150, 0}, true, {0, 1620, 100, 100}},
        {"corners given bottom first still give a positive height",
         {0, 0, 0}, {100, 50, 0}, {50, 25, 0}, false, {0, 1870, 100, 50}},
    };
    for (const RectCase& c : cases) {
        const NativeAdRect rect = ComputeNativeAdRect(c.leftTop, c.rightBottom, c.centre, 1920.0f, c.horizontal);
        EXPECT_NEAR(rect.x, c.expected.x, 1e-3) << c.name;
        EXPECT_NEAR(rect.y, c.expected.y, 1e-3) << c.name;
        EXPECT_NEAR(rect.width, c.expected.width, 1e-3) << c.name;
        EXPECT_NEAR(rect.height, c.expected.height, 1e-3) << c.name;
    }
}

using NativePlaceholder = AdScene;

// The placeholder at {0, 0} is centred on (540, 960). Its width of 300 is cut to 1.2 x 100 = 120,
// so the left edge is 540 - 60 = 480, and the top edge at 960 + 50 = 1010 gives y = 1920 - 1010 =
// 910.
TEST_F(NativePlaceholder, ARectangleUnderTheScreenCanvasIsMeasuredInScreenPixels) {
    NativeAd& ad = Placeholder("native", {300, 100}, {0, 0}, true);
    EXPECT_FLOAT_EQ(ad.GetX(), 480.0f);
    EXPECT_FLOAT_EQ(ad.GetY(), 910.0f);
    EXPECT_FLOAT_EQ(ad.GetWidth(), 120.0f);
    EXPECT_FLOAT_EQ(ad.GetHeight(), 100.0f);
}

// An orthographic size of 5 is half the view height, so 10 units fill 1920 pixels. The 2x1
// rectangle becomes 384x192 around (540, 960), which puts its left edge at 348 and its top at 1920
// - 1056 = 864. The test never sets uiCamera itself, so the last check shows that the component
// found the camera and stored it.
TEST_F(NativePlaceholder, AWorldPlaceholderIsProjectedByTheMainCamera) {
    Object& cameraObject = m_Scene.CreateObject("Main Camera");
    cameraObject.SetPosition({0, 0, -10});
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.SetOrthographicSize(5.0f); // 192 pixels per unit on a 1920-pixel-high screen
    Object& world = m_Scene.CreateObject("worldNative");
    world.AddComponent<RectTransform>().SetSizeDelta({2, 1});
    NativeAd& ad = world.AddComponent<NativeAd>();
    EXPECT_NEAR(ad.GetX(), 540.0f - 192.0f, 1e-2);
    EXPECT_NEAR(ad.GetWidth(), 384.0f, 1e-2);
    EXPECT_NEAR(ad.GetHeight(), 192.0f, 1e-2);
    EXPECT_NEAR(ad.GetY(), 1920.0f - (96.0f + 960.0f), 1e-2);
    EXPECT_EQ(ad.uiCamera.Get(), &camera) << "the camera found is kept";
}

// The first placeholder is centred on (540, 460), so x = 540 - 200 = 340 and y = 1920 - 560 =
// 1360. Measured by itself, the second would give x 690 and y 610, yet it returns the first one's
// numbers. Scaling the first in between changes nothing either, because the getters answer from
// the stored rectangle.
TEST_F(NativePlaceholder, TheRectangleIsComputedOnceAndSharedByLaterPlaceholders) {
    NativeAd& first = Placeholder("first", {400, 200}, {0, -500});
    const NativeAdRect measured{first.GetX(), first.GetY(), first.GetWidth(), first.GetHeight()};
    EXPECT_EQ(measured, (NativeAdRect{340, 1360, 400, 200}));
    first.GetObject().SetLocalScale({2, 2, 1});
    NativeAd& second = Placeholder("second", {100, 100}, {200, 300});
    EXPECT_EQ((NativeAdRect{second.GetX(), second.GetY(), second.GetWidth(), second.GetHeight()}), measured);
    EXPECT_EQ(NativeAd::Instance(), &second) << "the latest placeholder is the current one";
}

TEST_F(NativePlaceholder, ShowingAndHidingFollowTheImage) {
    NativeAd& ad = Placeholder("native", {300, 100});
    LogCapture log;
    EXPECT_FALSE(ad.NativeShowing());
    ad.ShowNativeAd();
    EXPECT_TRUE(ad.NativeShowing());
    EXPECT_TRUE(log.HasLine("NativeAd:展示 native"));
    ad.HideNativeAd();
    EXPECT_FALSE(ad.NativeShowing());
    EXPECT_TRUE(log.HasLine("NativeAd: 隐藏 native "));

    // A fresh capture holds just the lines of the second hide, so comparing the whole list also
    // proves that nothing else was logged.
    LogCapture again;
    ad.HideNativeAd();
    EXPECT_EQ(again.lines, std::vector<std::string>{"NativeAd: native 已隐藏 "}) << "hiding a hidden placeholder only logs";
}

// The same message is delivered before and after ShowNativeAd. A hidden placeholder logs the
// callback and then that this is not a scene showing a native advert; a shown one repeats its show
// call in case the previous one displayed nothing. Each delivery has its own capture, so lines of
// the first cannot satisfy the checks of the second.
TEST_F(NativePlaceholder, ANativeLoadShowsAgainOnlyWhereThePlaceholderIsShown) {
    NativeAd& ad = Placeholder("native", {300, 100});
    {
        LogCapture log;
        VelquinAdverManager::Receive("setNativeListener_onAdLoaded", "");
        EXPECT_TRUE(log.HasLine("收到native 回调 onSetNativeListener_onAdLoaded"));
        EXPECT_TRUE(log.HasLine("非native展示场景"));
        EXPECT_FALSE(log.HasLine("NativeAd:展示 native"));
    }
    ad.ShowNativeAd();
    {
        LogCapture log;
        VelquinAdverManager::Receive("setNativeListener_onAdLoaded", "");
        EXPECT_TRUE(log.HasLine("避免上次未展示出来，再次调用展示"));
        EXPECT_TRUE(log.HasLine("NativeAd:展示 native"));
    }
}

// The checks follow a full frame after Destroy, and ad is not used again because its object is
// gone by then. A placeholder that stayed subscribed would still log the callback. With Instance()
// null, both AdMgr calls must return normally, and a log line says that there is no placeholder.
TEST_F(NativePlaceholder, ADestroyedPlaceholderNoLongerListensOrServes) {
    NativeAd& ad = Placeholder("native", {300, 100});
    Object::Destroy(&ad.GetObject());
    m_Scene.Frame(1.0f / 60.0f);
    LogCapture log;
    VelquinAdverManager::Receive("setNativeListener_onAdLoaded", "");
    EXPECT_FALSE(log.HasLine("收到native"));
    EXPECT_EQ(NativeAd::Instance(), nullptr);
    AdMgr::Instance().ShowNativeAd();
    AdMgr::Instance().HideNativeAd();
    EXPECT_TRUE(log.HasLine("AdMgr: no native placeholder on this screen"));
}

TEST_F(NativePlaceholder, ClearingTheSceneLeavesNoReceiverObjectBehind) {
    static_cast<void>(Placeholder("native", {300, 100}));
    // The receiver has to exist before the scene is cleared, or the empty root list would prove
    // little. A placeholder that asked for the receiver while being torn down could create it
    // again during Clear.
    ASSERT_NE(Object::Find("VelquinAdverManager"), nullptr);
    m_Scene.Clear();
    EXPECT_TRUE(m_Scene.Roots().empty()) << "the placeholder's farewell made no new object";
}

TEST_F(NativePlaceholder, TheAdvertFrontShowsAndHidesTheCurrentPlaceholder) {
    NativeAd& ad = Placeholder("native", {300, 100});
    AdMgr::Instance().ShowNativeAd();
    EXPECT_TRUE(ad.NativeShowing());
    AdMgr::Instance().HideNativeAd();
    EXPECT_FALSE(ad.NativeShowing());
}

// Registration comes first, since Create finds the component by the name "NativeAd". The "image"
// text is resolved within the template, so Picture must already hang under root when it is looked
// up. A name that matches nothing still yields a component and logs an error, so a template with a
// wrong image name loads.
TEST_F(NativePlaceholder, ATemplateNamesItsImageAndOrientation) {
    RegisterAdComponents();
    Object& root = m_Scene.CreateObject("NativeRoot", m_Canvas);
    root.SetActive(false);
    Object& picture = m_Scene.CreateObject("Picture", &root);
    picture.AddComponent<Image>();
    const TemplateContext context(root);
    auto* const ad = dynamic_cast<NativeAd*>(ComponentRegistry::Create(
        "NativeAd", root, nlohmann::json{{"horizontal", true}, {"image", "Picture"}}, context));
    ASSERT_NE(ad, nullptr);
    EXPECT_TRUE(ad->horizontal);
    EXPECT_EQ(ad->image.Get(), picture.GetComponent<Image>());

    LogCapture log;
    Object& other = m_Scene.CreateObject("OtherRoot", m_Canvas);
    other.SetActive(false);
    const auto* const unnamed = dynamic_cast<NativeAd*>(
        ComponentRegistry::Create("NativeAd", other, nlohmann::json{{"image", "Missing"}}, TemplateContext(other)));
    ASSERT_NE(unnamed, nullptr);
    EXPECT_TRUE(log.HasError("NativeAd: image \"Missing\" is not an image of the template"));
}

} // namespace
} // namespace lumora::test
