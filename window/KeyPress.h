#pragma once

#include <Qt>
#include <QString>

#include <cstdint>
#include <optional>

namespace zupel {

// How a system reports AltGr, the key that types a layout's third
// character on a key (€, @, \ ...).
enum class AltGrReport {
    // As a modifier of its own: X11 and Wayland keyboards (xkb).
    OwnModifier,
    // As Ctrl+Alt: Windows, which hands a character for Ctrl+Alt only
    // where the layout puts one under AltGr.
    CtrlAlt,
};

// This system's way; CMake picks the file that says it.
extern const AltGrReport kSystemAltGr;

// The one character code a key press hands to the game, or none. Keys held
// with Alt or the Super key type nothing; with Ctrl only control codes come.
// What AltGr types counts as an ordinary character.
std::optional<std::int16_t> gameKeyCode(const QString& text, Qt::KeyboardModifiers modifiers,
                                        AltGrReport altGr = kSystemAltGr);

} // namespace zupel
