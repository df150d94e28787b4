#pragma once
// Keys the game reads. "Back" on a phone arrives as Escape, as on desktop.
namespace lumora {

enum class KeyCode {
    None,
    Escape,
    Return,
    Space,
    Backspace,
    Tab,
    Left,
    Right,
    Up,
    Down,
    F1,
    F2,
    F12,
};

} // namespace lumora
