/*
 * Collects typed text, compositions, edit keys and pastes in one process-wide queue, kept in
 * feeding order until TakeEvents empties it. The feeds append only while receiving is on, so
 * SetReceiving(true) has to come first. Nothing here locks, so feeding and taking belong on one
 * thread.
 */
#include "engine/input/TextInput.h"

#include <utility>

namespace lumora {
namespace {

std::vector<TextInputEvent>& Pending() {
    static std::vector<TextInputEvent> pending;
    return pending;
}

std::shared_ptr<TextInputHost>& HostSlot() {
    static std::shared_ptr<TextInputHost> host = std::make_shared<RecordingTextInputHost>();
    return host;
}

bool& ReceivingSlot() {
    static bool receiving = false;
    return receiving;
}

} // namespace

void TextInput::SetReceiving(const bool receiving) {
    ReceivingSlot() = receiving;
    // Unread events are dropped here, so they cannot reach the next field to receive.
    if (!receiving) Pending().clear();
}

bool TextInput::Receiving() { return ReceivingSlot(); }

void TextInput::FeedText(std::string utf8) {
    if (!Receiving()) return;
    Pending().push_back({TextInputEvent::Kind::Commit, std::move(utf8), 0, TextEditKey::Backspace});
}

void TextInput::FeedComposition(std::string utf8, const int cursor) {
    if (!Receiving()) return;
    Pending().push_back({TextInputEvent::Kind::Compose, std::move(utf8), cursor, TextEditKey::Backspace});
}

void TextInput::FeedEdit(const TextEditKey key) {
    if (Receiving()) Pending().push_back({TextInputEvent::Kind::Edit, {}, 0, key});
}

void TextInput::FeedPaste() {
    // Checked first, so the clipboard is not read while receiving is off.
    if (!Receiving()) return;
    Pending().push_back({TextInputEvent::Kind::Paste, Host().ClipboardText(), 0, TextEditKey::Backspace});
}

// The swap leaves an empty queue: a second call straight after returns no events.
std::vector<TextInputEvent> TextInput::TakeEvents() { return std::exchange(Pending(), {}); }

void TextInput::Clear() { Pending().clear(); }

void TextInput::SetHost(std::shared_ptr<TextInputHost> host) {
    // The slot is never left null, which Host() relies on when it dereferences it. Replacing the
    // host releases this slot's share of the old one, so don't keep references from Host() across
    // this call.
    HostSlot() = host ? std::move(host) : std::make_shared<RecordingTextInputHost>();
}

TextInputHost& TextInput::Host() { return *HostSlot(); }

} // namespace lumora
