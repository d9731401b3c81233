/*
 * Links a reference to the perpendicular lines that stand on it and decides which objects may be
 * references. The list holds weak pointers, so it keeps no line alive and readers must skip
 * expired entries.
 */
#include "annotations/ortho_reference.h"

#include <algorithm>

#include "annotations/shapes/ortho_line.h"

namespace odentra {

// A cast across to the other base, which throws std::bad_cast if the complete object is no
// CGraphicObject.
CGraphicObject& CGraphicOrthoRef::Object() { return dynamic_cast<CGraphicObject&>(*this); }

void CGraphicOrthoRef::AddDependent(const std::shared_ptr<CGraphicOrthoLine>& line) {
    if (line) dependents_.push_back(line);
}

void CGraphicOrthoRef::RemoveDependent(const CGraphicObject* line) {
    if (!line) return;
    const auto found =
        std::find_if(dependents_.begin(), dependents_.end(), [&](const auto& listed) {
            const auto dependent = listed.lock();
            return dependent && dependent->IsEqual(*line);
        });
    // Erases one entry, so a line added twice needs two calls.
    if (found != dependents_.end()) dependents_.erase(found);
}

std::vector<std::shared_ptr<CGraphicOrthoLine>> CGraphicOrthoRef::GetDependents() const {
    std::vector<std::shared_ptr<CGraphicOrthoLine>> alive;
    for (const auto& listed : dependents_) {
        // The returned pointers keep the lines alive while the caller holds them.
        if (auto dependent = listed.lock()) alive.push_back(std::move(dependent));
    }
    return alive;
}

bool MatchesReferenceKind(const CGraphicObject& object, ReferenceKind kind) {
    switch (kind) {
        case ReferenceKind::MeasuredLine:
            // Locked lines are excluded here but still pass IsReferenceCandidate.
            return object.IsLine() && !object.IsOrthoLine() && !object.IsLocked();
        case ReferenceKind::CephPlane: return object.IsCephV3Plane();
        case ReferenceKind::CephAxis: return object.IsCephV3Axis();
        default: return false;
    }
}

bool IsReferenceCandidate(const CGraphicObject& object) {
    return (object.IsLine() && !object.IsOrthoLine()) || object.IsCephV3Plane() ||
           object.IsCephV3Axis();
}

ReferencePtr AsReference(const ObjectPtr& object) {
    if (!object || !IsReferenceCandidate(*object)) return nullptr;
    return std::dynamic_pointer_cast<CGraphicOrthoRef>(object);
}

}  // namespace odentra
