#pragma once

#include <Qt>
#include <QString>

#include <cstdint>
#include <optional>

namespace zupel {

// The one character code a key press hands to the game, or none. Keys held
// with Alt or the Super key type nothing; with Ctrl only control codes come.
std::optional<std::int16_t> gameKeyCode(const QString& text, Qt::KeyboardModifiers modifiers);

} // namespace zupel
