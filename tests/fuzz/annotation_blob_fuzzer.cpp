// Any bytes as an annotation blob: they parse or are refused, and what parsed can be drawn and
// stored again.

#include <cstdlib>

#include "header/drawings/drawing_store.h"
#include "whole_road.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const char* version : {"1.5", "1.8", "2.0"}) {
        odentra::CDrawingStore store;
        store.width = 640;
        store.height = 480;
        store.version = version;
        store.SetBlob({data, size});
        store.Parse();
        store.MirrorDrawings();
        store.RotateDrawings(480, 640, odentra::kQuarterTurn);

        odentra::SMOXImage record;
        record.imageType = odentra::ImageType::Sensor;
        record.measurePixelSizeX = 0.05;
        record.measurePixelSizeY = 0.06;
        store.GetDrawings(record.annotations);
        odentra::fuzz::DrawAnnotations(record);

        if (!store.Serialize() || store.Blob().size() != store.ComputeBlobSize()) std::abort();
        if (!store.Blob().empty() && !store.Parse()) std::abort();
    }
    return 0;
}
