/*
 * Turns the JSON properties of object templates into settings on UI components.
 * RegisterUiComponents hands the component registry one callback per component name, and each
 * callback passes its component and the JSON to a Configure function or sets the properties
 * itself. Small readers check a value's shape, log an error naming the object when it is wrong,
 * and return nothing, so the setter is skipped and the component keeps what it had. Properties
 * that refer to other objects are looked up by name through the TemplateContext. Order matters in
 * places, because some settings are read in the light of ones already applied, such as a fill
 * origin after its fill method.
 */
#include "engine/ui/UiTemplates.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/SpriteCache.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"

namespace lumora {
namespace {

using json = nlohmann::json;

void Complain(const Object& object, const std::string& what) { Log::Error("template: " + object.Name() + ": " + what); }

// An absent key and a malformed value both come back as nullopt, but only the malformed one is
// logged. Callers can therefore treat the result as "set it or leave it alone" and need no error
// handling of their own.
std::optional<Vec2> ReadVec2(const json& p, const std::string_view key, const Object& object) {
    const auto it = p.find(key);
    if (it == p.end()) return std::nullopt;
    // The size test has to come before the element tests, since indexing a const JSON array past
    // its end is undefined.
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
        Complain(object, std::string(key) + " is not [x, y]");
        return std::nullopt;
    }
    return Vec2{(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// Takes either a string for ParseTagColor or an array of three or four numbers. The failing paths,
// a string that does not parse included, fall through to the one error at the end. The array [1,
// 0.5, 0] gives an alpha of 1.
std::optional<Color> ReadColor(const json& p, const std::string_view key, const Object& object) {
    const auto it = p.find(key);
    if (it == p.end()) return std::nullopt;
    if (it->is_string()) {
        if (auto color = ParseTagColor(it->get<std::string>())) return color;
    } else if (it->is_array() && (it->size() == 3 || it->size() == 4)) {
        // Checked before converting, because get<float>() throws on an element such as a string.
        bool numbers = true;
        for (const auto& v : *it) numbers = numbers && v.is_number();
        if (numbers) {
            return Color{(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                         it->size() == 4 ? (*it)[3].get<float>() : 1.0f};
        }
    }
    Complain(object, std::string(key) + " is not a colour");
    return std::nullopt;
}

// An enumerator by name; `names` lists them in enumerator order.
template <typename E, std::size_t N>
std::optional<E> ReadEnum(const json& p, const std::string_view key, const std::array<std::string_view, N>& names,
                          const Object& object) {
    // An empty string counts as no value: it is skipped without an error.
    const std::string text = PropString(p, key);
    if (text.empty()) return std::nullopt;
    for (std::size_t i = 0; i < N; ++i) {
        // The position in the table becomes the enumerator's value: with the image types Simple,
        // Sliced, Filled, the text "Sliced" is found at 1 and cast from 1. Reordering the enum
        // without its table would select the wrong value with no compile error. The match is
        // exact, case included.
        if (names[i] == text) return static_cast<E>(i);
    }
    Complain(object, "unknown " + std::string(key) + " " + text);
    return std::nullopt;
}

// Null means either that no name was given, which is silent, or that the context has no such
// object, which is logged. Callers keep the current reference in both cases.
Object* ReadObject(const json& p, const std::string_view key, const TemplateContext& context, const Object& object) {
    const std::string name = PropString(p, key);
    if (name.empty()) return nullptr;
    Object* found = context.Find(name);
    if (found == nullptr) Complain(object, std::string(key) + " names no object " + name);
    return found;
}

// Runs from the general to the specific, so later keys refine earlier ones. With anchor [0.5, 0.5]
// and anchorMax [1, 0.5], both anchors are first set to the centre and then only the maximum moves
// to the right edge.
void ConfigureRect(RectTransform& rect, const json& p) {
    const Object& o = rect.GetObject();
    // Comes first so that explicit anchors, pivot, size or position given beside it are applied on
    // top. False does nothing; it does not undo an earlier stretch.
    if (PropBool(p, "stretch", false)) rect.Stretch();
    if (auto a = ReadVec2(p, "anchor", o)) rect.SetAnchors(*a, *a);
    if (auto a = ReadVec2(p, "anchorMin", o)) rect.SetAnchorMin(*a);
    if (auto a = ReadVec2(p, "anchorMax", o)) rect.SetAnchorMax(*a);
    if (auto v = ReadVec2(p, "pivot", o)) rect.SetPivot(*v);
    if (auto v = ReadVec2(p, "sizeDelta", o)) rect.SetSizeDelta(*v);
    if (auto v = ReadVec2(p, "anchoredPosition", o)) rect.SetAnchoredPosition(*v);
}

void ConfigureCanvas(Canvas& canvas, const json& p) {
    const Object& o = canvas.GetObject();
    constexpr std::array<std::string_view, 2> kModes{"ConstantPixelSize", "ScaleWithScreenSize"};
    if (auto mode = ReadEnum<CanvasScaleMode>(p, "scaleMode", kModes, o)) canvas.SetScaleMode(*mode);
    if (auto r = ReadVec2(p, "referenceResolution", o)) canvas.SetReferenceResolution(*r);
    // The current value is the fallback, so a template without the key writes back what the canvas
    // already had. The same pattern is used for most plain numbers and flags here.
    canvas.SetMatchWidthOrHeight(PropFloat(p, "matchWidthOrHeight", canvas.MatchWidthOrHeight()));
    constexpr std::array<std::string_view, 3> kMatches{"MatchWidthOrHeight", "Expand", "Shrink"};
    if (auto match = ReadEnum<CanvasScreenMatch>(p, "screenMatchMode", kMatches, o)) canvas.SetScreenMatch(*match);
    // Guarded by contains() because the fallback here is a fixed 1.0 and not the canvas's own
    // factor; without the guard, leaving the key out would reset the factor.
    if (p.contains("scaleFactor")) canvas.SetConstantScaleFactor(PropFloat(p, "scaleFactor", 1.0f));
    canvas.SetSortingOrder(PropInt(p, "sortingOrder", canvas.SortingOrder()));
}

void ConfigureGroup(CanvasGroup& group, const json& p) {
    group.SetAlpha(PropFloat(p, "alpha", group.Alpha()));
    group.SetInteractable(PropBool(p, "interactable", group.Interactable()));
    group.SetBlocksRaycasts(PropBool(p, "blocksRaycasts", group.BlocksRaycasts()));
    group.SetIgnoreParentGroups(PropBool(p, "ignoreParentGroups", group.IgnoreParentGroups()));
}

// The part shared by images and texts; both run it before their own properties.
void ConfigureGraphic(Graphic& graphic, const json& p) {
    if (auto c = ReadColor(p, "color", graphic.GetObject())) graphic.SetColor(*c);
    graphic.SetRaycastTarget(PropBool(p, "raycastTarget", graphic.RaycastTarget()));
}

// The meaning of a name depends on the image's fill method: "Top" is 2 for Radial360 but 1 for the
// linear methods. The method must therefore be set on the image before this is called. An integer
// is returned as it is, whatever the method.
int ReadFillOrigin(const json& p, const Image& image) {
    const auto it = p.find("fillOrigin");
    if (it == p.end()) return image.GetFillOrigin();
    if (it->is_number_integer()) return it->get<int>();
    // A value that is neither integer nor string becomes an empty name, which matches nothing
    // below and ends in the error, where dump() prints it whatever its JSON type.
    const std::string name = it->is_string() ? it->get<std::string>() : std::string();
    if (image.GetFillMethod() == FillMethod::Radial360) {
        constexpr std::array<std::string_view, 4> kRadial{"Bottom", "Right", "Top", "Left"};
        for (std::size_t i = 0; i < kRadial.size(); ++i) {
            if (kRadial[i] == name) return static_cast<int>(i);
        }
    } else {
        // The start of either axis is 0 and the end is 1, so horizontal and vertical fills share
        // these two tests.
        if (name == "Left" || name == "Bottom") return 0;
        if (name == "Right" || name == "Top") return 1;
    }
    Complain(image.GetObject(), "unknown fillOrigin " + it->dump());
    return image.GetFillOrigin();
}

void ConfigureImage(Image& image, const json& p) {
    const Object& o = image.GetObject();
    ConfigureGraphic(image, p);
    if (const std::string name = PropString(p, "sprite"); !name.empty()) image.SetSprite(SpriteCache::Get(name));
    constexpr std::array<std::string_view, 3> kTypes{"Simple", "Sliced", "Filled"};
    if (auto type = ReadEnum<ImageType>(p, "imageType", kTypes, o)) image.SetType(*type);
    constexpr std::array<std::string_view, 3> kMethods{"Horizontal", "Vertical", "Radial360"};
    if (auto method = ReadEnum<FillMethod>(p, "fillMethod", kMethods, o)) image.SetFillMethod(*method);
    // Must stay after SetFillMethod, since ReadFillOrigin asks the image for its method to
    // interpret the name.
    image.SetFillOrigin(ReadFillOrigin(p, image));
    image.SetFillAmount(PropFloat(p, "fillAmount", image.FillAmount()));
    image.SetFillClockwise(PropBool(p, "fillClockwise", image.FillClockwise()));
    image.SetFillCenter(PropBool(p, "fillCenter", image.FillCenter()));
    image.SetPreserveAspect(PropBool(p, "preserveAspect", image.PreserveAspect()));
    image.SetPixelsPerUnitMultiplier(PropFloat(p, "pixelsPerUnitMultiplier", image.PixelsPerUnitMultiplier()));
    // Must follow SetSprite, as the size is taken from the sprite. False leaves the size alone.
    if (PropBool(p, "nativeSize", false)) image.SetNativeSize();
}

// Each property falls back to the text's current state, so a template needs to list only what
// differs.
void ConfigureText(Text& text, const json& p) {
    const Object& o = text.GetObject();
    ConfigureGraphic(text, p);
    text.SetText(PropString(p, "text", text.GetText()));
    if (const std::string font = PropString(p, "font"); !font.empty()) text.SetFont(font);
    text.SetFontSize(PropInt(p, "fontSize", text.FontSize()));
    constexpr std::array<std::string_view, 2> kStyles{"Normal", "Bold"};
    if (auto style = ReadEnum<FontStyle>(p, "fontStyle", kStyles, o)) text.SetFontStyle(*style);
    // Row by row from the top, three to a row: "MiddleCenter" is row 1, column 1, so 1 * 3 + 1 =
    // 4. TextAnchor must keep the same order.
    constexpr std::array<std::string_view, 9> kAnchors{"UpperLeft",  "UpperCenter",  "UpperRight",
                                                       "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                       "LowerLeft",  "LowerCenter",  "LowerRight"};
    if (auto anchor = ReadEnum<TextAnchor>(p, "alignment", kAnchors, o)) text.SetAlignment(*anchor);
    text.SetRichText(PropBool(p, "richText", text.RichTextEnabled()));
    text.SetBestFit(PropBool(p, "bestFit", text.BestFit()));
    // Both ends are set in one call, so giving only minSize passes the current maximum along with
    // it.
    text.SetBestFitRange(PropInt(p, "minSize", text.MinSize()), PropInt(p, "maxSize", text.MaxSize()));
    text.SetLineSpacing(PropFloat(p, "lineSpacing", text.LineSpacing()));
    constexpr std::array<std::string_view, 2> kHorizontal{"Wrap", "Overflow"};
    if (auto mode = ReadEnum<HorizontalWrapMode>(p, "horizontalOverflow", kHorizontal, o)) text.SetHorizontalOverflow(*mode);
    constexpr std::array<std::string_view, 2> kVertical{"Truncate", "Overflow"};
    if (auto mode = ReadEnum<VerticalWrapMode>(p, "verticalOverflow", kVertical, o)) text.SetVerticalOverflow(*mode);
}

// The common part of buttons, toggles, input fields and dropdowns. Their callbacks run it before
// reading their own keys.
void ConfigureSelectable(Selectable& selectable, const json& p, const TemplateContext& context) {
    const Object& o = selectable.GetObject();
    selectable.SetInteractable(PropBool(p, "interactable", selectable.Interactable()));
    constexpr std::array<std::string_view, 2> kTransitions{"None", "ColorTint"};
    if (auto t = ReadEnum<SelectionTransition>(p, "transition", kTransitions, o)) selectable.SetTransition(*t);
    // SetColors takes the three colours together, so each one missing or malformed is filled in
    // from the current colour. A template may then change pressedColor alone.
    const Color normal = ReadColor(p, "normalColor", o).value_or(selectable.NormalColor());
    const Color pressed = ReadColor(p, "pressedColor", o).value_or(selectable.PressedColor());
    const Color disabled = ReadColor(p, "disabledColor", o).value_or(selectable.DisabledColor());
    selectable.SetColors(normal, pressed, disabled);
    if (Object* target = ReadObject(p, "targetGraphic", context, o)) selectable.SetTargetObject(target);
}

void ConfigureGrid(GridLayoutGroup& grid, const json& p) {
    const Object& o = grid.GetObject();
    if (auto v = ReadVec2(p, "cellSize", o)) grid.cellSize = *v;
    if (auto v = ReadVec2(p, "spacing", o)) grid.spacing = *v;
    grid.rows = PropInt(p, "rows", grid.rows);
}

} // namespace

void ConfigureImageProperties(Image& image, const json& p) {
    // The result is dropped; the call is made for its effect of having the element's rectangle in
    // place before the properties are applied.
    static_cast<void>(image.Rect());
    ConfigureImage(image, p);
}

void ConfigureTextProperties(Text& text, const json& p) {
    static_cast<void>(text.Rect());
    ConfigureText(text, p);
}

// Also serves the plain ScrollRect callback below, so a change here reaches both that and derived
// components.
void ConfigureScrollProperties(ScrollRect& scroll, const json& p, const TemplateContext& context) {
    if (Object* content = ReadObject(p, "content", context, scroll.GetObject())) {
        // Ensure gives the content object a RectTransform if it has none yet, so the content may
        // be named before its own rectangle has been configured.
        scroll.content = &RectTransform::Ensure(*content);
    }
    scroll.horizontal = PropBool(p, "horizontal", scroll.horizontal);
    scroll.vertical = PropBool(p, "vertical", scroll.vertical);
    scroll.inertia = PropBool(p, "inertia", scroll.inertia);
    scroll.decelerationRate = PropFloat(p, "decelerationRate", scroll.decelerationRate);
}

void ConfigureFitterProperties(ContentSizeFitter& fitter, const json& p) {
    // One table serves both axes, which are read independently: a fitter can follow the preferred
    // height and leave the width unconstrained.
    constexpr std::array<std::string_view, 2> kModes{"Unconstrained", "PreferredSize"};
    const Object& o = fitter.GetObject();
    if (auto mode = ReadEnum<FitMode>(p, "horizontalFit", kModes, o)) fitter.horizontalFit = *mode;
    if (auto mode = ReadEnum<FitMode>(p, "verticalFit", kModes, o)) fitter.verticalFit = *mode;
}

// The registered strings are the component names that templates use, so renaming one breaks the
// data files that mention it. RectTransform uses the form of Register whose callback supplies the
// component itself; the others name their type and receive a component to configure.
void RegisterUiComponents() {
    // A graphic listed before it may already have added the element's rectangle.
    ComponentRegistry::Register("RectTransform",
                                [](Object& o, const json& p, const TemplateContext&) -> Component* {
                                    RectTransform& rect = RectTransform::Ensure(o);
                                    ConfigureRect(rect, p);
                                    return &rect;
                                });
    ComponentRegistry::Register<Canvas>("Canvas", [](Canvas& c, const json& p, const TemplateContext&) {
        ConfigureCanvas(c, p);
    });
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup", [](CanvasGroup& g, const json& p, const TemplateContext&) {
        ConfigureGroup(g, p);
    });
    ComponentRegistry::Register<Image>("Image", [](Image& i, const json& p, const TemplateContext&) {
        // These two steps repeat ConfigureImageProperties, as the Text callback repeats
        // ConfigureTextProperties; keep each pair alike so derived components behave the same.
        static_cast<void>(i.Rect());
        ConfigureImage(i, p);
    });
    ComponentRegistry::Register<Text>("Text", [](Text& t, const json& p, const TemplateContext&) {
        static_cast<void>(t.Rect());
        ConfigureText(t, p);
    });
    ComponentRegistry::Register<Button>("Button", [](Button& b, const json& p, const TemplateContext& context) {
        ConfigureSelectable(b, p, context);
    });
    ComponentRegistry::Register<Toggle>("Toggle", [](Toggle& t, const json& p, const TemplateContext& context) {
        ConfigureSelectable(t, p, context);
        if (Object* mark = ReadObject(p, "checkMark", context, t.GetObject())) t.SetCheckMark(mark);
        if (Object* group = ReadObject(p, "group", context, t.GetObject())) {
            // The group is looked up at this moment, so its object must already carry the
            // ToggleGroup component. An unknown object name is reported by ReadObject; this branch
            // reports an object that exists but has no such component.
            if (auto* toggles = group->GetComponent<ToggleGroup>()) {
                t.SetGroup(toggles);
            } else {
                Complain(t.GetObject(), "group names no toggle group");
            }
        }
        // Comes last, when the check mark and group are already known to the toggle, and uses the
        // setter without notification so that building a template does not report a user change.
        t.SetIsOnWithoutNotify(PropBool(p, "isOn", t.IsOn()));
    });
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup", [](ToggleGroup& g, const json& p, const TemplateContext&) {
        g.allowSwitchOff = PropBool(p, "allowSwitchOff", g.allowSwitchOff);
    });
    ComponentRegistry::Register<InputField>("InputField", [](InputField& f, const json& p, const TemplateContext& context) {
        ConfigureSelectable(f, p, context);
        if (Object* text = ReadObject(p, "textComponent", context, f.GetObject())) f.SetTextObject(text);
        if (Object* placeholder = ReadObject(p, "placeholder", context, f.GetObject())) f.SetPlaceholder(placeholder);
        f.SetCharacterLimit(PropInt(p, "characterLimit", f.CharacterLimit()));
    });
    ComponentRegistry::Register<Dropdown>("Dropdown", [](Dropdown& d, const json& p, const TemplateContext& context) {
        ConfigureSelectable(d, p, context);
        if (Object* caption = ReadObject(p, "captionText", context, d.GetObject())) d.SetCaptionObject(caption);
        if (Object* arrow = ReadObject(p, "arrow", context, d.GetObject())) d.SetArrow(arrow);
        // Kept as a plain string and not looked up in the context, unlike the caption and the
        // arrow.
        d.listTemplate = PropString(p, "listTemplate", d.listTemplate);
        // An empty name keeps the current sprite and skips the cache lookup.
        if (const std::string sprite = PropString(p, "listSprite"); !sprite.empty()) d.listSprite = SpriteCache::Get(sprite);
        if (const std::string sprite = PropString(p, "itemSprite"); !sprite.empty()) d.itemSprite = SpriteCache::Get(sprite);
        d.itemHeight = PropFloat(p, "itemHeight", d.itemHeight);
        d.itemFontSize = PropInt(p, "itemFontSize", d.itemFontSize);
        d.itemTextColor = ReadColor(p, "itemTextColor", d.GetObject()).value_or(d.itemTextColor);
    });
    ComponentRegistry::Register<Slider>("Slider", [](Slider& s, const json& p, const TemplateContext& context) {
        // The range goes before the value at the end: with minValue 0, maxValue 100 and value 50,
        // the 50 is set against the new range and not the one the slider started with. A missing
        // end is filled in from the current range.
        s.SetRange(PropFloat(p, "minValue", s.MinValue()), PropFloat(p, "maxValue", s.MaxValue()));
        if (Object* fill = ReadObject(p, "fillRect", context, s.GetObject())) s.SetFillRect(&RectTransform::Ensure(*fill));
        if (Object* handle = ReadObject(p, "handleRect", context, s.GetObject())) {
            s.SetHandleRect(&RectTransform::Ensure(*handle));
        }
        // Set after the fill and handle are attached, and without notifying, as for a toggle's
        // initial state.
        s.SetValueWithoutNotify(PropFloat(p, "value", s.Value()));
    });
    // Has no properties to read; the empty callback is there so that templates can add the
    // component by name.
    ComponentRegistry::Register<RectMask>("RectMask", [](RectMask&, const json&, const TemplateContext&) {});
    ComponentRegistry::Register<ScrollRect>("ScrollRect", [](ScrollRect& s, const json& p, const TemplateContext& c) {
        ConfigureScrollProperties(s, p, c);
    });
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup", [](GridLayoutGroup& g, const json& p,
                                                                       const TemplateContext&) { ConfigureGrid(g, p); });
    ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter", [](ContentSizeFitter& f, const json& p,
                                                                           const TemplateContext&) {
        ConfigureFitterProperties(f, p);
    });
    ComponentRegistry::Register<LocalizedText>("LocalizedText", [](LocalizedText& l, const json& p, const TemplateContext&) {
        // Unlike most properties here, there is no fallback to the current value: SetKey is called
        // even when the template gives no key.
        l.SetKey(PropString(p, "key"));
    });
}

} // namespace lumora
