#pragma once

#include "canvas.h"

namespace odentra::samples {

enum class ToothKind { Incisor, Canine, Premolar, Molar };
enum class Treatment { None, Filling, RootFilling };

/// The width of a tooth's crown in millimetres.
double CrownWidth(ToothKind kind);

/// Adds a tooth's X-ray shadow. Unplaced, the middle of its biting surface is at (0, 0) and its
/// roots point down. `strength` scales the attenuation and `softness` is the blur of the unit.
void PaintTooth(Canvas& canvas, ToothKind kind, Treatment treatment, const Placement& place,
                float strength, double softness);

}  // namespace odentra::samples
