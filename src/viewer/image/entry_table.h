#pragma once

#include <cstdint>

#include "annotations/display_annotations.h"
#include "engine/entry_points.h"

namespace odentra {

inline constexpr int32_t kEntryTableMarker = 0xBAFFE;

/// The viewer's only way into the engine.
struct MOXEntryTable {
    /// 0 while the table is empty.
    int32_t marker = 0;
    decltype(&MOX_InitDriversAndReaders) initDriversAndReaders = nullptr;
    decltype(&MOX_FreeSMOXImage) freeImage = nullptr;
    decltype(&MOX_OpenImage) openImage = nullptr;
    decltype(&MOX_ConvertToHGlobal) convertToDib = nullptr;
    decltype(&MOX_UpdateHGLOBALPalette) updatePalette = nullptr;
    decltype(&MOX_ExtractHGLOBALFromFile) extractDibFromFile = nullptr;
    decltype(&MOX_DisplayAnnotations) displayAnnotations = nullptr;
    decltype(&MOX_DisplayLogo) displayLogo = nullptr;
    decltype(&MOX_MirrorImage) mirrorImage = nullptr;
    decltype(&MOX_RotateImage) rotateImage = nullptr;
};

extern MOXEntryTable g_MOXEntryTable;

/// Fills the table and binds the engine's readers. Later calls change nothing.
bool InitMOXEntryTable();

/// No wrapper may be left, since it frees its record through the table.
void ClearMOXEntryTable();

}  // namespace odentra
