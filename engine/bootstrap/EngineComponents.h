#pragma once
// The engine's component types for templates, and the engine systems a
// scene needs. Property names (all optional; a value of the wrong kind keeps
// the default and writes an error line). Colours are "#RRGGBB" / "#RRGGBBAA"
// (or a colour name such as "white") or [r, g, b] / [r, g, b, a] in 0..1;
// 2-vectors are [x, y]; sprites are sprite-cache names; clips are audio-clip
// names; object references are names inside the template.
//
// Physics (registered here)
//   "Rigidbody2D"      "bodyType" "Dynamic" | "Static" | "Kinematic"; "gravityScale"; "drag"; "angularDrag";
//                      "constraints" a name ("FreezeRotation", "FreezePositionX", ...,
//                      "FreezeAll") or a list of names; "mass"; "useAutoMass"; "material"
//   "CircleCollider2D" "radius"; "offset"; "enabled"; "density"; "material"
//   "BoxCollider2D"    "size"; "offset"; "enabled"; "density"; "material"
//   A material is a name ("Fruit_One_1") or {"name", "bounciness", "friction"}:
//   every template that names it shares one PhysicsMaterial2D object
//   (PhysicsMaterials), so one size of fruit has one material; the values
//   apply when the name is first made. An object without "name" is the
//   component's own material.
// Render (registered here)
//   "Camera"           "orthographicSize"; "backgroundColor"
//   "SpriteRenderer"   "sprite"; "color"; "sortingOrder"; "flipX"; "flipY"
//   "ParticleEmitter"  "sprite"; "startColor"; "startSize"; "endSizeFactor";
//                      "lifetime"; "startSpeed" [min, max]; "gravity"; "radius";
//                      "burstCount"; "rate"; "maxParticles"; "playOnEnable";
//                      "sortingOrder"; "seed"
// Audio (registered here)
//   "AudioSource"      "clip"; "loop"; "volume"; "mute"
// UI (engine/ui/UiTemplates.h; every UI object carries a RectTransform)
//   "Canvas"           "scaleMode"; "referenceResolution" [w, h]; "matchWidthOrHeight"; "screenMatchMode";
//                      "scaleFactor"; "sortingOrder"
//   "RectTransform"    "anchorMin"; "anchorMax"; "anchor" (both); "pivot"; "sizeDelta";
//                      "anchoredPosition"; "stretch"
//   "CanvasGroup"      "alpha"; "interactable"; "blocksRaycasts"; "ignoreParentGroups"
//   "Image"            "sprite"; "color"; "imageType" "Simple" | "Sliced" | "Filled"
//                      ("type" names the component); "fillMethod"; "fillOrigin";
//                      "fillAmount"; "fillClockwise"; "fillCenter"; "preserveAspect";
//                      "pixelsPerUnitMultiplier"; "raycastTarget"; "nativeSize"
//   "Text"             "text"; "font"; "fontSize"; "fontStyle" "Normal" | "Bold";
//                      "color"; "alignment" ("UpperLeft" ... "LowerRight"); "bestFit";
//                      "minSize"; "maxSize"; "lineSpacing"; "richText";
//                      "horizontalOverflow"; "verticalOverflow"; "raycastTarget"
//   "Button", "Toggle" "interactable"; "transition"; "normalColor"; "pressedColor";
//                      "disabledColor"; "targetGraphic"; Toggle also "isOn", "checkMark"
//   "RectMask"         (see UiTemplates.h)
namespace lumora {

class Scene;

// Registers every type above with ComponentRegistry (again: replaces them).
void RegisterEngineComponents();

// Installs the per-scene engine systems that are not made on first use:
// physics world, tween tick, UI events and layout (after Input::Install, so
// the UI reads this frame's pointer), the UI drawing layer and the pump of
// pictures painted behind a loading screen (PaintQueue). Systems stay
// across scene loads; a second call does nothing.
void InstallEngineSystems(Scene& scene);

} // namespace lumora
