/*
 * Keeps a panoramic image's value pairs and program text, and tells the listeners when a different
 * processing mode is requested.
 */
#include "header/metadata/panoramic.h"

#include "header/metadata/text_buffer.h"
#include "platform/numbers.h"

namespace odentra {

bool CInfosPano::SetValuePairs(std::span<const SPanoPair> pairs) {
    if (pairs.empty()) return false;
    valuePairs = std::vector(pairs.begin(), pairs.begin() + Saturate<uint16_t>(pairs.size()));
    return true;
}

std::string CInfosPano::GetText() const { return 'P' + std::to_string(programNumber); }

bool CInfosPano::GetTextBuffer(std::span<char> buffer) const {
    return CopyToTextBuffer(GetText(), buffer);
}

bool CInfosPanoProcess::ChangeProcessingMode(int mode) {
    if (mode != processingMode) {
        changed = true;
        processingMode = modeEnabled ? mode : 0;
        // The mode is stored first, because listeners receive the state itself and would otherwise
        // read the former mode.
        NotifyListeners(0);
    }
    return changed;
}

}  // namespace odentra
