#pragma once
// Registers the main-screen HUD components for templates:
//
// "MainUIManager" (on the UI root) — object names inside the template:
//     "scoreText", "maxFruitNumberText" (objects with a Text),
//     "durian" (an object with an Image), "progressTrans" (an object with a
//     RectTransform), "tutorialCan" (the overlay object), "tutorial" (an
//     object with a TutorialControl; default: the one on tutorialCan)
//
// and the money, goods and gauge widgets (HudComponents.h).
namespace lumora {

void RegisterMainUIComponents();

} // namespace lumora
