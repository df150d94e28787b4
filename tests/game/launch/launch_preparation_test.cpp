// The launch paints behind its loading popup: the first frame shows the popup
// with its own pictures, what the popup covers (the board, the HUD, the box
// painted for a screen shape no picture store holds) waits and comes in a
// few pictures a frame, and the rest of the preparation follows one piece a
// frame; everything is ready long before the loading ends, and nothing waits
// after it. (Once per process: one test.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/PaintQueue.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/scenes/LaunchPreparation.h"
#include "tests/game/scenes/MatchSceneFixture.h"

namespace lumora::test {
namespace {

// Every sprite the objects under `root` draw, hidden ones included.
std::vector<SpritePtr> SpritesUnder(const Object& root) {
    std::vector<SpritePtr> sprites;
    std::vector<SpriteRenderer*> renderers;
    root.GetComponentsInChildren(renderers, true);
    for (const SpriteRenderer* renderer : renderers) {
        if (renderer->GetSprite()) sprites.push_back(renderer->GetSprite());
    }
    std::vector<Image*> images;
    root.GetComponentsInChildren(images, true);
    for (const Image* image : images) {
        if (image->GetSprite()) sprites.push_back(image->GetSprite());
    }
    return sprites;
}

std::vector<std::string> Waiting(const std::vector<SpritePtr>& sprites) {
    std::vector<std::string> names;
    for (const SpritePtr& sprite : sprites) {
        if (sprite->GetTexture() && sprite->GetTexture()->IsPending()) names.push_back(sprite->Name());
    }
    return names;
}

std::vector<SpritePtr> SceneSprites(const Scene& scene) {
    std::vector<SpritePtr> all;
    for (const auto& root : scene.Roots()) {
        for (const SpritePtr& sprite : SpritesUnder(*root)) all.push_back(sprite);
    }
    return all;
}

class LaunchPreparationTest : public MatchSceneFixture {};

TEST_F(LaunchPreparationTest, ThePicturesCoveredByTheLoadingPopupComeInBehindItAndNothingWaitsAfterIt) {
    Screen::SetSize(1080, 2520); // a shape whose box no store holds
    LoadMatchUnderLoading();
    EXPECT_FALSE(LaunchPreparation::Done()) << "nothing is made before the first frame";
    LoadingPopUp* loading = LoadingPopUp::Instance();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(Waiting(SpritesUnder(loading->GetObject())), std::vector<std::string>{})
        << "the first frame shows the loading popup whole";
    EXPECT_FALSE(Waiting(SceneSprites(m_Scene)).empty()) << "what it covers is not painted in the scene's load";

    const std::size_t beforeFrame1 = PaintQueue::Count();
    Frame();
    EXPECT_GE(PaintQueue::Count(), beforeFrame1) << "frame 1 paints nothing";
    const SpritePtr& box = WorldChild("BoxBackground").GetComponent<SpriteRenderer>()->GetSprite();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Name(), "Board/Background@299x608") << "the box fitted in frame 1";
    EXPECT_TRUE(box->GetTexture()->IsPending()) << "painted for its size behind the popup";
    EXPECT_EQ(box->Rect(), (RectF{0, 0, 299, 608})) << "with its size known at once";

    const std::size_t afterFrame1 = PaintQueue::Count();
    Frame();
    Frame();
    EXPECT_LT(PaintQueue::Count(), afterFrame1) << "frames 2 and 3 paint";
    EXPECT_FALSE(LaunchPreparation::Done()) << "a few pictures a frame";
    Play(1.5f); // the loading bar takes longer than that
    EXPECT_TRUE(LaunchPreparation::Done());
    EXPECT_EQ(PaintQueue::Count(), 0u);
    EXPECT_FALSE(PaintQueue::Deferring()) << "after the preparation, pictures are painted when asked";
    EXPECT_FALSE(box->GetTexture()->IsPending());
    EXPECT_EQ(Waiting(SceneSprites(m_Scene)), std::vector<std::string>{});
    LaunchPreparation::PrepareMatchPresentation(); // nothing left to do
    EXPECT_TRUE(LaunchPreparation::Done());
}

} // namespace
} // namespace lumora::test
