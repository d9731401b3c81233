/*
 * Gives out the text of `ODENTRA_VERSION`, a macro needed at compile time.
 */
#include "platform/version.h"

namespace odentra {

std::string_view ProgramVersion() { return ODENTRA_VERSION; }

}  // namespace odentra
