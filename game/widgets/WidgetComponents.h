#pragma once
// Registers the rich-text and layout widgets for templates. Each label takes
// every "Text" property, each image every "Image" property, and:
//
// "HyperlinkText", "HyperlinkText_Blue", "HyperlinkText_Yellow", "HyperlinkText_Support"
// "UnderLineText"  linkText (object name with a Text), underLineType ("Bottom" | "Center"), autoLink
// "ChildImage"
// "CptContentSizeFitterWithImage"  the "ContentSizeFitter" properties, rectParent, childImage
//                  (object names), paddingX
// "PageScrollRect" the "ScrollRect" properties, duration, prevButton, nextButton (object names with a Button)
// "CptLunBo"       sprite (sprite name), speed, dir ("toLeft" | "toRight")
// "CptHint"        timerInterval, showOnAwake
namespace lumora {

void RegisterWidgetComponents();

} // namespace lumora
