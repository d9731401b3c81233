/*
 * Keeps one size for the whole process, which the setter replaces.
 */
#include "platform/screen.h"

namespace odentra {
namespace {

Size primaryScreen{1024, 768};

}  // namespace

Size PrimaryScreenSize() { return primaryScreen; }

void SetPrimaryScreenSize(Size size) { primaryScreen = size; }

}  // namespace odentra
