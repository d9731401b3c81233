#pragma once

// A storage-phosphor plate as its scanner delivers it: linear in the dose.

#include <cstdint>

#include "header/interface/grey_interfaces.h"
#include "primitives/images/grey_image.h"

namespace odentra {

/// Plate pixels, with the table that converts them.
class CTImgQUIL : public CTImgNB<uint16_t> {
public:
    using CTImgNB::CTImgNB;

    /// Maps the pixels through the table into an image of the same size; false without a table.
    bool ApplyLut(CTImgNB<uint16_t>& destination) const;
    /// Replaces the table by one of zeros, with an entry per level.
    virtual bool CreateLut();

    const CTVector<uint16_t>& PlateLut() const { return plateLut_; }

protected:
    CTVector<uint16_t> plateLut_;
};

/// Converts a plate to logarithmic levels. It is never shown itself, so it offers none of the
/// interface's operations.
class CusQuil final : public CTImgQUIL, public CImgQUIL {
public:
    CusQuil(int rows, int columns);
    /// Takes the pixels of `source` over.
    explicit CusQuil(SImage& source);

    bool CreateLut() override;
};

}  // namespace odentra
