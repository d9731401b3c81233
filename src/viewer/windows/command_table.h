/*
 * Describes each command in one row: its menu, its texts, its toolbar button, its shortcut and two
 * flags. Rows of the same menu stand together and repeat its title, while the toolbar has an order
 * of its own and refers to the rows by their command.
 */
#pragma once

#include <array>

#include "viewer/document/commands.h"

namespace odentra {

/// How a command appears to the user.
struct CommandEntry {
    Command id;
    const char* menu;
    // The ampersand marks the access key, which is unique within a menu: Print Setup uses R
    // because Print has P.
    const char* text;
    const char* prompt;
    /// The name of its toolbar button, if it has one.
    const char* button = nullptr;
    // Empty, not null, when there is no shortcut. Rows are filled by position, so one that sets a
    // later flag has to write out the defaults before it.
    const char* shortcut = "";
    bool checkable = false;
    bool startsGroup = false;
};

/// In the order of the menus.
inline constexpr std::array kCommandEntries{
    CommandEntry{Command::Open, "&File", "&Open...", "Open an image", "Open", "Ctrl+O"},
    CommandEntry{Command::Print, "&File", "&Print...", "Print the image", "Print", "Ctrl+P", false,
                 true},
    CommandEntry{Command::PrintSetup, "&File", "P&rint Setup...", "Choose paper and margins"},
    CommandEntry{Command::Exit, "&File", "E&xit", "Close the viewer", "Exit", "", false, true},
    CommandEntry{Command::Toolbar, "&View", "&Toolbar", "Show or hide the toolbar", nullptr, "",
                 true},
    CommandEntry{Command::StatusBar, "&View", "&Status Bar", "Show or hide the status bar", nullptr,
                 "", true},
    CommandEntry{Command::Comments, "&View", "&Comments", "Show or hide the image's comments",
                 nullptr, "", true},
    CommandEntry{Command::Flip, "&Tools", "&Flip", "Turn the image upside down", "Flip"},
    CommandEntry{Command::Rotate, "&Tools", "&Rotate", "Turn the image clockwise", "Rotate"},
    CommandEntry{Command::Mirror, "&Tools", "&Mirror", "Exchange left and right", "Mirror"},
    CommandEntry{Command::Annotations, "&Tools", "&Annotations",
                 "Show or hide annotations and measurements", "Annotations", "", true},
    CommandEntry{Command::Filter, "&Tools", "F&ilter", "Switch the enhancement filter on or off",
                 "Filter", "", true},
    CommandEntry{Command::About, "&Help", "&About Odentra Viewer...", "Show the program's version"},
};

// A command listed here has a button name in its row above. Exit stands last, unlike in the File
// menu's place in the table.
inline constexpr std::array kToolbarCommands{
    Command::Open,   Command::Print,       Command::Flip,   Command::Rotate,
    Command::Mirror, Command::Annotations, Command::Filter, Command::Exit,
};

}  // namespace odentra
