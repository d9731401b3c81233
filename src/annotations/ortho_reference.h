#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "annotations/graphic_object.h"

namespace odentra {

class CGraphicOrthoLine;

/// The side of a line that perpendicular lines stand on. Neither owns the other, and each may
/// outlive the other.
class CGraphicOrthoRef {
public:
    virtual ~CGraphicOrthoRef() = default;

    /// In device coordinates while the line is mapped.
    virtual Point GetFirstPoint() const = 0;
    virtual Point GetLastPoint() const = 0;
    /// Whether `object` counts when references of this kind are numbered.
    virtual bool IsCandidate(const CGraphicObject& /*object*/) const { return false; }
    virtual ReferenceKind GetReferenceKind() const { return ReferenceKind::None; }
    /// The line that this is a part of.
    CGraphicObject& Object();

    /// Ignores null. Does not look for `line` first: a file may bind any number to one reference.
    void AddDependent(const std::shared_ptr<CGraphicOrthoLine>& line);
    /// Removes the first dependent that is equal to `line`.
    void RemoveDependent(const CGraphicObject* line);
    std::vector<std::shared_ptr<CGraphicOrthoLine>> GetDependents() const;

private:
    std::vector<std::weak_ptr<CGraphicOrthoLine>> dependents_;
};

using ReferencePtr = std::shared_ptr<CGraphicOrthoRef>;

bool MatchesReferenceKind(const CGraphicObject& object, ReferenceKind kind);
bool IsReferenceCandidate(const CGraphicObject& object);
/// Null unless the object is a reference candidate.
ReferencePtr AsReference(const ObjectPtr& object);

}  // namespace odentra
