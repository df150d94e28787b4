/*
 * Keeps the text as codepoints, with the caret index and an input method's composition beside it,
 * and mirrors them into a label, a placeholder, a caret and an underline. While the field is
 * focused, Update takes the queued input events; Apply and Edit change the state, and Refresh
 * shows it, with Changed also telling the listeners. The static s_Focused holds at most one field,
 * and the platform's text input is started and stopped along with it. The caret must stay within
 * the text, because the composition is inserted at that index.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEditing.h"
#include "engine/ui/UiFactory.h"

namespace lumora {
namespace {

std::string Utf8(const std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : text) AppendUtf8(out, c);
    return out;
}

} // namespace

std::string InputField::GetText() const { return Utf8(m_Text); }

// Compares after cleaning and cutting, so a new string that ends up as the same text raises
// nothing.
void InputField::SetText(const std::string& utf8) {
    const std::u32string before = m_Text;
    SetTextWithoutNotify(utf8);
    if (m_Text != before) m_OnValueChanged.Invoke(GetText());
}

void InputField::SetTextWithoutNotify(const std::string& utf8) {
    std::u32string text = text_editing::Clean(DecodeUtf8(utf8));
    if (m_CharacterLimit > 0) {
        std::size_t end = 0;
        // Steps by whole characters, not codepoints: with a limit of 2, a character of two
        // codepoints followed by a plain one keeps three codepoints.
        for (int i = 0; i < m_CharacterLimit && end < text.size(); ++i) end = text_editing::NextBoundary(text, end);
        text.resize(end);
    }
    m_Text = std::move(text);
    m_Caret = m_Text.size();
    m_Composition.clear();
    Refresh();
}

// Text already in the field is not cut; the limit acts on later sets and insertions.
void InputField::SetCharacterLimit(const int limit) { m_CharacterLimit = limit < 0 ? 0 : limit; }

void InputField::SetTextComponent(Text* text) { SetTextObject(text != nullptr ? &text->GetObject() : nullptr); }

void InputField::SetTextObject(Object* object) {
    m_TextObject = Ref<Object>(object);
    Refresh();
}

void InputField::SetPlaceholder(Object* placeholder) {
    m_Placeholder = Ref<Object>(placeholder);
    Refresh();
}

Text* InputField::TextComponent() const {
    const Object* object = m_TextObject.Get();
    return object != nullptr ? object->GetComponent<Text>() : nullptr;
}

bool InputField::IsFocused() const { return s_Focused.Get() == this; }

InputField* InputField::Focused() { return s_Focused.Get(); }

std::string InputField::Composition() const { return Utf8(m_Composition); }

// With text "ac", caret 1 and composition "b" this gives "abc", while m_Text stays "ac".
std::string InputField::ShownText() const {
    std::u32string shown = m_Text;
    shown.insert(m_Caret, m_Composition);
    return Utf8(shown);
}

void InputField::ActivateInputField() {
    if (IsFocused() || !IsInteractable()) return;
    // The other field must end first: once s_Focused points here, its DeactivateInputField would
    // return early, without clearing its composition or raising OnEndEdit.
    if (InputField* other = Focused()) other->DeactivateInputField();
    s_Focused = Ref<InputField>(this);
    m_Caret = m_Text.size();
    m_Blink = 0.0f;
    TextInput::SetReceiving(true);
    TextFieldRect rect;
    if (const RectTransform* const own = GetObject().GetComponent<RectTransform>()) {
        const UiRect screen = own->ScreenRect();
        rect = {screen.x, screen.y, screen.width, screen.height};
    }
    TextInput::Host().Start(rect);
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!IsFocused()) return;
    // Cleared before anything else, so that Refresh hides the caret and a nested call returns at
    // once. OnEndEdit comes last, which lets a listener focus a field again.
    s_Focused.Reset();
    // An unfinished composition is the input method's, never the field's.
    m_Composition.clear();
    TextInput::SetReceiving(false);
    TextInput::Host().Stop();
    Refresh();
    m_OnEndEdit.Invoke(GetText());
}

void InputField::OnPointerClick(const PointerEventData& /*event*/) { ActivateInputField(); }

void InputField::Start() { Refresh(); }

void InputField::Update() {
    if (!IsFocused()) return;
    // A field made non-interactable while being edited gives up the focus here.
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    if (Input::PointerPressed()) {
        const RectTransform* const own = GetObject().GetComponent<RectTransform>();
        if (own == nullptr || !own->ContainsScreenPoint(Input::PointerPosition())) {
            DeactivateInputField();
            return;
        }
    }
    for (const TextInputEvent& event : TextInput::TakeEvents()) {
        Apply(event);
        if (!IsFocused()) return; // Return ended the editing
    }
    m_Blink += Time::UnscaledDeltaTime();
    if (Image* const caret = m_CaretImage.Get()) {
        // Even periods show the caret and odd ones hide it: at 0.6 seconds the quotient is 1.13,
        // so it is hidden. Setting m_Blink to 0 therefore starts with a visible caret.
        const bool shown = static_cast<int>(m_Blink / kCaretBlinkSeconds) % 2 == 0;
        if (caret->GetObject().ActiveSelf() != shown) caret->GetObject().SetActive(shown);
    }
}

void InputField::Apply(const TextInputEvent& event) {
    using Kind = TextInputEvent::Kind;
    switch (event.kind) {
    case Kind::Commit:
    case Kind::Paste:
        m_Composition.clear();
        if (text_editing::Insert(m_Text, m_Caret, DecodeUtf8(event.text), static_cast<std::size_t>(m_CharacterLimit))) {
            Changed();
        } else {
            // Even when the text did not change, the composition was just cleared and has to leave
            // the label.
            Refresh();
        }
        return;
    case Kind::Compose:
        // Replaces the previous composition as a whole. The text is untouched, so the listeners
        // are not told and the limit is not applied yet.
        m_Composition = text_editing::Clean(DecodeUtf8(event.text));
        Refresh();
        return;
    case Kind::Edit:
        Edit(event.key);
        return;
    }
}

void InputField::Edit(const TextEditKey key) {
    // While an input method composes, its own keys edit the composition.
    if (!m_Composition.empty() && key != TextEditKey::Submit) return;
    switch (key) {
    case TextEditKey::Backspace:
        if (m_Caret == 0) return;
        {
            // Erases from the start of the character and puts the caret there: with the caret at 3
            // after a character begun at 1, two codepoints go and the caret becomes 1.
            const std::size_t from = text_editing::PreviousBoundary(m_Text, m_Caret);
            m_Text.erase(from, m_Caret - from);
            m_Caret = from;
        }
        Changed();
        return;
    case TextEditKey::Delete:
        if (m_Caret >= m_Text.size()) return;
        // The caret keeps its index, as the text after it closes up.
        m_Text.erase(m_Caret, text_editing::NextBoundary(m_Text, m_Caret) - m_Caret);
        Changed();
        return;
    case TextEditKey::Left: m_Caret = text_editing::PreviousBoundary(m_Text, m_Caret); break;
    case TextEditKey::Right: m_Caret = text_editing::NextBoundary(m_Text, m_Caret); break;
    case TextEditKey::Home: m_Caret = 0; break;
    case TextEditKey::End: m_Caret = m_Text.size(); break;
    case TextEditKey::Submit: DeactivateInputField(); return;
    }
    // Only caret moves get here; restarting the blink keeps the caret visible while it travels.
    m_Blink = 0.0f;
    Refresh();
}

// Refreshes before telling the listeners, so they find the label already up to date.
void InputField::Changed() {
    m_Blink = 0.0f;
    Refresh();
    m_OnValueChanged.Invoke(GetText());
}

// Touches the placeholder and the label only when they differ, but places the caret every time,
// since it can move while the text stays the same.
void InputField::Refresh() {
    const bool empty = m_Text.empty() && m_Composition.empty();
    if (Object* const placeholder = m_Placeholder.Get(); placeholder != nullptr && placeholder->ActiveSelf() != empty) {
        placeholder->SetActive(empty);
    }
    if (Text* const label = TextComponent()) {
        if (const std::string shown = ShownText(); label->GetText() != shown) label->SetText(shown);
    }
    PlaceCaret();
}

// Built on the first focus that finds a label, then kept and only hidden. The parts are children
// of the label's object, and the images ignore pointer hits so that they do not catch taps meant
// for the field.
void InputField::EnsureCaret() {
    Text* const label = TextComponent();
    if (label == nullptr || m_CaretImage) return;
    Object& parent = label->GetObject();
    const float height = static_cast<float>(label->FontSize()) * 1.1f;
    Image& caret = UiFactory::CreateImage("Caret", parent, nullptr, {4.0f, height});
    caret.SetColor(label->GetColor());
    caret.SetRaycastTarget(false);
    m_CaretImage = Ref<Image>(&caret);
    Image& line = UiFactory::CreateImage("Composition", parent, nullptr, {0.0f, 3.0f});
    line.SetColor(label->GetColor());
    line.SetRaycastTarget(false);
    m_CompositionLine = Ref<Image>(&line);
    // Measures the text before the caret in the label's font.
    Text& measure = UiFactory::CreateText("Measure", parent, "", label->FontSize(), {0.0f, 0.0f});
    // Stays inactive so it is never drawn; only its preferred width is read.
    measure.GetObject().SetActive(false);
    m_Measure = Ref<Text>(&measure);
}

void InputField::PlaceCaret() {
    const bool focused = IsFocused();
    if (!focused) {
        if (Image* const caret = m_CaretImage.Get()) caret->GetObject().SetActive(false);
        if (Image* const line = m_CompositionLine.Get()) line->GetObject().SetActive(false);
        return;
    }
    EnsureCaret();
    Text* const label = TextComponent();
    Text* const measure = m_Measure.Get();
    Image* const caret = m_CaretImage.Get();
    if (label == nullptr || measure == nullptr || caret == nullptr) return;
    // Copied at each placement, because the label's font, style or fitted size may have changed
    // since the last one.
    measure->SetFont(label->Font());
    measure->SetFontStyle(label->GetFontStyle());
    measure->SetFontSize(label->FontSizeUsed());
    const auto widthOf = [&](const std::u32string_view part) {
        measure->SetText(Utf8(part));
        return measure->PreferredWidth();
    };
    std::u32string shown = m_Text;
    shown.insert(m_Caret, m_Composition);
    const float before = widthOf(std::u32string_view(shown).substr(0, m_Caret));
    // The difference of two prefix widths: 150 up to the composition's end less 120 before it
    // gives 30.
    const float composed = m_Composition.empty() ? 0.0f : widthOf(shown.substr(0, m_Caret + m_Composition.size())) - before;
    const float whole = widthOf(shown);
    const float box = label->Rect().Rect().width;
    const int column = static_cast<int>(label->Alignment()) % 3; // left, centre, right
    // The text's left edge, measured from the middle of the label. For a box of 400 and a text of
    // 100 it is -200, -50 or 100; centred, with 60 before the caret, the caret stands at 10.
    const float start = column == 0 ? -box / 2 : column == 1 ? -whole / 2 : box / 2 - whole;
    const float caretX = start + before + composed;
    if (auto* rect = caret->GetObject().GetComponent<RectTransform>()) {
        rect->SetSizeDelta({4.0f, static_cast<float>(label->FontSizeUsed()) * 1.1f});
        // The added 2 is half the caret's width, which puts its left edge at the computed place.
        rect->SetAnchoredPosition({caretX + 2.0f, 0.0f});
    }
    caret->GetObject().SetActive(true);
    if (Image* const line = m_CompositionLine.Get()) {
        line->GetObject().SetActive(!m_Composition.empty());
        if (auto* rect = line->GetObject().GetComponent<RectTransform>()) {
            rect->SetSizeDelta({composed, 3.0f});
            // Centred under the composed part, a little over half the font size below the middle.
            rect->SetAnchoredPosition({start + before + composed / 2, -static_cast<float>(label->FontSizeUsed()) * 0.55f});
        }
    }
}

// Disabling ends the editing in the usual way, so OnEndEdit is still raised if the field was
// focused.
void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

// Repeats only the part of DeactivateInputField that releases the shared focus and the platform's
// input, leaving out Refresh and OnEndEdit. If the field lost the focus earlier, there is nothing
// to release.
void InputField::OnDestroy() {
    // Quietly: the listeners may be going with the same view.
    if (!IsFocused()) return;
    s_Focused.Reset();
    TextInput::SetReceiving(false);
    TextInput::Host().Stop();
}

} // namespace lumora
