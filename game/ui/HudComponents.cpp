/*
 * Tells ComponentRegistry how to set up the HUD components from the JSON properties of a template.
 * RegisterHudComponents pairs each type name with a function that receives the new component, its
 * properties and the template context. Properties that name other objects go through LinkNamed
 * into the component's own links, pictures come from SpriteCache, and numbers and switches are
 * read directly. Components without settings are registered with a function that does nothing.
 */
#include "game/ui/HudComponents.h"

#include <string>
#include <string_view>

#include "engine/render/SpriteCache.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/HudPictures.h"
#include "game/ui/goods/CoinItemButton.h"
#include "game/ui/money/CountingNumber.h"
#include "game/ui/money/GetMoneyButtonContrl.h"
#include "game/ui/money/UICurrencyCollect.h"
#include "game/ui/widgets/BoxRockAnimation.h"
#include "game/ui/widgets/Gauges.h"
#include "game/ui/widgets/LinkButtons.h"
#include "game/ui/widgets/MoreGameManager.h"
#include "game/ui/widgets/OneShotAnimation.h"
#include "game/ui/widgets/PlayGif.h"
#include "game/ui/widgets/SliderWidgets.h"

namespace lumora {
namespace {

using nlohmann::json;

// Reads the target's name from the property key and hands it, with the field to fill, to the
// component's links, starting at the template root. The key also ends the label: owner
// "CoinItemButton" and key "m_Button" give "CoinItemButton.m_Button". T follows from the field, so
// the field's declared type decides what is linked.
template <typename T>
void LinkNamed(TemplateLinks& links, const json& p, const std::string_view key, Ref<T>& field,
               const TemplateContext& context, const std::string& owner) {
    // The key is turned into a std::string because a string_view cannot be appended to a string
    // with +.
    links.Link(context.Root(), PropString(p, key), field, owner + "." + std::string(key));
}

// An empty name means no picture and gives null without asking the cache.
SpritePtr Picture(const json& p, const std::string_view key) {
    const std::string name = PropString(p, key);
    return name.empty() ? nullptr : SpriteCache::Get(name);
}

// Each key has to match the property name used in the templates; renaming a C++ field does not
// change it.
void ConfigureMoneyButton(GetMoneyButtonContrl& c, const json& p, const TemplateContext& ctx) {
    const std::string owner = "GetMoneyButtonContrl";
    LinkNamed(c.links, p, "goldImage", c.goldImage, ctx, owner);
    LinkNamed(c.links, p, "moneyImage", c.moneyImage, ctx, owner);
    LinkNamed(c.links, p, "countingNumber", c.countingNumber, ctx, owner);
    LinkNamed(c.links, p, "coinNumber", c.coinNumber, ctx, owner);
    LinkNamed(c.links, p, "PRNumber", c.PRNumber, ctx, owner);
    LinkNamed(c.links, p, "aniText", c.aniText, ctx, owner);
}

void ConfigureCurrencyCollect(UICurrencyCollect& c, const json& p, const TemplateContext& ctx) {
    // The property is called "template", but the field cannot be, since that is a C++ keyword.
    LinkNamed(c.links, p, "template", c.templateIcon, ctx, "UICurrencyCollect");
    // Here and below, the component's current value is passed as the fallback, so a property left
    // out keeps the default declared in the class.
    c.maxIcon = PropInt(p, "maxIcon", c.maxIcon);
    c.minIcon = PropInt(p, "minIcon", c.minIcon);
    c.maxCurrency = PropInt(p, "maxCurrency", c.maxCurrency);
    c.range = PropFloat(p, "range", c.range);
    c.timeToBoom = PropFloat(p, "timeToBoom", c.timeToBoom);
    c.timeToStop = PropFloat(p, "timeToStop", c.timeToStop);
    c.timeToCollect = PropFloat(p, "timeToCollect", c.timeToCollect);
}

void ConfigureCoinItem(CoinItemButton& c, const json& p, const TemplateContext& ctx) {
    const std::string owner = "CoinItemButton";
    LinkNamed(c.links, p, "DesText", c.DesText, ctx, owner);
    LinkNamed(c.links, p, "topDesText1", c.topDesText1, ctx, owner);
    LinkNamed(c.links, p, "CoinDesText1", c.CoinDesText1, ctx, owner);
    LinkNamed(c.links, p, "m_counttext", c.m_counttext, ctx, owner);
    LinkNamed(c.links, p, "m_Button", c.m_Button, ctx, owner);
    LinkNamed(c.links, p, "m_goodsprite", c.m_goodsprite, ctx, owner);
    LinkNamed(c.links, p, "m_bgprite", c.m_bgprite, ctx, owner);
    LinkNamed(c.links, p, "m_countsprite", c.m_countsprite, ctx, owner);
    // These are pictures fetched by name, not objects in the template, so they need no link.
    // Unlike maxcoin they have no fallback: an empty name sets the field to null.
    c.m_liuliansprite = Picture(p, "m_liuliansprite");
    c.m_hariprite = Picture(p, "m_hariprite");
    c.m_niharisprite = Picture(p, "m_niharisprite");
    c.maxcoin = PropInt(p, "maxcoin", c.maxcoin);
}

// Shared by the gauges, which differ only in their class; each needs a member called gauge and its
// own links. The type text serves as both registry name and link label.
template <typename G>
void RegisterGauge(const std::string& type) {
    // type is captured by value: the callers pass literals, so the reference points to a temporary
    // string that is gone once registration ends, while the stored function still needs the text.
    ComponentRegistry::Register<G>(type, [type](G& c, const json& p, const TemplateContext& ctx) {
        LinkNamed(c.links, p, "gauge", c.gauge, ctx, type);
    });
}

void ConfigurePlayGif(PlayGif& c, const json& p, const TemplateContext& /*ctx*/) {
    // A missing list leaves the frames as they are. The array check matters because looping over a
    // single JSON value visits that value once, so a lone text would otherwise pass as a one-frame
    // list.
    if (const auto frames = p.find("frames"); frames != p.end() && frames->is_array()) {
        for (const json& name : *frames) {
            // get<std::string> throws on another type, so such entries are skipped and later
            // frames move up: ["a", 3, "b"] gives two frames, in the order written.
            if (name.is_string()) c.UIArray.push_back(SpriteCache::Get(name.get<std::string>()));
        }
    }
    c.Loop = PropBool(p, "Loop", c.Loop);
    c.playSpeed = PropFloat(p, "playSpeed", c.playSpeed);
}

// For components that take nothing from the template. They still need an entry so that their name
// is known to the registry; the properties are ignored.
template <typename T>
void RegisterPlain(const std::string& type) {
    ComponentRegistry::Register<T>(type, [](T&, const json&, const TemplateContext&) {});
}

} // namespace

void RegisterHudComponents() {
    HudPictures::Register();
    ComponentRegistry::Register<CountingNumber>("CountingNumber", [](CountingNumber& c, const json& p,
                                                                     const TemplateContext&) {
        // Read as a plain number and checked before the cast, since a cast would accept any value.
        // 0 to 2 are kept; -1 or 3 becomes Easein. A missing property yields the current value,
        // which passes through the same check.
        const int type = PropInt(p, "changeType", static_cast<int>(c.changeType));
        c.changeType = type >= 0 && type <= 2 ? static_cast<ChangeType>(type) : ChangeType::Easein;
    });
    // The text is the name under which the type is registered, independent of the class name;
    // changing one does not change the other.
    ComponentRegistry::Register<GetMoneyButtonContrl>("GetMoneyButtonContrl", ConfigureMoneyButton);
    ComponentRegistry::Register<UICurrencyCollect>("UICurrencyCollect", ConfigureCurrencyCollect);
    ComponentRegistry::Register<CoinItemButton>("CoinItemButton", ConfigureCoinItem);
    RegisterGauge<GaugeImage>("GaugeImage");
    RegisterGauge<GaugeX>("GaugeX");
    RegisterGauge<GaugeY>("GaugeY");
    ComponentRegistry::Register<BoxRockAnimation>("BoxRockAnimation", [](BoxRockAnimation& c, const json& p,
                                                                         const TemplateContext& ctx) {
        LinkNamed(c.links, p, "jumpPic", c.jumpPic, ctx, "BoxRockAnimation");
    });
    ComponentRegistry::Register<LoadingAnimation>("LoadingAnimation", [](LoadingAnimation& c, const json& p,
                                                                         const TemplateContext& ctx) {
        LinkNamed(c.links, p, "skeleton", c.skeleton, ctx, "LoadingAnimation");
    });
    ComponentRegistry::Register<OpenBoxAnimation>("OpenBoxAnimation", [](OpenBoxAnimation& c, const json& p,
                                                                         const TemplateContext& ctx) {
        // The skeleton and the fallback image are linked separately, each under its own label, so
        // a template can name either one.
        LinkNamed(c.links, p, "skeleton", c.skeleton, ctx, "OpenBoxAnimation");
        LinkNamed(c.links, p, "fallbackImage", c.fallbackImage, ctx, "OpenBoxAnimation");
    });
    ComponentRegistry::Register<PlayGif>("PlayGif", ConfigurePlayGif);
    // The slider is a link to another object, while the positions and the rotation switch are
    // plain values that keep the class defaults when left out.
    ComponentRegistry::Register<FollowSlider>("FollowSlider", [](FollowSlider& c, const json& p,
                                                                 const TemplateContext& ctx) {
        LinkNamed(c.links, p, "slider", c.slider, ctx, "FollowSlider");
        c.startPosX = PropFloat(p, "startPosX", c.startPosX);
        c.endPosX = PropFloat(p, "endPosX", c.endPosX);
        c.startPosY = PropFloat(p, "startPosY", c.startPosY);
        c.isRotate = PropBool(p, "isRotate", c.isRotate);
    });
    ComponentRegistry::Register<SliderValue>("SliderValue", [](SliderValue& c, const json& p,
                                                               const TemplateContext& ctx) {
        LinkNamed(c.links, p, "slider", c.slider, ctx, "SliderValue");
        LinkNamed(c.links, p, "text", c.text, ctx, "SliderValue");
    });
    // The three link buttons below get no settings here; MoreGameButton differs because it has an
    // object to link.
    RegisterPlain<FeedbackButton>("FeedbackButton");
    RegisterPlain<PrivacyPolicyButton>("PrivacyPolicyButton");
    RegisterPlain<FollowUsButton>("FollowUsButton");
    ComponentRegistry::Register<MoreGameButton>("MoreGameButton", [](MoreGameButton& c, const json& p,
                                                                     const TemplateContext& ctx) {
        LinkNamed(c.links, p, "red", c.red, ctx, "MoreGameButton");
    });
}

} // namespace lumora
