#pragma once

#include <string_view>
#include <vector>

#include "records/drawing_record.h"

namespace odentra::test {

/// A visible, hollow, red record of pen width 1. `points` are in the object's own order.
SDrawingRecord Drawing(DrawingType type, std::vector<DrawingPoint> points,
                       std::string_view label = {});
SDrawingRecord CircleDrawing(DrawingPoint centre, double radius);
SDrawingRecord ImplantDrawing(DrawingPoint centre, double width, double length, double angle = 0);
SDrawingRecord TextDrawing(DrawingPoint anchor, std::string_view text);
SDrawingRecord PerpendicularDrawing(DrawingPoint end, DrawingPoint foot, ReferenceKind kind,
                                    int index);

/// The records, numbered in order, on an image of this size.
SDrawingList Drawings(std::vector<SDrawingRecord> records, int width = 500, int height = 400);

/// A record of every type, and a labelled one of every type that has a tracing form, spread over
/// an image of 500 x 400.
SDrawingList EveryDrawing();

}  // namespace odentra::test
