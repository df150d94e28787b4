#pragma once
// A one-line text field: a tap gives it the focus and asks the platform for
// its keyboard beside the field's rectangle; typed and pasted text enters at
// the caret (line breaks and control characters dropped, up to a limit in
// whole characters); an input method's composition shows at the caret until
// it is committed; backspace and delete remove whole characters; the
// placeholder shows while the field is empty. A press outside the field,
// Return, or the field going away ends the editing.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/TextInput.h"
#include "engine/ui/Selectable.h"

namespace lumora {

class Image;
class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    static constexpr float kCaretBlinkSeconds = 0.53f;

    [[nodiscard]] std::string GetText() const;
    // Replaces the text (caret at its end); raises OnValueChanged when it changed.
    void SetText(const std::string& utf8);
    void SetTextWithoutNotify(const std::string& utf8);
    // Whole characters the field takes; 0: no limit.
    [[nodiscard]] int CharacterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int limit);

    void SetTextComponent(Text* text);
    // The label's object; its Text is looked up when used (a template
    // makes a parent's components before its children's).
    void SetTextObject(Object* object);
    void SetPlaceholder(Object* placeholder);
    [[nodiscard]] Text* TextComponent() const;
    [[nodiscard]] Object* Placeholder() const { return m_Placeholder.Get(); }

    // Every change of the text, typed or set.
    [[nodiscard]] Event<const std::string&>& OnValueChanged() { return m_OnValueChanged; }
    // The editing ended (focus lost or Return) with this text.
    [[nodiscard]] Event<const std::string&>& OnEndEdit() { return m_OnEndEdit; }

    void ActivateInputField();
    void DeactivateInputField();
    [[nodiscard]] bool IsFocused() const;
    [[nodiscard]] static InputField* Focused();
    // The caret, in codepoints from the start of the text.
    [[nodiscard]] std::size_t CaretPosition() const { return m_Caret; }
    [[nodiscard]] std::string Composition() const;
    // What the label shows: the text with the composition at the caret.
    [[nodiscard]] std::string ShownText() const;

    void OnPointerClick(const PointerEventData& event) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    [[nodiscard]] bool WantsUpdate() const override { return true; }

private:
    void Apply(const TextInputEvent& event);
    void Edit(TextEditKey key);
    void Changed();
    void Refresh();
    void PlaceCaret();
    void EnsureCaret();

    std::u32string m_Text;
    std::u32string m_Composition;
    std::size_t m_Caret = 0;
    int m_CharacterLimit = 0;
    float m_Blink = 0.0f;
    Ref<Object> m_TextObject;
    Ref<Object> m_Placeholder;
    Ref<Image> m_CaretImage;
    Ref<Image> m_CompositionLine;
    Ref<Text> m_Measure;
    Event<const std::string&> m_OnValueChanged;
    Event<const std::string&> m_OnEndEdit;
    inline static Ref<InputField> s_Focused;
};

} // namespace lumora
