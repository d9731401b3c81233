#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "header/metadata/observable.h"
#include "records/image_record.h"

namespace odentra {

/// The program that a panoramic unit ran, and the value pairs it recorded.
struct CInfosPano {
    uint16_t programNumber = 0;
    std::vector<SPanoPair> valuePairs;

    void Reset() { *this = {}; }

    /// Copies the pairs, at most 65,535. Without any, keeps the present ones and returns false.
    bool SetValuePairs(std::span<const SPanoPair> pairs);
    const std::vector<SPanoPair>& GetValuePairs() const { return valuePairs; }

    /// "P" and the program number.
    std::string GetText() const;
    /// Writes that text, cut to fit and terminated; false without a buffer.
    bool GetTextBuffer(std::span<char> buffer) const;
};

/// How a panoramic image is processed. Its grey LUT listens to it.
class CInfosPanoProcess : public Observable<CInfosPanoProcess> {
public:
    bool changed = true;
    int processingMode = 1;  ///< 0 is unprocessed.
    bool modeEnabled = true;

    /// Keeps the listeners.
    void Reset() { *this = CInfosPanoProcess(); }

    /// Sets the mode and tells nobody.
    void SetProcessingMode(int mode) { processingMode = mode; }
    /// Takes a mode that differs (0 while modes are not enabled) and tells the listeners.
    /// Returns `changed`.
    bool ChangeProcessingMode(int mode);
};

}  // namespace odentra
