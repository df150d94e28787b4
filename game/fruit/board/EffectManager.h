#pragma once
// Board effects by type (merge burst, ring, combo count, score mark, the mark
// that flies to the HUD). Each type has one template "Prefabs/Effect" + type
// name; finished effects are deactivated and queued per type, and the next
// request of the type reuses the oldest idle one, so a long match keeps a
// flat number of effect objects.
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/base/FruitTypes.h"
#include "game/fruit/ManagerList.h"

namespace lumora {

class Object;
class Effect;

class EffectManager {
public:
    enum EffectType : int {
        OldCompound = 0,
        Score = 1,
        Compound = 2,
        Circle = 3,
        Combo = 4,
        Foot = 5,
        max = 6,
    };

    EffectManager();
    EffectManager(const EffectManager&) = delete;
    EffectManager& operator=(const EffectManager&) = delete;
    ~EffectManager();

    // "OldCompound" ... "Foot"; "max" for max; decimal text otherwise.
    [[nodiscard]] static std::string EffectTypeName(EffectType effectType);
    // "Prefabs/Effect" + type name, no separator.
    [[nodiscard]] static std::string TemplatePath(EffectType effectType);

    // Board manager life cycle; no collaborators.
    void Init(Object* worldTrans, Object* uiTrans, const ManagerList& manager);
    void Update() {}
    void Destroy();

    // Shows one effect of the type at `pos` (world); `to` is the target of
    // moving effects, `value` the number text effects show. Every caller
    // passes white. The effect recycles itself when it ends.
    void ShowEffect(Color color, Vec3 pos, Vec3 to, EffectType effectType, int value,
                    FruitSeriesType fruitSeriesType);

    // Effect objects of the type made so far that still exist (live + idle).
    [[nodiscard]] std::size_t CreatedCount(EffectType effectType) const;
    [[nodiscard]] std::size_t IdleCount(EffectType effectType) const;
    // The effects on show now, by type in creation order (for probes and tests).
    [[nodiscard]] std::vector<Effect*> Showing() const;

    // Template path per type (index = type); empty where the template is missing.
    std::vector<std::string> m_EffectTemplateList;
    // Finished effects waiting for reuse, oldest first.
    std::map<EffectType, std::deque<Ref<Effect>>> m_IdleEffectQueueDic;

private:
    [[nodiscard]] Effect* GetEffect(EffectType effectType, Vec3 pos);
    [[nodiscard]] Effect* CreateEffect(EffectType effectType);
    void Recycle(Effect& effect);
    // Ends every effect of the type that is on show.
    void EndShowing(EffectType effectType);

    std::array<std::vector<Ref<Effect>>, max> m_Created{};
    // Shared with the end steps of running effects, which outlive nothing
    // but may end after this manager is gone.
    std::shared_ptr<EffectManager*> m_Self;
};

} // namespace lumora
