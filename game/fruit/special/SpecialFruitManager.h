#pragma once
// Decides whether a new fruit is a fragment fruit (a fruit with a badge that,
// when it leaves the board, opens the fragment-exchange popup) and counts the
// fragment fruits on the board. Owned by the match driver, one per match.
//
// After the device's first fragment fruit a new one comes only when the
// cool-down (online specialFruitTimeInter seconds) has passed, a random gap
// of fruits has been spawned or merged, and fewer than specialFruitSceneNum
// fragment fruits are on the board. Merged fruits are never fragment fruits.
#include <string>

#include "engine/core/Routine.h"
#include "game/base/FruitTypes.h"
#include "game/data/FirstTimeFlag.h"
#include "game/fruit/ManagerList.h"

namespace lumora {

class Object;

class SpecialFruitManager {
public:
    SpecialFruitManager() = default;
    SpecialFruitManager(const SpecialFruitManager&) = delete;
    SpecialFruitManager& operator=(const SpecialFruitManager&) = delete;
    // Stops a running cool-down, whose host outlives the match.
    ~SpecialFruitManager();

    // Collaborators: host component, FruitManager; neither is kept.
    void Init(Object* worldTrans, Object* uiTrans, const ManagerList& manager);

    // Asked for every held fruit (compound false) and every merged fruit
    // (compound true); counts both towards the gap between fragment fruits.
    [[nodiscard]] FruitSpecialType GetSpecialType(bool compound);
    // A fragment fruit has left the board.
    void DecreaseSenceNum();

    [[nodiscard]] int M_interNum() const { return m_interNum; }
    void SetM_interNum(const int value) { m_interNum = value; }
    [[nodiscard]] int M_senceNum() const { return m_senceNum; }
    [[nodiscard]] bool M_interTime() const { return m_interTime; }

    // Fruits that must have been spawned while the exchange is open before the
    // device's first fragment fruit.
    static inline int firstSpawnFruitSpecialTime = 8;
    // No fragment fruit has been made in this process yet.
    static inline bool m_first = true;

    const std::string m_firstSpecialFruitStr = "m_firstSpecialFruit";

private:
    // One more fragment fruit on the board; restarts the gap and the cool-down.
    void AddSenceNum();
    // A draw of the random gap passes and the board has room for one more.
    [[nodiscard]] bool DrawPasses() const;
    Routine InterTimeCoolDown(int seconds);

    int m_interNum = 0;
    int m_senceNum = 0;
    bool m_interTime = false;
    // True until the device's first fragment fruit has been made.
    const FirstTimeFlag m_firstSpecialFruit{"m_firstSpecialFruit"};
    RoutineHandle m_interTimeRoutine;
};

} // namespace lumora
