/*
 * Fits an image into an area, paints it and fills what is left around it. Callers get the place
 * from GetFitRect and hand it to PaintOnBackground, or straight to PaintMOXImage, which composes
 * the picture off screen. The converted bitmap stays in the image's state, so later paints reuse
 * it until it is dropped.
 */
#include "viewer/image/image_painting.h"

#include <algorithm>

#include "primitives/display_helpers.h"
#include "viewer/image/entry_table.h"
#include "viewer/image/wait_cursor.h"

namespace odentra {
namespace {

constexpr Point kBadgePosition{50, 60};

}  // namespace

Rect GetFitRect(const Rect& area, CMOXWrapperImage& image, int enlargementLimit) {
    const Size imageSize = image.GetSize();
    if (imageSize.IsEmpty() || area.IsEmpty()) return {};

    Size room = area.Extent();
    // With a limit of 1, a 400 by 300 image in an area of 1000 by 800 keeps its size and gets
    // margins of 300 and 250. A limit of zero or less leaves the whole area as room.
    if (enlargementLimit > 0) {
        room.width = std::min(room.width, enlargementLimit * imageSize.width);
        room.height = std::min(room.height, enlargementLimit * imageSize.height);
    }
    const Size fitted = FitSizeToAspectRatio(room, imageSize);
    const Point margin{std::max(0, (area.Width() - fitted.width) / 2),
                       std::max(0, (area.Height() - fitted.height) / 2)};
    return Rect::At(area.TopLeft() + margin, fitted);
}

bool PaintMOXImage(const Rect& target, CMOXWrapperImage& image, DeviceContext& dc) {
    // Nothing to paint counts as success, and does not start the conversion.
    if (target.IsEmpty()) return true;
    const MOXEntryTable& engine = g_MOXEntryTable;
    CMOXWrapperImage::State& state = image.state_;
    if (!state.dib) {
        const WaitCursor waitCursor;
        state.dib = engine.convertToDib(state.records, false);
        if (!state.dib) return false;
    }
    SMOXImage& record = state.records[0];
    engine.updatePalette(record, state.dib.get());

    // Bitmap, annotations and badge are put together in memory, with the origin at zero, and reach
    // the target in one copy, so no half-drawn picture shows. The target's position matters only
    // for that copy.
    const auto memory = dc.CreateMemoryContext(target.Extent());
    if (!memory) return false;
    const Rect whole = Rect::At({}, target.Extent());
    memory->StretchBitmap(whole, DibView(*state.dib));
    if (state.annotationsShown) engine.displayAnnotations(record, *memory, whole);
    if (state.logoShown) engine.displayLogo(record, *memory, whole, kBadgePosition, false, nullptr);
    dc.CopyFrom(*memory, target.TopLeft());
    return true;
}

void FillAround(DeviceContext& dc, const Rect& area, const Rect& imageRect, Colour colour) {
    // The left and right strips take the full height, the upper and lower ones only the width
    // between them, so no strip overlaps another.
    for (const Rect& strip :
         {Rect{area.left, area.top, imageRect.left, area.bottom},
          Rect{imageRect.right, area.top, area.right, area.bottom},
          Rect{imageRect.left, area.top, imageRect.right, imageRect.top},
          Rect{imageRect.left, imageRect.bottom, imageRect.right, area.bottom}}) {
        if (!strip.IsEmpty()) dc.FillRect(strip, colour);
    }
}

bool PaintOnBackground(DeviceContext& dc, const Rect& area, CMOXWrapperImage* image,
                       const Rect& imageRect, Brush background) {
    const bool painted = image && PaintMOXImage(imageRect, *image, dc);
    // At a fractional pixel ratio the last device pixels lie beyond the last logical ones.
    if (background) FillAround(dc, area.Inflated(1), painted ? imageRect : Rect{}, *background);
    return painted || !image;
}

}  // namespace odentra
