#pragma once
// Text entry: what the platform's keyboard or input method typed, fed by the
// backends (SDL text and editing events, the scenario runner, tests) and
// taken by the focused text field once per frame; and the platform side of
// typing (TextInputHost): showing the on-screen keyboard beside a field's
// rectangle, hiding it, reading the clipboard. An Android host's keyboard
// shows over the rectangle it is given.
#include <memory>
#include <string>
#include <vector>

namespace lumora {

enum class TextEditKey { Backspace, Delete, Left, Right, Home, End, Submit };

struct TextInputEvent {
    enum class Kind {
        Commit,  // text: UTF-8 typed (or picked from an input method)
        Compose, // text: the input method's composition so far (empty: composition over); cursor in characters
        Edit,    // key
        Paste,   // text: the clipboard's text
    };
    Kind kind = Kind::Commit;
    std::string text;
    int cursor = 0;
    TextEditKey key = TextEditKey::Backspace;
};

// A field's rectangle in screen pixels, origin at the bottom-left.
struct TextFieldRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// The platform's keyboard and clipboard.
class TextInputHost {
public:
    virtual ~TextInputHost() = default;
    // Typing starts for a field at this rectangle (screen pixels, bottom-left origin).
    virtual void Start(const TextFieldRect& fieldRect) = 0;
    virtual void Stop() = 0;
    [[nodiscard]] virtual std::string ClipboardText() = 0;
};

// A host that only notes what it was asked (headless runs, tests); its
// clipboard holds what SetClipboard put there.
class RecordingTextInputHost final : public TextInputHost {
public:
    void Start(const TextFieldRect& fieldRect) override {
        active = true;
        lastRect = fieldRect;
        ++starts;
    }
    void Stop() override { active = false; }
    [[nodiscard]] std::string ClipboardText() override { return clipboard; }

    bool active = false;
    TextFieldRect lastRect{};
    int starts = 0;
    std::string clipboard;
};

class TextInput {
public:
    static void FeedText(std::string utf8);
    static void FeedComposition(std::string utf8, int cursor);
    static void FeedEdit(TextEditKey key);
    // Reads the host's clipboard now.
    static void FeedPaste();

    // Typing is taken only while a field has the focus: without one the
    // feeds are dropped (desktop keyboards send text for every key).
    static void SetReceiving(bool receiving);
    [[nodiscard]] static bool Receiving();

    // The events since the last call, in order.
    [[nodiscard]] static std::vector<TextInputEvent> TakeEvents();
    // Drops pending events (a field lost focus; tests).
    static void Clear();

    // nullptr restores a recording host.
    static void SetHost(std::shared_ptr<TextInputHost> host);
    [[nodiscard]] static TextInputHost& Host();
};

} // namespace lumora
