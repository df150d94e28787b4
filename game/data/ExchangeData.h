#pragma once
// The fragment-exchange feature's stored values, one process-wide holder.
// The feature is governed by exchangeSwitch, which the start-up turns off on
// every launch; while it is off the board makes no fragment fruits and the
// exchange panels stay hidden. The holder is a component kept across scene
// loads so that the exchange panels can run their timed work on it.
#include "engine/core/Component.h"
#include "game/data/Data.h"
#include "game/data/DataBool.h"

namespace lumora {

class ExchangeData : public Component {
public:
    static constexpr const char* kObjectName = "ExchangeData";

    // The live holder: the known one, else one found in the scene, else a new
    // one on an object of its own that survives scene loads.
    [[nodiscard]] static ExchangeData& Instance();
    // The live holder without creating one.
    [[nodiscard]] static ExchangeData* Existing();

    // Stored under "lumora" + name; every change raises OnValueChanged.
    DataBool exchangeSwitch{"exchangeSwitch"};
    // Largest fruits needed before the exchange opens.
    Data unlock_exchange_max_Durian{"unlock_exchange_max_Durian"};
    Data collectFragmentTime{"collectFragmentTime"};
    // Fruits spawned while the exchange is open.
    Data exchangeSpawnFruitTime{"exchangeSpawnFruitTime"};
    Data collectStar{"collectStar"};
    Data needMaxStar{"needMaxStar"};
    // Seconds left on the star countdown.
    Data starCountDownTime{"starCountDownTime"};

    // Durians needed to open the exchange, as set at every start.
    static constexpr int kUnlockExchangeMaxDurian = 10;

    // Start of every launch: the feature off, the durian target back to 10.
    void ExchangeDataAwake();
    // True while the switch is on and the player has made at least
    // unlock_exchange_max_Durian largest fruits (never with a target of 0).
    [[nodiscard]] bool OpenExchange() const;
    // starCountDownTime <- the online integer starCountDownMaxTime.
    void StartStarCountDownTime();
};

} // namespace lumora
