#include "game/scenes/LaunchPreparation.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/PaintQueue.h"
#include "engine/resources/Resources.h"
#include "game/base/FruitTypes.h"
#include "game/data/GameDataMgr.h"
#include "game/fruit/GameConfig.h"
#include "game/fruit/board/BoardPictures.h"
#include "game/fruit/board/ComboManager.h"

namespace lumora {

namespace {

bool s_FirstBuildSeen = false;
bool s_Started = false;
bool s_Queued = false;
std::size_t s_Next = 0;

// However the preparation ends (done, loading over, its scene gone), pictures
// are painted when asked from then on, and the next frame makes what waits.
struct DeferralEnd {
    DeferralEnd() = default;
    DeferralEnd(const DeferralEnd&) = delete;
    DeferralEnd& operator=(const DeferralEnd&) = delete;
    ~DeferralEnd() { PaintQueue::StopDeferring(); }
};

} // namespace

std::vector<LaunchPreparation::Step>& LaunchPreparation::Steps() {
    static std::vector<Step> steps = [] {
        std::vector<Step> list;
        // The match's first frame reads every fruit's template.
        for (int i = 0; i < SUM_COUNT; ++i) {
            const std::string path = LumoraConfig::FRUIT_PREFAB_PATH + FruitSeriesTypeName(static_cast<FruitSeriesType>(i));
            list.push_back({[path] { static_cast<void>(Resources::HasTemplate(path)); }});
        }
        // Its Awake takes the word and count pictures, made by then.
        list.push_back({[] { static_cast<void>(ComboManager::Instance()); }, true});
        // The cash-out screens' templates, so that opening them builds views only.
        for (const char* path : {"PopUpWeb/Withdrawal/WithdrawalMain", "PopUpWeb/Withdrawal/CoinItem",
                                 "PopUpWeb/Withdrawal/WithdrawalTag", "PopUpWeb/Withdrawal/WithdrawalPhone",
                                 "PopUpWeb/Withdrawal/InputItem", "PopUpWeb/Withdrawal/InputDropdownItem",
                                 "PopUpWeb/Withdrawal/WithdrawalSuccess", "PopUpWeb/Withdrawal/WithdrawalProgressCard"}) {
            list.push_back({[path] { static_cast<void>(Resources::HasTemplate(path)); }});
        }
        return list;
    }();
    return steps;
}

void LaunchPreparation::QueuePictures() {
    if (s_Queued) return;
    s_Queued = true;
    for (const std::string& name : BoardPictures::ComboWordNames()) PaintQueue::PaintLater(name);
    for (const std::string& name : BoardPictures::ComboTimesNames()) PaintQueue::PaintLater(name);
    for (int i = 0; i < SUM_COUNT; ++i) {
        PaintQueue::PaintLater(std::string("Fruits/") + FruitSeriesTypeName(static_cast<FruitSeriesType>(i)));
    }
    PaintQueue::PaintLater("Fruits/FragmentBadge");
    for (const std::string& name : BoardPictures::EffectNames()) PaintQueue::PaintLater(name);
    // The cash-out screens' pictures.
    for (const char* name : {"Goods/Tile", "Goods/TileBadge", "Withdrawal/GiftCard", "Withdrawal/Field",
                             "Withdrawal/FieldOn", "Withdrawal/Hand", "Withdrawal/PixOpen", "Withdrawal/PixClose",
                             "Withdrawal/History", "Withdrawal/Ok", "Withdrawal/No"}) {
        PaintQueue::PaintLater(name);
    }
}

void LaunchPreparation::DeferFirstBuildsPictures() {
    if (s_FirstBuildSeen) return;
    s_FirstBuildSeen = true;
    PaintQueue::Defer(0); // nothing painted before frame 2
}

void LaunchPreparation::EndFirstBuild() {
    if (!s_Started) PaintQueue::StopDeferring();
}

bool LaunchPreparation::Done() { return s_Next >= Steps().size() && PaintQueue::Count() == 0; }

bool LaunchPreparation::RunNextStep() {
    if (s_Next >= Steps().size()) return false;
    if (Steps()[s_Next].takesPictures && PaintQueue::Count() > 0) return false;
    Steps()[s_Next++].run();
    return true;
}

void LaunchPreparation::PrepareMatchPresentation() {
    QueuePictures();
    PaintQueue::PaintAll(); // the words before the display that takes them
    while (RunNextStep()) {
    }
    PaintQueue::PaintAll();
}

void LaunchPreparation::PrepareWhile(const std::function<bool()>& goOn) {
    if (!s_Started) return; // no launch is loading (another scene)
    while (!Done() && goOn()) {
        if (!RunNextStep()) static_cast<void>(PaintQueue::PaintNext());
    }
}

void LaunchPreparation::PrepareDuringLoading(Component& host) {
    if (s_Started) return;
    s_Started = true;
    PaintQueue::Defer(0);
    QueuePictures();
    host.StartRoutine([]() -> Routine {
        const DeferralEnd end;
        const auto loadingEnded = [] { return GameDataManager::Instance().loadFinish.Value() == 1; };
        co_await NextFrame{};
        if (!loadingEnded()) {
            co_await NextFrame{}; // frame 1 is the board's own start: nothing painted in it
            PaintQueue::Defer(kPixelsPerFrame);
        }
        while (!Done()) {
            // Play begins when loading ends: whatever is left is made in that frame.
            if (loadingEnded()) {
                PrepareMatchPresentation();
                co_return;
            }
            // One piece a frame; each frame's pump paints its share after the frame's work.
            static_cast<void>(RunNextStep());
            co_await NextFrame{};
        }
    }());
}

} // namespace lumora
