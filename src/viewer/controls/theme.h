#pragma once

// The viewer is dark, so that nothing beside a radiograph dazzles the eye that reads it.

#include <QColor>

namespace odentra {

inline constexpr QColor kFaceColour{0x2B, 0x30, 0x36};
inline constexpr QColor kHoverColour{0x40, 0x48, 0x51};
inline constexpr QColor kPushedColour{0x1B, 0x55, 0x70};
inline constexpr QColor kEdgeColour{0x4B, 0x54, 0x5E};
inline constexpr QColor kAccentColour{0x4C, 0xC2, 0xE8};

/// Gives the application its style, its palette and its icon.
void ApplyTheme();

}  // namespace odentra
