/*
 * Turns a running count of fruits into the choice between a plain and a fragment fruit.
 * GetSpecialType counts the fruit, then tries three routes in turn: the device's first fragment, a
 * draw after the cool-down, and the first draw of this process. Each success passes through
 * AddSenceNum, which takes a place on the board and restarts gap and cool-down; DecreaseSenceNum
 * gives the place back.
 */
#include "game/fruit/special/SpecialFruitManager.h"

#include <any>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "game/data/ExchangeData.h"
#include "game/data/GameDataMgr.h"
#include "game/data/online/StaticOnlineParams.h"
#include "game/popups/core/PopManager.h"
#include "game/sdk/VelquinUtils.h"

namespace lumora {
namespace {

constexpr const char* kTypeName = "SpecialFruitManager";

std::string BoolText(const bool value) { return value ? "True" : "False"; }

} // namespace

SpecialFruitManager::~SpecialFruitManager() { m_interTimeRoutine.Stop(); }

void SpecialFruitManager::Init(Object* /*worldTrans*/, Object* /*uiTrans*/, const ManagerList& /*manager*/) {}

FruitSpecialType SpecialFruitManager::GetSpecialType(const bool compound) {
    // Counted before any early return, so merged fruits and fruits made while the exchange is
    // closed also fill the gap.
    ++m_interNum;
    if (compound || !ExchangeData::Instance().exchangeSwitch.Value()) return nomal;

    if (m_firstSpecialFruit.Value()) {
        // The first fragment skips gap, cool-down and board limit: a stored count of 7 still gives
        // a plain fruit, 8 gives the fragment.
        if (ExchangeData::Instance().exchangeSpawnFruitTime.Value() < firstSpawnFruitSpecialTime) return nomal;
        m_firstSpecialFruit.SetValue(false);
        AddSenceNum();
        return Fragment;
    }
    if (m_interTime && DrawPasses()) {
        AddSenceNum();
        return Fragment;
    }
    // m_interTime starts false in each match, so this route lets the process's first fragment come
    // without a cool-down.
    if (m_first && DrawPasses()) {
        AddSenceNum();
        return Fragment;
    }
    Log::Info(std::string(kTypeName) + ": m_interTime:" + BoolText(m_interTime) +
              " m_interNum:" + std::to_string(m_interNum) + " m_senceNum:" + std::to_string(m_senceNum) +
              " m_first:" + BoolText(m_first));
    return nomal;
}

void SpecialFruitManager::DecreaseSenceNum() {
    // The place is freed before the popup is requested, even if that request is refused.
    --m_senceNum;
    // The fragment-collected popup, with three empty actions.
    PopManager::Instance().Show(PopType::ExChangeVideo, {std::any{}, std::any{}, std::any{}});
}

bool SpecialFruitManager::DrawPasses() const {
    const int gap = Random::Range(VelquinUtils::OnlineParametersIntByFirebase(StaticOnlineParams::specialFruitInterMinNum),
                                  VelquinUtils::OnlineParametersIntByFirebase(StaticOnlineParams::specialFruitInterMaxNum));
    Log::Info(std::string(kTypeName) + ": RandomNum:" + std::to_string(gap));
    // Strict comparison: a drawn gap of 5 fails at the fifth counted fruit and passes at the
    // sixth. Each call draws a new gap.
    return gap < m_interNum &&
           m_senceNum < VelquinUtils::OnlineParametersIntByFirebase(StaticOnlineParams::specialFruitSceneNum);
}

void SpecialFruitManager::AddSenceNum() {
    m_first = false;
    ++m_senceNum;
    m_interTimeRoutine.Stop();
    // The cool-down runs on the data manager, which outlives the match; the
    // destructor stops it so it never writes into a finished match.
    m_interTimeRoutine = GameDataManager::Instance().StartRoutine(
        InterTimeCoolDown(VelquinUtils::OnlineParametersIntByFirebase(StaticOnlineParams::specialFruitTimeInter)));
    m_interNum = 0;
    // Cleared here too, so the flag is down whenever the routine's body begins to run.
    m_interTime = false;
}

Routine SpecialFruitManager::InterTimeCoolDown(const int seconds) {
    m_interTime = false;
    co_await WaitSeconds{static_cast<float>(seconds)};
    m_interTime = true;
}

} // namespace lumora
