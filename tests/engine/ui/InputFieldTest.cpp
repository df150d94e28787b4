/*
 * Drives a text field the way a player does: a tap gives it the focus, then text, editing keys,
 * compositions and pastes are fed to the shared text input and reach the field on the next frame.
 * A recording host stands in for the platform's keyboard and clipboard, so tests can see when the
 * keyboard is asked for and where. The fixture also collects the field's change and end-of-edit
 * notifications in order. The text input is shared by the whole process, so each test detaches its
 * host when it ends.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Utf8.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEditing.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace lumora {
namespace {

class Fields : public test::UiScene {
protected:
    // The host is installed before the field exists. The frame at the end puts the field in place,
    // so that a test's first tap can find it.
    Fields() : m_Host(std::make_shared<RecordingTextInputHost>()) {
        TextInput::SetHost(m_Host);
        Image& back = Picture("field", {600, 120});
        m_Field = &back.GetObject().AddComponent<InputField>();
        Text& label = Element("Text", {560, 100}, {}, &back.GetObject()).GetObject().AddComponent<Text>();
        label.SetAlignment(TextAnchor::MiddleLeft);
        Object& hint = Element("Placeholder", {560, 100}, {}, &back.GetObject()).GetObject();
        hint.AddComponent<Text>().SetText("Your PIX key");
        m_Field->SetTextComponent(&label);
        m_Field->SetPlaceholder(&hint);
        m_Field->OnValueChanged().Subscribe([this](const std::string& text) { m_Changes.push_back(text); });
        m_Field->OnEndEdit().Subscribe([this](const std::string& text) { m_Ends.push_back(text); });
        m_Scene.Frame(1.0f / 60.0f);
    }
    ~Fields() override {
        // The field ends its edit as the scene goes: clear it while the lists it reports into still exist.
        m_Scene.Clear();
        // Host and receiving flag outlive the scene; left set, they would leak into the next test.
        TextInput::SetHost(nullptr);
        TextInput::SetReceiving(false);
    }
    void Focus() { Tap(kInside); }
    void Step() { m_Scene.Frame(1.0f / 60.0f); }
    // Fed text only waits in the text input; the frame that follows lets the field take it.
    // Feeding without a step would leave the field unchanged.
    void Type(const std::string& text) {
        TextInput::FeedText(text);
        Step();
    }
    void Key(const TextEditKey key) {
        TextInput::FeedEdit(key);
        Step();
    }
    [[nodiscard]] std::string Shown() const { return m_Field->TextComponent()->GetText(); }
    [[nodiscard]] bool HintShown() const { return m_Field->Placeholder()->ActiveSelf(); }

    // The field is 600 x 120 around this point, so it covers x 240 to 840 and y 900 to 1020; the
    // other point lies well below it.
    static constexpr Vec2 kInside{540.0f, 960.0f};
    static constexpr Vec2 kOutside{540.0f, 400.0f};
    std::shared_ptr<RecordingTextInputHost> m_Host;
    InputField* m_Field = nullptr;
    std::vector<std::string> m_Changes;
    std::vector<std::string> m_Ends;
};

TEST_F(Fields, ATapFocusesTheFieldAndAsksForTheKeyboardAtItsRectangle) {
    EXPECT_TRUE(HintShown());
    Focus();
    EXPECT_TRUE(m_Field->IsFocused());
    EXPECT_TRUE(m_Host->active);
    EXPECT_FLOAT_EQ(m_Host->lastRect.width, 600.0f);
    EXPECT_FLOAT_EQ(m_Host->lastRect.height, 120.0f);
    // The keyboard is told the rectangle in screen coordinates by its lower corner: 540 - 300 =
    // 240 and 960 - 60 = 900.
    EXPECT_FLOAT_EQ(m_Host->lastRect.x, 240.0f);
    EXPECT_FLOAT_EQ(m_Host->lastRect.y, 900.0f);
}

TEST_F(Fields, TypedTextEntersAtTheCaretAndHidesThePlaceholder) {
    Focus();
    Type("123.456");
    Key(TextEditKey::Home);
    Type("0");
    EXPECT_EQ(m_Field->GetText(), "0123.456");
    EXPECT_EQ(Shown(), "0123.456");
    EXPECT_FALSE(HintShown());
    // One notification for each fed piece of text, not for each character, and none for moving the
    // caret.
    EXPECT_EQ(m_Changes, (std::vector<std::string>{"123.456", "0123.456"}));
}

// Text that comes while nothing has the focus is thrown away, not kept for the field that is
// focused next.
TEST_F(Fields, WithoutTheFocusTypingIsDropped) {
    Type("lost");
    Focus();
    Step();
    EXPECT_EQ(m_Field->GetText(), "");
}

// One key press removes one character as the reader sees it, however many code points it has.
// Working by bytes or code points would leave half a letter or a broken emoji.
TEST_F(Fields, BackspaceAndDeleteRemoveWholeCharacters) {
    struct Case {
        const char* what;
        std::string typed;
        std::string afterBackspace;
    };
    const std::vector<Case> cases{
        {"plain", "ab", "a"},
        {"Thai base with its vowel and tone", "\xE0\xB8\x81\xE0\xB8\xB5\xE0\xB9\x88", ""},
        {"Vietnamese with a combining mark", "Vie\xCC\x82", "Vi"},
        {"Cyrillic", "\xD0\xB4\xD0\xB0", "\xD0\xB4"},
        {"joined emoji", "x\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB", "x"},
    };
    for (const Case& c : cases) {
        // The field still has the focus from the case before; clearing it quietly gives each case
        // an empty start.
        m_Field->SetTextWithoutNotify("");
        Focus();
        Type(c.typed);
        Key(TextEditKey::Backspace);
        EXPECT_EQ(m_Field->GetText(), c.afterBackspace) << c.what;
    }
    m_Field->SetTextWithoutNotify("Vie\xCC\x82t");
    Focus();
    Key(TextEditKey::Home);
    // Two steps right from the start put the caret between "i" and "e"; Delete then takes the "e"
    // together with its mark and leaves the "t".
    Key(TextEditKey::Right);
    Key(TextEditKey::Right);
    Key(TextEditKey::Delete);
    EXPECT_EQ(m_Field->GetText(), "Vit");
}

TEST_F(Fields, ACompositionShowsAtTheCaretUntilCommittedAndIsNeverTheFieldsText) {
    Focus();
    Type("ab");
    // The caret now stands between "a" and "b", so text put at the end by mistake would show.
    Key(TextEditKey::Left);
    TextInput::FeedComposition("\xE3\x81\x8B", 1);
    Step();
    EXPECT_EQ(Shown(), "a\xE3\x81\x8B" "b");
    EXPECT_EQ(m_Field->GetText(), "ab");
    Key(TextEditKey::Backspace); // the input method's own key while composing
    EXPECT_EQ(m_Field->GetText(), "ab");
    // Committed text takes the place of the composition instead of being added after it.
    Type("\xE6\xBC\xA2");
    EXPECT_EQ(m_Field->GetText(), "a\xE6\xBC\xA2" "b");
    EXPECT_EQ(m_Field->Composition(), "");

    TextInput::FeedComposition("zz", 2);
    Step();
    Tap(kOutside);
    EXPECT_EQ(Shown(), "a\xE6\xBC\xA2" "b") << "an unfinished composition goes with the focus";
}

TEST_F(Fields, PasteDropsLineBreaksAndTheLimitCountsWholeCharacters) {
    m_Field->SetCharacterLimit(5);
    // The line break and the tab are both dropped, giving 12345678, and the limit then cuts that
    // to 12345. A tab that was kept would have used up the fifth place.
    m_Host->clipboard = "12\n34\t5678";
    Focus();
    TextInput::FeedPaste();
    Step();
    EXPECT_EQ(m_Field->GetText(), "12345");
    Type("9");
    EXPECT_EQ(m_Field->GetText(), "12345");
    m_Field->SetText("");
    // Seven code points but six characters, since the second is a vowel mark on the first. The
    // limit of five must keep six code points; counting code points would stop one character too
    // soon.
    Type("\xE0\xB8\x81\xE0\xB8\xB5\xE0\xB8\x82\xE0\xB8\x84\xE0\xB8\x87\xE0\xB8\x88\xE0\xB8\x89");
    EXPECT_EQ(text_editing::CharacterCount(DecodeUtf8(m_Field->GetText())), 5u);
}

TEST_F(Fields, APressOutsideOrReturnEndsTheEditingAndHidesTheKeyboard) {
    Focus();
    Type("abc");
    Tap(kOutside);
    EXPECT_FALSE(m_Field->IsFocused());
    EXPECT_FALSE(m_Host->active);
    Focus();
    Key(TextEditKey::Submit);
    EXPECT_FALSE(m_Field->IsFocused());
    // Both ways out report the text once each, even though the second edit changed nothing.
    EXPECT_EQ(m_Ends, (std::vector<std::string>{"abc", "abc"}));
}

TEST_F(Fields, TheCaretFollowsTheTextAndBlinks) {
    Focus();
    // Looked up after the focus is taken; its place in the empty field is the base for the
    // comparison below.
    Object* caret = m_Field->TextComponent()->GetObject().FindDescendant("Caret");
    ASSERT_NE(caret, nullptr);
    const float empty = caret->GetComponent<RectTransform>()->AnchoredPosition().x;
    Type("wide text");
    EXPECT_GT(caret->GetComponent<RectTransform>()->AnchoredPosition().x, empty);
    int shown = 0;
    // 120 frames are two seconds. The wide bounds ask only that the caret is neither always on nor
    // always off, and leave the exact rhythm free.
    for (int i = 0; i < 120; ++i) {
        Step();
        shown += caret->ActiveSelf() ? 1 : 0;
    }
    EXPECT_GT(shown, 30);
    EXPECT_LT(shown, 90);
}

// The keyboard must stay away too: a disabled field that refused the focus but still asked for it
// would cover the screen for nothing.
TEST_F(Fields, ANonInteractableFieldTakesNoFocus) {
    m_Field->SetInteractable(false);
    Focus();
    EXPECT_FALSE(m_Field->IsFocused());
    EXPECT_FALSE(m_Host->active);
}

} // namespace
} // namespace lumora
