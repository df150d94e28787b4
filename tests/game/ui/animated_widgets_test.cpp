// The rocking chest, the one-shot clips, the frame-by-frame picture and the
// more-games red dot.
#include <gtest/gtest.h>

#include "engine/store/Prefs.h"
#include "engine/tween/Tweens.h"
#include "game/data/online/StaticOnlineParams.h"
#include "game/ui/widgets/BoxRockAnimation.h"
#include "game/ui/widgets/MoreGameManager.h"
#include "game/ui/widgets/OneShotAnimation.h"
#include "game/ui/widgets/PlayGif.h"
#include "tests/game/sdk/LogCapture.h"
#include "tests/game/ui/HudFixture.h"

namespace lumora::test {
namespace {

class ChestRockTest : public HudFixture {
protected:
    // The component sits on the holder but moves the child picture, which is why jumpPic is linked
    // by hand here.
    ChestRockTest() {
        Object& holder = Element("Chest", {160, 160}).GetObject();
        chest = &Picture("ChestPic", {160, 160}, {}, &holder);
        rock = &holder.AddComponent<BoxRockAnimation>();
        rock->jumpPic = &RectTransform::Ensure(chest->GetObject());
    }
    // Counts the tweens alive in the scene, which tells how many rocks are running without knowing
    // how many tweens one takes.
    [[nodiscard]] std::size_t Running() { return Tweens::ActiveCount(m_Scene); }
    Image* chest = nullptr;
    BoxRockAnimation* rock = nullptr;
};

// The first count serves as the measure of one rock. A second StartRock leaves it unchanged
// because the chest has already started, while Play has no such guard and stacks: two calls give
// twice the count.
TEST_F(ChestRockTest, StartTwiceRocksOnceButPlayTwiceRocksTwice) {
    rock->StartRock();
    Frame();
    const std::size_t one = Running();
    ASSERT_GT(one, 0U);
    rock->StartRock();
    Frame();
    EXPECT_EQ(Running(), one);
    rock->StopRock();
    Frame();
    EXPECT_EQ(Running(), 0U);

    rock->Play();
    rock->Play();
    Frame();
    EXPECT_EQ(Running(), 2 * one);
}

TEST_F(ChestRockTest, RocksInCyclesUntilStoppedAndThenRestsUpright) {
    rock->StartRock();
    // The chest is near the top of its hop after 0.3 s. Another 4.8 s lead to the same point of
    // the next cycle, at 5.1 s, with a slightly wider tolerance for the frame steps added up on
    // the way.
    Play(0.3F);
    Object& pic = chest->GetObject();
    EXPECT_NEAR(RectTransform::Ensure(pic).AnchoredPosition().y, BoxRockAnimation::kHop, 1.0F);
    EXPECT_GT(pic.LocalScale().x, 1.1F);
    Play(4.8F); // one whole cycle later it hops again
    EXPECT_NEAR(RectTransform::Ensure(pic).AnchoredPosition().y, BoxRockAnimation::kHop, 1.5F);

    Play(0.35F); // mid-wobble
    LogCapture log;
    // Stopping in the middle of a wobble has to put rotation, scale and height back at once, with
    // no frame in between. The second that follows shows that no leftover tween moves the picture
    // again.
    rock->StopRock();
    EXPECT_TRUE(log.HasError("停止动画——"));
    EXPECT_FALSE(rock->IsStarted());
    EXPECT_FLOAT_EQ(pic.LocalRotation(), 0.0F);
    EXPECT_FLOAT_EQ(pic.LocalScale().x, 1.0F);
    EXPECT_FLOAT_EQ(RectTransform::Ensure(pic).AnchoredPosition().y, 0.0F);
    Play(1.0F);
    EXPECT_FLOAT_EQ(RectTransform::Ensure(pic).AnchoredPosition().y, 0.0F);
    // A fresh capture starts without the earlier line, so it shows that a second stop logs
    // nothing.
    LogCapture quiet;
    rock->StopRock(); // nothing to stop
    EXPECT_FALSE(quiet.HasError("停止动画——"));
}

class OneShotTest : public HudFixture {};

TEST_F(OneShotTest, ClipsPlayOnceAndHideTheirElementAtTheEnd) {
    Object& widget = Element("OpenBox", {200, 200}).GetObject();
    auto& open = widget.AddComponent<OpenBoxAnimation>();
    open.skeleton = &Element("Skeleton", {200, 200}, {}, &widget).GetObject();
    open.fallbackImage = &Element("Still", {200, 200}, {}, &widget).GetObject();
    // The widget starts hidden to show that StartAnimation activates it by itself.
    widget.SetActive(false);
    open.StartAnimation();
    EXPECT_TRUE(widget.ActiveSelf());
    EXPECT_TRUE(open.skeleton->ActiveSelf());
    EXPECT_FALSE(open.fallbackImage->ActiveSelf());
    // The extra 0.1 s carries the clip safely past its end, since time advances in whole frames of
    // 1/60 s.
    Play(OpenBoxAnimation::kSeconds + 0.1F);
    EXPECT_FALSE(open.skeleton->ActiveSelf());

    Object& outer = Element("Hidden", {10, 10}).GetObject();
    outer.SetActive(false); // a widget under a hidden parent cannot show its clip
    Object& inner = Element("OpenBox2", {200, 200}, {}, &outer).GetObject();
    auto& stuck = inner.AddComponent<OpenBoxAnimation>();
    stuck.skeleton = &Element("Skeleton2", {200, 200}, {}, &inner).GetObject();
    stuck.fallbackImage = &Element("Still2", {200, 200}, {}, &inner).GetObject();
    // The inner widget is active itself, but its parent keeps it off the screen. The clip is then
    // not played and the still picture is turned on in its place.
    stuck.StartAnimation();
    EXPECT_TRUE(stuck.fallbackImage->ActiveSelf());
    EXPECT_FALSE(stuck.IsPlaying());

    Object& spinner = Element("Loading", {100, 100}).GetObject();
    auto& loading = spinner.AddComponent<LoadingAnimation>();
    loading.skeleton = &Element("Spin", {100, 100}, {}, &spinner).GetObject();
    loading.StartAnimation();
    // Looks at the clip halfway and again just after its end, so hiding too early fails as surely
    // as not hiding at all. No still picture is set here: the clip has to manage without one when
    // it can be shown.
    Play(LoadingAnimation::kSeconds / 2);
    EXPECT_TRUE(loading.skeleton->ActiveSelf());
    Play(LoadingAnimation::kSeconds / 2 + 0.1F);
    EXPECT_FALSE(loading.skeleton->ActiveSelf());
}

class PlayGifTest : public HudFixture {
protected:
    PlayGif& Gif(const bool loop) {
        Image& image = Picture(loop ? "LoopGif" : "OnceGif", {50, 50});
        // The object is kept inactive while the pictures, the loop flag and the speed are filled
        // in, so the component is complete by the time it is activated.
        image.GetObject().SetActive(false);
        auto& gif = image.GetObject().AddComponent<PlayGif>();
        gif.UIArray = {SpriteCache::Get("Money/Coin"), SpriteCache::Get("Money/Cash"), SpriteCache::Get("Chest/Closed")};
        gif.Loop = loop;
        gif.playSpeed = 10.0F;
        image.GetObject().SetActive(true);
        return gif;
    }
    static SpritePtr Shown(const PlayGif& gif) { return gif.GetObject().GetComponent<Image>()->GetSprite(); }
};

TEST_F(PlayGifTest, ALoopCyclesAndAOneShotStopsOnItsLastFrame) {
    PlayGif& loop = Gif(true);
    PlayGif& once = Gif(false);
    // At 10 pictures a second the changes fall at 0.1, 0.2 and 0.3 s and show pictures 0, 1 and 2.
    // At 0.4 s the loop is back at picture 0, which the check after the next 0.1 s sees.
    Play(0.35F); // three frames at 10 a second
    EXPECT_EQ(Shown(loop), loop.UIArray[2]);
    EXPECT_EQ(Shown(once), once.UIArray[2]);
    Play(0.1F);
    EXPECT_EQ(Shown(loop), loop.UIArray[0]);
    // Long enough for several more rounds; the one-shot must still hold its last picture and
    // report that it has ended.
    Play(1.0F);
    EXPECT_EQ(Shown(once), once.UIArray[2]);
    EXPECT_FALSE(once.IsRunning());
    EXPECT_TRUE(loop.IsRunning());
}

class MoreGamesTest : public HudFixture {
protected:
    // The manager is one shared instance, so it is reset before and after each test to keep one
    // test's state out of the next.
    MoreGamesTest() { MoreGameManager::Instance().Reset(); }
    ~MoreGamesTest() override { MoreGameManager::Instance().Reset(); }
};

TEST_F(MoreGamesTest, RedDotShowsUntilClickedAndReturnsOnlyWhenTheOnlineValueRises) {
    // The stored value 3 is below the online 4, so the dot shows. The click hides it and stores
    // the 4 as seen.
    Prefs::Plain().SetInt(MoreGameManager::kFlagKey, 3);
    Online(StaticOnlineParams::GET_MOREGAMES.Key, "4");
    MoreGameManager& games = MoreGameManager::Instance();
    EXPECT_TRUE(games.BoolRedPodShow());
    Object& red = Element("RedDot", {20, 20}).GetObject();
    LogCapture log;
    games.OnClick(&red);
    EXPECT_FALSE(red.ActiveSelf());
    EXPECT_EQ(Prefs::Plain().GetInt(MoreGameManager::kFlagKey, 0), 4);
    EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(), [](const std::string& line) {
        return line.find("getmoreskin_click") != std::string::npos && line.find("red") != std::string::npos;
    }));

    // Reset clears the manager but not the stored value, just as a restart would. The stored 4
    // against an online 4 gives no dot, and against 5 it gives one again.
    games.Reset(); // a new run with the same online value: no dot
    EXPECT_FALSE(games.BoolRedPodShow());
    games.Reset();
    Online(StaticOnlineParams::GET_MOREGAMES.Key, "5");
    EXPECT_TRUE(games.BoolRedPodShow());
}

} // namespace
} // namespace lumora::test
