#pragma once
// Registers the main-screen HUD components for templates:
//
// "MainUIManager" (on the UI root) — object names inside the template:
//     "scoreText", "maxFruitNumberText" (objects with a Text),
//     "durian" (an object with an Image), "progressTrans" (an object with a
//     RectTransform), "tutorialCan" (the overlay object), "tutorial" (an
//     object with a TutorialControl; default: the one on tutorialCan),
//     "gaugeText", "progressText", "bubbleText", "bubbleGaugeText" (Text),
//     "settingBtn", "m_chestButton" (Button), "getMoneyBtn" (a Button with a
//     GetMoneyButtonContrl), "gaugeX", "bubbleGaugeX" (GaugeX), "m_chestSlider"
//     (Image with a fill), "bubbleGauge" (the bubble gauge group; default:
//     bubbleGaugeX), "boxRock" (the chest
//     picture), "firstAchievementGuide" (the guide object)
// "NotifyMgr" — "noticeUI": an object with a CptHint and a Text below it
// "OpenMoneyShowUI", "UIMgr", "PanelMask" — no properties
//
// and the money, goods and gauge widgets (HudComponents.h).
namespace lumora {

void RegisterMainUIComponents();

} // namespace lumora
