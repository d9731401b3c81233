#pragma once

#include "records/drawing_record.h"
#include "scenes.h"

/// What a dentist might have drawn on each scene. Between them they hold every type of record.
namespace odentra::samples {

SDrawingList AnnotatePeriapical(const Picture& picture);
SDrawingList AnnotatePanoramic(const Picture& picture);
SDrawingList AnnotateCephalometric(const Picture& picture);
SDrawingList AnnotatePhotograph(const Picture& picture);

}  // namespace odentra::samples
