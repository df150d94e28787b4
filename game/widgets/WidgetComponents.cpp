/*
 * Teaches the component registry how to fill each widget from a template's JSON. Every
 * registration pairs a type name with a function that copies properties into the new component.
 * Most properties pass the component's current value as the fallback, so the defaults live in the
 * widget classes. References to other objects are looked up by name through the template context,
 * and a bad name is logged and leaves the reference null.
 */
#include "game/widgets/WidgetComponents.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/SpriteCache.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/UiTemplates.h"
#include "game/widgets/ChildImage.h"
#include "game/widgets/CptContentSizeFitterWithImage.h"
#include "game/widgets/CptHint.h"
#include "game/widgets/CptLunBo.h"
#include "game/widgets/HyperlinkText.h"
#include "game/widgets/HyperlinkText_Support.h"
#include "game/widgets/PageScrollRect.h"
#include "game/widgets/UnderLineText.h"

namespace lumora {
namespace {

using nlohmann::json;

// The component T on the template's object named by key p[key], with an error line when absent.
template <typename T>
T* Named(const json& p, const char* key, const TemplateContext& context, const Object& owner) {
    const std::string name = PropString(p, key);
    // A key left out is no error: the reference is optional and stays null without a log line.
    if (name.empty()) return nullptr;
    Object* found = context.Find(name);
    T* part = found != nullptr ? found->GetComponent<T>() : nullptr;
    if (part == nullptr) Log::Error("template: " + owner.Name() + ": " + key + " names no fitting object " + name);
    return part;
}

// The label variants differ in type alone here; all take their properties from the same Text
// setup.
template <typename Label>
void RegisterLabel(const char* type) {
    ComponentRegistry::Register<Label>(type, [](Label& label, const json& p, const TemplateContext&) {
        ConfigureTextProperties(label, p);
    });
}

template <typename E>
E ReadChoice(const json& p, const char* key, const char* zero, const char* one, const E fallback, const Object& owner) {
    // The two names must be given in the order of the enum's values 0 and 1, because the result is
    // cast from the position. For underLineType, "Center" matches the second name and becomes 1,
    // UnderLineType::Center. An unknown name is logged and the fallback kept.
    const std::string text = PropString(p, key);
    if (text.empty()) return fallback;
    if (text == zero) return static_cast<E>(0);
    if (text == one) return static_cast<E>(1);
    Log::Error("template: " + owner.Name() + ": unknown " + key + " " + text);
    return fallback;
}

} // namespace

void RegisterWidgetComponents() {
    RegisterLabel<HyperlinkText>("HyperlinkText");
    RegisterLabel<HyperlinkText_Blue>("HyperlinkText_Blue");
    RegisterLabel<HyperlinkText_Yellow>("HyperlinkText_Yellow");
    RegisterLabel<HyperlinkText_Support>("HyperlinkText_Support");
    ComponentRegistry::Register<UnderLineText>("UnderLineText", [](UnderLineText& u, const json& p,
                                                                   const TemplateContext& c) {
        const Object& o = u.GetObject();
        // Without a linkText the reference is null, and CreateLink returns at once when Start
        // calls it.
        u.linkText = Named<Text>(p, "linkText", c, o);
        u.underLineType = ReadChoice(p, "underLineType", "Bottom", "Center", u.underLineType, o);
        u.autoLink = PropBool(p, "autoLink", u.autoLink);
    });
    ComponentRegistry::Register<ChildImage>("ChildImage", [](ChildImage& i, const json& p, const TemplateContext&) {
        ConfigureImageProperties(i, p);
    });
    ComponentRegistry::Register<CptContentSizeFitterWithImage>(
        "CptContentSizeFitterWithImage",
        [](CptContentSizeFitterWithImage& f, const json& p, const TemplateContext& c) {
            const Object& o = f.GetObject();
            ConfigureFitterProperties(f, p);
            f.rectParent = Named<RectTransform>(p, "rectParent", c, o);
            f.childImage = Named<Image>(p, "childImage", c, o);
            f.paddingX = PropFloat(p, "paddingX", f.paddingX);
        });
    ComponentRegistry::Register<PageScrollRect>("PageScrollRect", [](PageScrollRect& s, const json& p,
                                                                     const TemplateContext& c) {
        const Object& o = s.GetObject();
        ConfigureScrollProperties(s, p, c);
        s.duration = PropFloat(p, "duration", s.duration);
        // Either button may be missing; the pager checks for null before it shows or wires one.
        // The subscriptions themselves are made later, in PageScrollRect::Start.
        s.prevButton = Named<Button>(p, "prevButton", c, o);
        s.nextButton = Named<Button>(p, "nextButton", c, o);
    });
    ComponentRegistry::Register<CptLunBo>("CptLunBo", [](CptLunBo& l, const json& p, const TemplateContext&) {
        const Object& o = l.GetObject();
        // The cache is asked only when a name is given, so a template without one keeps the
        // component's sprite.
        if (const std::string name = PropString(p, "sprite"); !name.empty()) l.sprite = SpriteCache::Get(name);
        const int speed = PropInt(p, "speed", static_cast<int>(l.speed));
        if (speed < 0) Log::Error("template: " + o.Name() + ": speed below 0, kept " + std::to_string(l.speed));
        // The sign is checked before the cast, since -1 as an unsigned 64-bit value would become
        // 18446744073709551615. A refused speed leaves the old one in place.
        if (speed >= 0) l.speed = static_cast<std::uint64_t>(speed);
        l.dir = ReadChoice(p, "dir", "toLeft", "toRight", l.dir, o);
    });
    ComponentRegistry::Register<CptHint>("CptHint", [](CptHint& h, const json& p, const TemplateContext&) {
        h.timerInterval = PropFloat(p, "timerInterval", h.timerInterval);
        h.showOnAwake = PropBool(p, "showOnAwake", h.showOnAwake);
    });
}

} // namespace lumora
