/*
 * Carries the viewer's calls to the engine: opening and freeing go to `CDllMOX_SDKApp` and the
 * record functions, and picture work goes to the processor that the factory gives for a record. A
 * mirror or turn starts in the processor; the annotations, orientation and pixel sizes in the
 * record are then brought into line with it. These must change together, since each describes the
 * same pixels.
 */
#include "engine/entry_points.h"

#include <utility>

#include "engine/application.h"
#include "engine/proc/processor.h"
#include "engine/proc/processor_factory.h"
#include "header/drawings/drawing_store.h"
#include "primitives/reorient.h"

namespace odentra {
namespace {

CDrawingStore LoadAnnotations(const SMOXImage& record) {
    CDrawingStore store;
    store.SetDrawings(record.annotations);
    return store;
}

void MirrorAnnotations(SMOXImage& record) {
    CDrawingStore store = LoadAnnotations(record);
    store.MirrorDrawings();
    store.GetDrawings(record.annotations);
}

// The record already has its new size.
void TurnAnnotations(SMOXImage& record, Reorientation turn) {
    using enum Reorientation;
    CDrawingStore store = LoadAnnotations(record);
    const SImage& image = record.image;
    // A turn by 270 degrees passes both tests and is made of a quarter and a half turn. The half
    // turn can take the same size, as it does not exchange the axes.
    if (turn != Turn180) store.RotateDrawings(image.width, image.height, kQuarterTurn);
    if (turn != Turn90) store.RotateDrawings(image.width, image.height, kHalfTurn);
    store.GetDrawings(record.annotations);
}

void TurnOrientation(SMOXImage& record, int degrees) {
    CInfosOrient orientation;
    orientation.LoadFromStructure(record.orientation);
    orientation.Rotate(degrees);
    orientation.SaveToStructure(record.orientation);
}

// Pixels need not be square, and a measured length must not change with a turn.
void ExchangePixelSizes(SMOXImage& record) {
    std::swap(record.pixelSizeX, record.pixelSizeY);
    std::swap(record.measurePixelSizeX, record.measurePixelSizeY);
    record.pixelSizesExchanged = !record.pixelSizesExchanged;
}

// Gives the record pixels that fit its size again, and their integrity values.
void RefreshPixels(SMOXImage& record, CImgProc& processor) {
    // The old buffer may still have the shape from before the turn, so it is dropped and exported
    // anew. The integrity values come last because the header is built from the record as it then
    // stands.
    FreePixelBuffer(record.image.pixels);
    processor.ExportImage(record.image, false);
    if (const auto header = CDllMOX_SDKApp::BuildCHeaderFromStructure(record)) {
        CDllMOX_SDKApp::GetStructureFromCRC(record, *header);
    }
}

}  // namespace

int MOX_InitDriversAndReaders(MessageTarget* parent, int32_t marker) {
    return CDllMOX_SDKApp::Instance().InitDriversAndReaders(parent, marker);
}

void MOX_FreeSMOXImage(ImageRecords& records, int count) { FreeSMOXImageArray(records, count); }

OpenedImages MOX_OpenImage(const Path& path, ImageState mode) {
    try {
        return CDllMOX_SDKApp::Instance().OpenImage(path, mode);
    } catch (const std::bad_alloc&) {
        // Only a lack of memory becomes a status. Any other exception reaches the caller.
        return {OpenStatus::OutOfMemory};
    }
}

UniqueDib MOX_ConvertToHGlobal(ImageRecords& records, bool freeAfter) {
    CImgProc* processor = records ? CImgProcFactory::GetInstance(records[0]) : nullptr;
    UniqueDib dib;
    if (processor == nullptr || !processor->ConvertToHGLOBAL(dib)) return nullptr;
    // False is no failure here: the DIB is still handed out, with the colours it was converted
    // with.
    MOX_UpdateHGLOBALPalette(records[0], dib.get());
    if (freeAfter) FreeSMOXImageArray(records, 1);
    return dib;
}

UniqueDib MOX_ExtractHGLOBALFromFile(const Path& path, ImageState mode) {
    OpenedImages opened = MOX_OpenImage(path, mode);
    // `opened` frees its records on return, with or without a picture, so `freeAfter` stays false.
    return MOX_ConvertToHGlobal(opened.records);
}

bool MOX_MirrorImage(SMOXImage& record) {
    CImgProc* processor = CImgProcFactory::GetInstance(record);
    if (processor == nullptr) return false;
    const bool mirrored = processor->Mirror();
    processor->StoreCorners(record);
    // Past this point the pixels are mirrored, so the annotations and the flag must both follow.
    if (!mirrored) return false;
    MirrorAnnotations(record);
    record.orientation.mirrored = !record.orientation.mirrored;
    return true;
}

bool MOX_RotateImage(SMOXImage& record, int degrees) {
    CImgProc* processor = CImgProcFactory::GetInstance(record);
    if (processor == nullptr) return false;
    const bool turned = processor->Rotate(degrees);
    if (turned) {
        // Any other angle leaves the pixels as they were, and so what describes them.
        if (const auto turn = TurnBy(degrees)) {
            TurnAnnotations(record, *turn);
            TurnOrientation(record, degrees);
            // A quarter turn either way makes columns of rows: pixels of 0.1 by 0.2 become 0.2 by
            // 0.1.
            if (ExchangesAxes(*turn)) ExchangePixelSizes(record);
        }
        processor->StoreCorners(record);
    }
    // Comes after all changes to the record, and also runs when the turn was refused.
    RefreshPixels(record, *processor);
    return turned;
}

}  // namespace odentra
