/*
 * Draws an underline as a second Text laid over the label, filled with repeated marks. Awake picks
 * the mark from underLineType, replacing what underLineText held, so it has to run before Start
 * builds the line.
 */
#include "game/widgets/UnderLineText.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace lumora {

void UnderLineText::Awake() { underLineText = underLineType == UnderLineType::Center ? "-" : "_"; }

void UnderLineText::Start() {
    if (autoLink) CreateLink(linkText.Get(), nullptr);
}

void UnderLineText::CreateLink(Text* text, const std::function<void()>& onClickBtn) {
    if (text == nullptr) return;
    Object& copy = Object::Create("Underline", &text->GetObject());
    copy.SetLocalScale({1.0f, 1.0f, 1.0f});
    RectTransform& rect = RectTransform::Ensure(copy);
    rect.Stretch();
    Text& line = copy.AddComponent<Text>();
    line.SetFont(text->Font());
    line.SetFontSize(text->FontSize());
    line.SetFontStyle(text->GetFontStyle());
    line.SetAlignment(text->Alignment());
    line.SetRichText(text->RichTextEnabled());
    line.SetLineSpacing(text->LineSpacing());
    line.SetHorizontalOverflow(text->HorizontalOverflow());
    line.SetVerticalOverflow(text->VerticalOverflow());
    line.SetBestFit(text->BestFit());
    line.SetBestFitRange(text->MinSize(), text->MaxSize());
    line.SetColor(text->GetColor());
    line.SetText(underLineText);
    // One mark is measured after the label's font settings are copied, so both widths are in the
    // same scale. A label 105 wide with a mark of 10 gives 10.5, which rounds to 10 marks.
    const float mark = line.PreferredWidth();
    // Halves go to the even neighbour (the default rounding mode).
    const float n = mark > 0.0f ? std::nearbyint(text->PreferredWidth() / mark) : 0.0f;
    std::string marks = underLineText;
    // Starts at 1 because marks already holds one, so even a count of 0 draws a single mark.
    for (int i = 1; i < static_cast<int>(n); ++i) marks += underLineText;
    line.SetText(marks);
    if (onClickBtn) copy.AddComponent<Button>().OnClick().Subscribe(onClickBtn);
}

} // namespace lumora
