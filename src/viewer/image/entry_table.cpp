/*
 * Keeps one global table of engine functions, whose marker tells whether it is filled.
 * InitMOXEntryTable fills it and then starts the engine's readers through it; clearing resets the
 * marker, so the next call fills the table and starts the readers again.
 */
#include "viewer/image/entry_table.h"

namespace odentra {

MOXEntryTable g_MOXEntryTable;

bool InitMOXEntryTable() {
    if (g_MOXEntryTable.marker != 0) return true;
    g_MOXEntryTable = {
        .marker = kEntryTableMarker,
        .initDriversAndReaders = MOX_InitDriversAndReaders,
        .freeImage = MOX_FreeSMOXImage,
        .openImage = MOX_OpenImage,
        .convertToDib = MOX_ConvertToHGlobal,
        .updatePalette = MOX_UpdateHGLOBALPalette,
        .extractDibFromFile = MOX_ExtractHGLOBALFromFile,
        .displayAnnotations = MOX_DisplayAnnotations,
        .displayLogo = MOX_DisplayLogo,
        .mirrorImage = MOX_MirrorImage,
        .rotateImage = MOX_RotateImage,
    };
    g_MOXEntryTable.initDriversAndReaders(nullptr, kEntryTableMarker);
    return true;
}

void ClearMOXEntryTable() { g_MOXEntryTable = {}; }

}  // namespace odentra
