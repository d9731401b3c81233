#pragma once

#include "primitives/dib.h"

namespace odentra {

/// The marks that tell a filtered picture from a plain one, by resource number.
enum class Badge { Filter1 = 28000, Filter2 = 28001, Filter = 28002, Filter3 = 28003 };

/// "Fi" and the badge's digit, white on black and 47 pixels high.
UniqueDib DrawBadge(Badge badge);

}  // namespace odentra
