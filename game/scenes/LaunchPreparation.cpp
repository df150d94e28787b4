#include "game/scenes/LaunchPreparation.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteCache.h"
#include "engine/resources/Resources.h"
#include "game/base/FruitTypes.h"
#include "game/data/GameDataMgr.h"
#include "game/fruit/board/BoardPictures.h"
#include "game/fruit/GameConfig.h"
#include "game/fruit/board/ComboManager.h"

namespace lumora {

namespace {

bool s_Started = false;
std::size_t s_Next = 0;

void Take(const std::string& name) { static_cast<void>(SpriteCache::Get(name)); }

} // namespace

std::vector<std::function<void()>>& LaunchPreparation::Steps() {
    static std::vector<std::function<void()>> steps = [] {
        std::vector<std::function<void()>> list;
        // Its Awake takes the word and count pictures (painting them when not stored).
        list.emplace_back([] { static_cast<void>(ComboManager::Instance()); });
        for (int i = 0; i < SUM_COUNT; ++i) {
            const std::string type = FruitSeriesTypeName(static_cast<FruitSeriesType>(i));
            list.emplace_back([type] { Take("Fruits/" + type); });
            // The match's first frame reads every fruit's template.
            list.emplace_back([type] { static_cast<void>(Resources::HasTemplate(LumoraConfig::FRUIT_PREFAB_PATH + type)); });
        }
        list.emplace_back([] { Take("Fruits/FragmentBadge"); });
        for (const std::string& name : BoardPictures::EffectNames()) list.emplace_back([name] { Take(name); });
        // The cash-out screens' templates and pictures, so that opening them
        // builds views only.
        for (const char* path : {"PopUpWeb/Withdrawal/WithdrawalMain", "PopUpWeb/Withdrawal/CoinItem",
                                 "PopUpWeb/Withdrawal/WithdrawalTag", "PopUpWeb/Withdrawal/WithdrawalPhone",
                                 "PopUpWeb/Withdrawal/InputItem", "PopUpWeb/Withdrawal/InputDropdownItem",
                                 "PopUpWeb/Withdrawal/WithdrawalSuccess", "PopUpWeb/Withdrawal/WithdrawalProgressCard"}) {
            list.emplace_back([path] { static_cast<void>(Resources::HasTemplate(path)); });
        }
        for (const char* name : {"Goods/Tile", "Goods/TileBadge", "Withdrawal/GiftCard", "Withdrawal/Field",
                                 "Withdrawal/FieldOn", "Withdrawal/Hand", "Withdrawal/PixOpen", "Withdrawal/PixClose",
                                 "Withdrawal/History", "Withdrawal/Ok", "Withdrawal/No"}) {
            list.emplace_back([name] { Take(name); });
        }
        return list;
    }();
    return steps;
}

bool LaunchPreparation::Done() { return s_Next >= Steps().size(); }

void LaunchPreparation::RunNextStep() {
    if (Done()) return;
    Steps()[s_Next++]();
}

void LaunchPreparation::PrepareMatchPresentation() {
    while (!Done()) RunNextStep();
}

void LaunchPreparation::PrepareWhile(const std::function<bool()>& goOn) {
    if (!s_Started) return; // no launch is loading (another scene)
    while (!Done() && goOn()) RunNextStep();
}

void LaunchPreparation::PrepareDuringLoading(Component& host) {
    if (s_Started) return;
    s_Started = true;
    host.StartRoutine([]() -> Routine {
        while (!Done()) {
            co_await NextFrame{};
            // Play begins when loading ends: whatever is left is made in that frame.
            if (GameDataManager::Instance().loadFinish.Value() == 1) {
                PrepareMatchPresentation();
                co_return;
            }
            RunNextStep();
        }
    }());
}

} // namespace lumora
