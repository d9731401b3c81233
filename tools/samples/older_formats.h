#pragma once

// The samples that are not native files.

#include "header/metadata/date_time.h"
#include "platform/file.h"
#include "scenes.h"

namespace odentra::samples {

/// A version-5 sensor TIFF of an 8-bit grey picture.
bool WriteLegacySensorImage(const Picture& picture, const Path& path);

/// A full-mouth series whose six frames, in two rows, all show `member`. `thumbnail` is that image
/// at 8 bits; the series' icon is made of it.
bool WriteFullMouthSeries(const Picture& thumbnail, std::string_view member,
                          const CInfosDateTime& date, const Path& path);

}  // namespace odentra::samples
