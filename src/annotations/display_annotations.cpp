/*
 * Draws a record's annotations through a store and an overlay that live for one call. The store
 * must be filled before the overlay is prepared, because its width and height become the image
 * size that positions are scaled from.
 */
#include "annotations/display_annotations.h"

#include <new>

#include "annotations/overlay/draw_overlay.h"
#include "records/image_record.h"

namespace odentra {
namespace {

// Only radiographs are calibrated.
PixelSize CalibrationOf(const SMOXImage& record) {
    if (!IsXRay(record.imageType)) return {};
    return {record.measurePixelSizeX, record.measurePixelSizeY, record.pixelSizesExchanged};
}

}  // namespace

bool MOX_DisplayAnnotations(const SMOXImage& record, DeviceContext& dc, Rect rect) try {
    if (rect.IsEmpty() || rect.right <= 0 || rect.bottom <= 0) return false;
    CDrawingStore store;
    store.SetDrawings(record.annotations);
    CDrawOverlay overlay;
    overlay.Prepare(store, {.imageSize = {store.width, store.height},
                            .pixelSize = CalibrationOf(record),
                            .displayRect = rect,
                            .dc = &dc});
    overlay.DrawAll(store.Records(), &dc);
    return true;
} catch (const std::bad_alloc&) {
    // Memory can run out halfway, so false does not mean that nothing was drawn.
    return false;
}

}  // namespace odentra
