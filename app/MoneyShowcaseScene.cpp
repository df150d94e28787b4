/*
 * Sets up a scene from a template and lets a driver component play coin bursts into its money
 * button. Registration makes the driver known to templates and stores the scene's builder. Once
 * the scene runs, the driver's routine finds the button and the burst by name, starts a burst,
 * waits and repeats; the balance changes only through the callback given to the burst.
 */
#include "app/MoneyShowcaseScene.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/data/GameDataMgr.h"
#include "game/ui/money/GetMoneyButtonContrl.h"
#include "game/ui/money/UICurrencyCollect.h"

namespace lumora::app {
namespace {

constexpr const char* kTemplate = "Prefabs/Hud/MoneyShowcase";

// Plays a burst into the button every `every` seconds; each landing adds `reward` coins.
class MoneyShowcaseDriver : public Component {
public:
    std::string buttonName;
    std::string burstName;
    int coins = 5000;
    int reward = 1000;
    float every = 3.0F;
    float first = 0.5F;

    void Start() override { StartRoutine(Loop()); }
    // The work is done in the routine that Start begins, so no update per frame is needed.
    [[nodiscard]] bool WantsUpdate() const override { return false; }

private:
    // With the defaults, bursts start about 0.5, 3.5 and 6.5 s after Start. The objects are looked
    // up again in each round, so no pointer is held across a wait. If one is missing, the routine
    // logs it and ends for good.
    Routine Loop() {
        co_await WaitSeconds{first};
        while (true) {
            Object* const button = GetObject().FindDescendant(buttonName);
            Object* const burstObject = GetObject().FindDescendant(burstName);
            auto* const controller = button != nullptr ? button->GetComponent<GetMoneyButtonContrl>() : nullptr;
            auto* const burst = burstObject != nullptr ? burstObject->GetComponent<UICurrencyCollect>() : nullptr;
            if (controller == nullptr || burst == nullptr) {
                Log::Error("MoneyShowcase: the button or the burst is missing");
                co_return;
            }
            Image* const icon = controller->goldImage.Get();
            // Aims at the coin icon, or at the button itself when no icon is set.
            const Vec3 to = icon != nullptr ? icon->GetObject().Position() : button->Position();
            const int add = reward;
            // Set before the burst starts. The reward is copied, so the callback does not depend
            // on the driver; the number it is passed is ignored. From 12500, one call with the
            // default reward gives 13500.
            burst->onArrived = [add](int) {
                Data& balance = GameDataManager::Instance().coinNumber;
                balance.SetValue(balance.Value() + add);
            };
            burst->BoombToCollectCurrency(coins, to);
            co_await WaitSeconds{every};
        }
    }
};

} // namespace

void RegisterMoneyShowcaseScene(Scene& scene) {
    ComponentRegistry::Register<MoneyShowcaseDriver>(
        "MoneyShowcaseDriver", [](MoneyShowcaseDriver& d, const nlohmann::json& p, const TemplateContext&) {
            d.buttonName = PropString(p, "button");
            d.burstName = PropString(p, "burst");
            // The field's own default is passed as the fallback, so a property left out of the
            // template keeps it.
            d.coins = PropInt(p, "coins", d.coins);
            d.reward = PropInt(p, "reward", d.reward);
            d.every = PropFloat(p, "every", d.every);
            d.first = PropFloat(p, "first", d.first);
        });
    scene.RegisterScene(kMoneyShowcaseScene, [](Scene& s) {
        Object& cameraObject = s.CreateObject("Main Camera");
        cameraObject.SetLocalPosition({0, 0, -10});
        Camera& camera = cameraObject.AddComponent<Camera>();
        camera.SetOrthographicSize(10.0F);
        camera.SetBackgroundColor(Color::FromRgba8(255, 233, 199));
        GameDataManager::Instance().coinNumber.SetValue(12500);
        if (Resources::Instantiate(kTemplate) == nullptr) Log::Error("MoneyShowcase: template missing");
    });
}

} // namespace lumora::app
