#pragma once

#include <cstdint>
#include <vector>

/// The synthetic pictures. Each carries a letter L, so that a wrong mirror or turn shows at once.
namespace odentra::samples {

/// Rows top-down, samples interleaved. Radiographs have 12 bits and show dense matter bright.
struct Picture {
    int width = 0;
    int height = 0;
    int samples = 1;
    int bits = 12;
    double pixelSize = 0;  ///< in millimetres
    std::vector<uint16_t> values;
};

/// Lower left back teeth: 1200 x 1600 pixels, 30 x 40 mm.
Picture PaintPeriapical();
/// Both jaws: 2600 x 1300 pixels, 260 x 130 mm.
Picture PaintPanoramic();
/// A head facing right: 2048 x 2560 pixels, about 205 x 256 mm.
Picture PaintCephalometric();
/// The front teeth in colour: 1024 x 768 pixels, about 51 x 38 mm.
Picture PaintPhotograph();

}  // namespace odentra::samples
