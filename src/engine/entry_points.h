#pragma once

// All that the viewer calls of the engine, but for MOX_DisplayAnnotations, which lives with the
// annotations. Every call is synchronous and belongs on one thread.

#include <cstdint>
#include <memory>

#include "platform/device_context.h"
#include "platform/file.h"
#include "primitives/dib.h"
#include "records/image_record.h"

namespace odentra {

class MessageTarget;

/// Records are made and freed in arrays. A record never moves, since its processor refers to it.
using ImageRecords = std::unique_ptr<SMOXImage[]>;

/// The engine's own codes. Any other value is passed on from the file's reader.
enum class OpenStatus : int32_t {
    Ok = 0,
    NotAnImage = 1,
    ReadersNotBound = 2,
    /// Also for a depth that has no pixel buffer.
    OutOfMemory = 8,
};

struct OpenedImages {
    OpenStatus status = OpenStatus::Ok;
    /// 0 after a failure, except for a ".dcm" file, which counts 1 and yet has no records.
    int count = 0;
    ImageRecords records;
};

/// Binds the device drivers and the file readers. Non-zero when the target for the drivers'
/// messages could be made, which takes a parent; files open either way.
int MOX_InitDriversAndReaders(MessageTarget* parent, int32_t marker);

void MOX_FreeSMOXImage(ImageRecords& records, int count);

/// One record for an image. A group gives its icon, or in `InformationOnly` mode a record for each
/// of its images.
OpenedImages MOX_OpenImage(const Path& path, ImageState mode);

/// Runs the enhancement chain of the first record, as far as its settings have changed, and gives
/// the picture with its palette; null when there is none. `freeAfter` frees the records on success.
UniqueDib MOX_ConvertToHGlobal(ImageRecords& records, bool freeAfter = false);

/// Rewrites the palette from brightness, contrast, gamma, negative and colour map. False, with
/// nothing written, unless the record is an X-ray image and the DIB has 8 bits.
bool MOX_UpdateHGLOBALPalette(SMOXImage& record, Dib* dib);

/// Opens, converts and frees.
UniqueDib MOX_ExtractHGLOBALFromFile(const Path& path, ImageState mode);

/// Draws the badge of the filter in force, or `bitmap` in its place, over the image shown in
/// `display`. `position` is in image pixels, from the far edge when negative. False when nothing
/// is drawn.
bool MOX_DisplayLogo(const SMOXImage& record, DeviceContext& dc, const Rect& display,
                     Point position, bool suppress = false, const BitmapView* bitmap = nullptr);

/// Exchanges left and right in pixels, corners and annotations, and toggles `mirrored`.
bool MOX_MirrorImage(SMOXImage& record);

/// Turns pixels, corners, annotations and pixel sizes clockwise by 90, 180 or 270 degrees.
bool MOX_RotateImage(SMOXImage& record, int degrees);

}  // namespace odentra
