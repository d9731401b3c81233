#pragma once

#include <array>
#include <cstdint>

#include "viewer/image/image_property.h"

namespace odentra {

/// What the menus and the toolbar offer.
enum class Command : int32_t {
    Comments = 164,
    Flip = 32893,
    Rotate = 32894,
    Mirror = 32895,
    Annotations = 32896,
    Filter = 32897,
    Open = 57601,
    PrintSetup = 57606,
    Print = 57607,
    About = 57664,
    Exit = 57665,
    Toolbar = 59392,
    StatusBar = 59393,
};

/// A command of the Tools menu sets one property to one number.
struct ToolsCommand {
    Command id;
    PropertyId property;
    int32_t number;
    bool hasCheckMark = false;
};

inline constexpr std::array kToolsCommands{
    ToolsCommand{Command::Flip, PropertyId::Flip, 180},
    ToolsCommand{Command::Rotate, PropertyId::Rotate, 90},
    ToolsCommand{Command::Mirror, PropertyId::Mirrored, kToggle},
    ToolsCommand{Command::Annotations, PropertyId::AnnotationsShown, kToggle, true},
    ToolsCommand{Command::Filter, PropertyId::FilterOn, kToggle, true},
};

struct CommandState {
    bool enabled = false;
    bool checked = false;

    bool operator==(const CommandState&) const = default;
};

}  // namespace odentra
