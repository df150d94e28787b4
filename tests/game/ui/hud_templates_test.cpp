// The money button and coin burst templates build with every link in place
// and work together: a burst aimed at the button's coin lands there.
#include <gtest/gtest.h>

#include "engine/bootstrap/EngineComponents.h"
#include "engine/resources/Resources.h"
#include "game/data/GameDataMgr.h"
#include "game/scenes/GameComponents.h"
#include "game/ui/money/CountingNumber.h"
#include "game/ui/money/GetMoneyButtonContrl.h"
#include "game/ui/money/UICurrencyCollect.h"
#include "tests/game/sdk/LogCapture.h"
#include "tests/game/ui/HudFixture.h"

namespace lumora::test {
namespace {

// Builds the real prefabs from the source tree's resources instead of assembling the objects by
// hand, so a broken link in a template shows up here.
class HudTemplatesTest : public HudFixture {
protected:
    HudTemplatesTest() {
        // Registration and the resource root have to be in place before the first Instantiate,
        // which needs both the component types and the template files.
        RegisterEngineComponents();
        RegisterGameComponents();
        Resources::SetRoot(std::string(LUMORA_SOURCE_DIR) + "/resources");
    }
};

TEST_F(HudTemplatesTest, MoneyButtonAndBurstBuildWithTheirLinksAndTheCoinsLandOnTheButton) {
    LogCapture log;
    // Set before the button exists, so 300 is its starting balance and the label shows it without
    // a count.
    GameDataManager::Instance().coinNumber.SetValue(300);
    Object* const buttonObject = Resources::Instantiate("Prefabs/Hud/GetMoneyButton", m_Canvas);
    Object* const burstObject = Resources::Instantiate("Prefabs/Hud/CoinBurst", m_Canvas);
    ASSERT_NE(buttonObject, nullptr);
    ASSERT_NE(burstObject, nullptr);
    auto* const button = buttonObject->GetComponent<GetMoneyButtonContrl>();
    auto* const burst = burstObject->GetComponent<UICurrencyCollect>();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(burst, nullptr);
    EXPECT_NE(button->goldImage.Get(), nullptr);
    EXPECT_NE(button->moneyImage.Get(), nullptr);
    // Compares with the component on the button's own root, since a link to some other
    // CountingNumber would also be non-null.
    EXPECT_EQ(button->countingNumber.Get(), buttonObject->GetComponent<CountingNumber>());
    EXPECT_NE(button->coinNumber.Get(), nullptr);
    EXPECT_NE(button->PRNumber.Get(), nullptr);
    EXPECT_NE(button->aniText.Get(), nullptr);
    EXPECT_NE(burst->sprite(), nullptr);
    // The controller fills its label when it starts, which takes a frame after the instantiation.
    Frame();
    EXPECT_EQ(button->coinNumber->GetText(), "300");
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();

    int landed = 0;
    // Raises the balance from 300 to 1300 only when the burst reports its arrival, so the button
    // starts counting after the coins have landed.
    burst->onArrived = [&](const int icons) {
        landed = icons;
        GameDataManager::Instance().coinNumber.SetValue(1300);
    };
    const Vec3 coin = button->goldImage->GetObject().Position();
    burst->BoombToCollectCurrency(1000, coin);
    // Covers the burst's three phases one after another, plus a tenth of a second so that frame
    // rounding cannot cut off the arrival.
    Play(burst->timeToBoom + burst->timeToStop + burst->timeToCollect + 0.1F);
    // The callback reports icons, not currency: an amount of 1000 still flies as maxIcon coins.
    EXPECT_EQ(landed, burst->maxIcon);
    Play(GetMoneyButtonContrl::kCountSeconds + 0.1F);
    EXPECT_EQ(button->coinNumber->GetText(), "1,300");
}

} // namespace
} // namespace lumora::test
