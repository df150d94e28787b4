// The coin burst: how many icons a reward makes, the burst out and the
// flight that lands every icon on the target, one burst at a time.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Services.h"
#include "game/ui/money/UICurrencyCollect.h"
#include "tests/game/ui/HudFixture.h"

namespace lumora::test {
namespace {

class CurrencyCollectTest : public HudFixture {
protected:
    CurrencyCollectTest() {
        Random::Seed(7);
        Object& origin = Element("Burst", {10, 10}, {-200, -300}).GetObject();
        Image& coin = Picture("CoinTemplate", {64, 64}, {}, &origin);
        coin.SetSprite(SpriteCache::Get("Money/Coin"));
        burst = &origin.AddComponent<UICurrencyCollect>();
        burst->templateIcon = &coin;
        burst->maxIcon = 12;
        burst->minIcon = 4;
        burst->maxCurrency = 1000;
        burst->range = 150.0F;
        burst->onArrived = [this](const int icons) { arrivals.push_back(icons); };
        Frame();
    }
    static float Distance(const Vec3 a, const Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

    UICurrencyCollect* burst = nullptr;
    std::vector<int> arrivals;
    const Vec3 target{900.0F, 1800.0F, 0.0F};
};

TEST_F(CurrencyCollectTest, IconCountGrowsWithWholeMultiplesOfMaxCurrency) {
    struct Case {
        int count;
        int icons;
    };
    for (const Case c : {Case{0, 4}, Case{999, 4}, Case{1000, 12}, Case{5000, 12}, Case{-50, 4}}) {
        EXPECT_EQ(burst->IconCount(c.count), c.icons) << c.count;
    }
    burst->maxCurrency = 0; // a zero scale must not divide by zero
    EXPECT_EQ(burst->IconCount(10), 12);
}

TEST_F(CurrencyCollectTest, IconsSpringOutWithinRangeThenLandOnTheTargetOnce) {
    EXPECT_FALSE(burst->templateIcon->GetObject().ActiveSelf()); // the template stays hidden
    const Vec3 origin = burst->startPos();
    burst->BoombToCollectCurrency(999, target);
    ASSERT_TRUE(burst->isPlaying());
    Play(burst->timeToBoom + 0.05F);
    const std::vector<Object*> icons = burst->Icons();
    ASSERT_EQ(icons.size(), 4U);
    bool spread = false;
    for (const Object* icon : icons) {
        EXPECT_LE(Distance(icon->Position(), origin), burst->range + 0.5F);
        spread = spread || Distance(icon->Position(), origin) > 1.0F;
    }
    EXPECT_TRUE(spread);
    EXPECT_TRUE(arrivals.empty());

    // Mid-flight every icon is on its way, none past the target yet.
    Play(burst->timeToStop + burst->timeToCollect / 2);
    for (const Object* icon : burst->Icons()) {
        EXPECT_LT(Distance(icon->Position(), target), Distance(origin, target));
        EXPECT_GT(Distance(icon->Position(), target), 1.0F);
    }
    Play(burst->timeToCollect);
    EXPECT_EQ(arrivals, std::vector<int>{4});
    EXPECT_FALSE(burst->isPlaying());
    Frame();
    EXPECT_EQ(burst->Container(), nullptr);
    EXPECT_EQ(burst->GetObject().FindChild("parentOfCurrency"), nullptr);
}

TEST_F(CurrencyCollectTest, ACallDuringABurstIsDroppedAndStopClearsAtOnce) {
    burst->BoombToCollectCurrency(5000, target);
    Frame();
    burst->BoombToCollectCurrency(5000, {0, 0, 0});
    Frame();
    EXPECT_EQ(burst->Icons().size(), 12U);
    EXPECT_EQ(burst->GetObject().ChildCount(), 2U); // the template and one container

    burst->StopAni();
    EXPECT_FALSE(burst->isPlaying());
    Play(2.0F);
    EXPECT_TRUE(arrivals.empty());
    EXPECT_EQ(burst->GetObject().FindChild("parentOfCurrency"), nullptr);

    burst->BoombToCollectCurrency(10, target); // a new burst after a stop plays
    Play(2.0F);
    EXPECT_EQ(arrivals, std::vector<int>{4});
}

} // namespace
} // namespace lumora::test
