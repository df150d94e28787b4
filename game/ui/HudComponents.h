#pragma once
// Registers the money widgets, the goods tile and the HUD widgets for
// templates, and paints their pictures. Every reference to another element
// is its object's name in the same template (the object itself or a
// descendant of the template's root); pictures are sprite names.
//
// "CountingNumber": "changeType" 0 linear, 1 ease-in (default), 2 ease-out.
// "GetMoneyButtonContrl": "goldImage", "moneyImage" (Image), "countingNumber"
//     (CountingNumber), "coinNumber", "PRNumber", "aniText" (Text).
// "UICurrencyCollect": "template" (the hidden coin Image), "maxIcon",
//     "minIcon", "maxCurrency", "range", "timeToBoom", "timeToStop", "timeToCollect".
// "CoinItemButton": "DesText", "topDesText1", "CoinDesText1", "m_counttext"
//     (Text), "m_Button" (Button; default: its own), "m_goodsprite",
//     "m_bgprite" (Image), "m_countsprite" (object); pictures
//     "m_liuliansprite", "m_hariprite", "m_niharisprite"; "maxcoin".
// "GaugeImage": "gauge" (Image); "GaugeX", "GaugeY": "gauge" (RectTransform).
// "BoxRockAnimation": "jumpPic" (RectTransform).
// "LoadingAnimation": "skeleton"; "OpenBoxAnimation": "skeleton", "fallbackImage".
// "PlayGif": "frames" (sprite names), "Loop", "playSpeed".
// "FollowSlider": "slider" (Slider), "startPosX", "endPosX", "startPosY", "isRotate".
// "SliderValue": "slider" (Slider), "text" (Text).
// "FeedbackButton", "PrivacyPolicyButton", "FollowUsButton": no properties.
// "MoreGameButton": "red" (the red dot object).
namespace lumora {

void RegisterHudComponents();

} // namespace lumora
