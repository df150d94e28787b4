#pragma once
// Registers the UI components for object templates (data files), under
// their class names: RectTransform, Canvas, CanvasGroup, Image, Text,
// Button, Toggle, Slider, RectMask. Properties (all optional; vectors are [x, y];
// colours are [r, g, b(, a)] in 0..1, "#RRGGBB(AA)" or a colour name):
//
//   RectTransform  anchorMin, anchorMax, anchor (both), pivot, sizeDelta,
//                  anchoredPosition, stretch (true: fill the parent)
//   Canvas         scaleMode ("ScaleWithScreenSize" | "ConstantPixelSize"),
//                  referenceResolution, matchWidthOrHeight,
//                  screenMatchMode ("MatchWidthOrHeight" | "Expand" | "Shrink"), scaleFactor, sortingOrder
//   CanvasGroup    alpha, interactable, blocksRaycasts, ignoreParentGroups
//   Image          sprite (sprite name), color, raycastTarget,
//                  imageType ("Simple" | "Sliced" | "Filled"; "type" names the component),
//                  fillMethod ("Horizontal" | "Vertical" | "Radial360"),
//                  fillOrigin (number, or "Left" "Right" "Bottom" "Top"),
//                  fillAmount, fillClockwise, fillCenter, preserveAspect,
//                  pixelsPerUnitMultiplier, nativeSize (true: size to the sprite)
//   Text           text, font (family), fontSize, fontStyle ("Normal" | "Bold"),
//                  color, alignment ("UpperLeft" … "LowerRight"), richText,
//                  bestFit, minSize, maxSize, lineSpacing,
//                  horizontalOverflow ("Wrap" | "Overflow"),
//                  verticalOverflow ("Truncate" | "Overflow"), raycastTarget
//   Button/Toggle  interactable, transition ("ColorTint" | "None"), normalColor,
//                  pressedColor, disabledColor, targetGraphic (object name in
//                  the template); Toggle also isOn, checkMark (object name)
//   Slider         minValue, maxValue, value, fillRect, handleRect (object names)
//
//   ScrollRect     content (object name), horizontal, vertical, inertia, decelerationRate
//   GridLayoutGroup cellSize, spacing, rows
//   ContentSizeFitter horizontalFit, verticalFit ("Unconstrained" | "PreferredSize")
//
// An unknown name or a value of the wrong kind writes an error line naming the
// object and keeps the default.
#include <nlohmann/json_fwd.hpp>

namespace lumora {

class ContentSizeFitter;
class Image;
class ScrollRect;
class TemplateContext;
class Text;

void RegisterUiComponents();
// The properties above, for components derived from these (game widgets).
void ConfigureImageProperties(Image& image, const nlohmann::json& p);
void ConfigureTextProperties(Text& text, const nlohmann::json& p);
void ConfigureScrollProperties(ScrollRect& scroll, const nlohmann::json& p, const TemplateContext& context);
void ConfigureFitterProperties(ContentSizeFitter& fitter, const nlohmann::json& p);

} // namespace lumora
