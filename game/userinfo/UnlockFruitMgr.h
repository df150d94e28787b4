#pragma once
// Decides when a merge has unlocked a new fruit size: the kinds merged within
// half a second are judged once, by the last; a kind at or above the
// account's unlock value is reported to the server once per launch and opens
// the unlock popup over a paused match. Process-wide.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Timer.h"
#include "game/base/FruitTypes.h"

namespace lumora {

// The unlock popup's class-wide arguments that the unlock report reads too:
// the token and the video's revenue (the game leaves them empty and 0).
struct UnlockFruitPopUPArgs {
    inline static std::string s_video_position;
    inline static std::string m_random;
    inline static bool m_collect = false;
    inline static double ad_value = 0.0;
    inline static std::string ad_currency;
};

class UnlockFruitMgr {
public:
    static constexpr float WaitUnluckTime = 0.5f;
    static constexpr const char* finderKey_DialogShow = "unlock_dialog_show ";
    static constexpr const char* finderKey_dialog_click = "unlock_dialog_click";
    static constexpr const char* finder_DoubleCOLLECT = "UnlockFruit_DoubleCOLLECT";
    static constexpr const char* kUnlockPosition = "unlockFruit";

    [[nodiscard]] static UnlockFruitMgr& Instance();
    // For tests: the state of a new process.
    static void ResetForTests();

    // Every merge, with the new fruit's kind: (re)starts the window.
    void StartCountDownWhileCompound(FruitSeriesType newFruitType);
    // A durian that is not the guide's has ended its flight.
    void UnlockFinalFruit_OnEndBigFly();
    // Game over: the window is dropped.
    void Clear();

    // False in the development mode; otherwise the user record's flag is at most 10.
    [[nodiscard]] bool IsNewPlayer() const;
    // The ladder position of the smallest fruit that may be unlocked.
    [[nodiscard]] int SmallestFruitCanBeUnlock() const;
    // Decides and reports an unlock; true when the popup should open.
    bool IsShow(FruitSeriesType compoundedType);

    std::vector<FruitSeriesType> compoundedType;
    TimerHandle timerCompound;
    FruitSeriesType curUnlockType = One_1;
    bool isOpendUi = false;
    bool playedPipleAni = false;
    std::vector<std::int32_t> sendedAmount;

    // Pauses the match under the popup; the fruit manager installs it.
    std::function<void()> pauseMatch;

    // The development mode of the developer configuration (off in every
    // build): the local unlock value and minimum replace the server's.
    bool isUseLocalUnlockFruit = false;
    std::int32_t unlockFruitMinValue = 32;

private:
    void EndCountDown();
    void OpenUnlockPopup(FruitSeriesType kind);
};

} // namespace lumora
