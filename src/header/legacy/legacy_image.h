#pragma once

// Reads the record, pixels and annotations of a version-5 file, whatever its container.

#include "header/legacy/legacy_names.h"
#include "header/legacy/legacy_record.h"
#include "header/legacy/legacy_status.h"
#include "platform/geometry.h"
#include "primitives/dib.h"

namespace odentra {

struct LegacyImageInfo {
    LegacyError error = LegacyError::None;
    /// The size at which the pixels are delivered: twice the stored one for the first sensors.
    Size size;
    int bitsPerPixel = 0;
    LegacyKind kind = LegacyKind::None;
    bool isThumbnail = false;
    bool hasPixelSize = false;
};

/// Describes a TIFF's full image or, in a series, its `page`. With `thumbnail` it describes the
/// thumbnail if there is one, and the full image if not.
LegacyImageInfo ReadLegacyImageInfo(const Path& path, int page, bool thumbnail);

/// The kind of a legacy name. With `useTiff`, a TIFF of any other name has the kind of its depth.
LegacyKind GetLegacyFileKind(const Path& path, bool useTiff);

/// What to read of a file.
struct LegacyRequest {
    bool preview = false;
    /// The pixels and, with them, the annotations.
    bool pixels = true;
};

/// A picture and its record. After a failure only `error` means something.
template <typename Record>
struct LegacyImage {
    LegacyError error = LegacyError::None;
    Record record;
    Size storedSize;
    int bitsPerPixel = 0;
    bool compressed = false;
    /// The stored pixels do not have the record's checksum.
    bool changed = false;
    UniqueDib dib;
    Bytes annotations;
    /// The size of the picture on which the annotations were drawn.
    Size annotatedSize;
};

using LegacyGreyImage = LegacyImage<SLegacyImageRecord>;
using LegacyColorImage = LegacyImage<SLegacyColorRecord>;

/// A grey TIFF or JPEG, or the thumbnail of a series.
LegacyGreyImage ReadLegacyTiffImage(const Path& path, LegacyRequest request);

/// One image of a series.
LegacyGreyImage ReadLegacySeriesPage(const Path& path, int page, bool pixels);

/// A colour TIFF or JPEG, or an RGB565 camera file.
LegacyColorImage ReadLegacyColorImage(const Path& path, LegacyRequest request);

/// Size and record for a list of files. These ask less of a file than the readers above: any depth
/// will do, and a JPEG comment of any length.
LegacyGreyImage ReadBasicGreyInformation(const Path& path, bool thumbnail);
LegacyColorImage ReadBasicColorInformation(const Path& path);

}  // namespace odentra
