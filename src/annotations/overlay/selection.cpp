// Choosing objects, and deleting the chosen ones.

#include <algorithm>

#include "annotations/overlay/overlay_manager.h"
#include "annotations/shapes/angle.h"

namespace odentra {
namespace {

constexpr int kBandMargin = 4;

// What a band must enclose to select the object. An angle's label and arc do not count.
Rect SelectionBounds(CGraphicObject& object, const Rect& display) {
    auto* angle = dynamic_cast<CGraphicAngle*>(&object);
    // The label is left out only for this one measurement. The flag must be reset, or later
    // callers would get the smaller bounds too.
    if (angle) angle->SetBoundsWithoutLabel(true);
    const Rect bounds = object.GetInvalidateRectFor(display);
    if (angle) angle->SetBoundsWithoutLabel(false);
    return bounds;
}

}  // namespace

bool COverlayMgnt::IsSelectedObject(const CGraphicObject& object) const {
    return FindObject(selection_, object).has_value();
}

void COverlayMgnt::AddToSelection(const ObjectPtr& object) {
    if (!object) return;
    // Set even when the object is already listed, as flag and list can differ: RemoveFromSelection
    // shortens the list but leaves the flag on.
    object->SetSelected(true);
    if (!Holds(selection_, object)) selection_.push_front(object);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): it may be an element of the selection.
void COverlayMgnt::Deselect(ObjectPtr object) {
    if (!object) return;
    Invalidate(*object);
    object->SetSelected(false);
    object->SetEditing(false);
    std::erase(selection_, object);
}

// Ends because each Deselect erases the entry it is given. That relies on the selection holding no
// null, which AddToSelection refuses: Deselect would return at once and the list would never
// shrink.
void COverlayMgnt::DeselectAll() {
    while (!selection_.empty()) Deselect(selection_.front());
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): it may be the selection itself.
void COverlayMgnt::RemoveFromSelection(ObjectList list) {
    for (const ObjectPtr& object : list) {
        // Matches by equality and drops the first match for each entry, so an equal object can
        // stand in for the very one given.
        if (const auto found = FindObject(selection_, *object)) {
            selection_.erase(selection_.begin() + static_cast<std::ptrdiff_t>(*found));
        }
    }
}

void COverlayMgnt::SelectAll() {
    for (const ObjectPtr& object : objects_) AddToSelection(object);
    InvalidateObjects(false);
}

void COverlayMgnt::SelectTracing(int32_t tracingId) {
    for (const ObjectPtr& object : GetTracingObjects()) {
        if (object->GetTracingId() == tracingId) AddToSelection(object);
    }
    InvalidateObjects(false);
}

void COverlayMgnt::SelectOnly(std::size_t position) {
    DeselectAll();
    // `position` must be below the size of objects_; the callers check this.
    AddToSelection(objects_[position]);
    InvalidateObjects(false);
}

std::optional<std::size_t> COverlayMgnt::PositionOfSingleSelection() const {
    // None when nothing or more than one object is selected, and also when the selected one is not
    // in objects_, for instance while it is hidden.
    return selection_.size() == 1 ? FindObject(objects_, *selection_.front()) : std::nullopt;
}

void COverlayMgnt::SelectOldest() {
    if (!objects_.empty()) SelectOnly(objects_.size() - 1);
}

void COverlayMgnt::SelectNewest() {
    if (!objects_.empty()) SelectOnly(0);
}

void COverlayMgnt::SelectPrevious() {
    const auto position = PositionOfSingleSelection();
    // Position 0 is the newest. The check also keeps the unsigned subtraction from wrapping
    // around.
    if (position && *position > 0) SelectOnly(*position - 1);
}

void COverlayMgnt::SelectNext() {
    const auto position = PositionOfSingleSelection();
    if (position && *position + 1 < objects_.size()) SelectOnly(*position + 1);
}

void COverlayMgnt::SelectInRect(const Rect& band) {
    if (rubberList_.empty()) return;
    for (const ObjectPtr& object : rubberList_) {
        // Only the part of the band that overlaps the object's own bounds is searched for points.
        const Rect shared = Intersect(object->GetInvalidateRectFor(displayRect_), band);
        if (!object->HasPointInRect(displayRect_, shared)) Deselect(object);
    }
    rubberList_.clear();
    SetRubberRect(band);
    InvalidateObjects(true);
}

void COverlayMgnt::SetRubberRect(const Rect& band) {
    // Covers the old band and the new one, so it must run before rubberRect_ is replaced.
    Invalidate(Unite(rubberRect_, band).Inflated(kBandMargin));
    rubberRect_ = band;
}

void COverlayMgnt::SetActiveObject(bool active, CGraphicObject* object) {
    activeMode_ = active;
    // For these objects only the mode changes; the active flags of the selection stay as they are.
    if (object && (object->IsCephV3Plane() || object->IsCephV3Axis())) return;
    for (const ObjectPtr& selected : selection_) selected->SetActive(false);
    if (object && active) object->SetActive(true);
}

ObjectPtr COverlayMgnt::CycleObjectAt(ObjectPtr object, Point point) {
    const auto place = std::find(objects_.begin(), objects_.end(), object);
    if (place == objects_.end()) return object;
    // The search starts behind `object`, so what lies above it is not considered.
    const auto beneath = std::find_if(place + 1, objects_.end(), [&](const ObjectPtr& other) {
        return other->HitTest(point, displayRect_);
    });
    if (beneath == objects_.end()) return object;

    // The object found takes the place of `object`, which goes to the end: cycling A in [A, B, C]
    // with C under the point gives [C, B, C], then [C, B], then [C, B, A]. `object` is held by
    // value, so it outlives the overwriting of its entry.
    ObjectPtr found = *place = *beneath;
    objects_.erase(beneath);
    objects_.push_back(std::move(object));
    return found;
}

void COverlayMgnt::SelectByBand(const Drag& drag) {
    if (window_->IsSpaceBarDown()) return;
    const Rect band = Rect::Spanning(drag.start, drag.end);
    for (const ObjectPtr& object : objects_) {
        const Rect bounds = SelectionBounds(*object, displayRect_);
        const Rect inside = Intersect(bounds, band);
        // The intersection equals the bounds only when the band encloses them completely. Empty
        // bounds would pass that comparison too, hence the first test.
        if (!inside.IsEmpty() && inside == bounds) {
            if (!object->IsSelected()) AddToSelection(object);
            Invalidate(*object);
            continue;
        }
        // Control spares only objects that the band does not touch; one that is partly covered is
        // still deselected. Active mode spares every object, and so does a place in the rubber
        // list.
        const bool spared =
            (inside.IsEmpty() && drag.controlDown) || activeMode_ || Holds(rubberList_, object);
        if (object->IsSelected() && !spared) Deselect(object);
    }
}

void COverlayMgnt::Click(const Drag& drag) {
    const ObjectPtr object = ObjectAtPoint(drag.end);
    if (!object) return DeselectAll();
    // A click on an unselected object changes nothing here.
    if (!object->IsSelected()) return;

    auto* spline = dynamic_cast<CGraphicSpline*>(object.get());
    // The first click on a selected spline brings up its handles, even with control down. Only
    // once they are shown does a click deselect.
    if (spline && !spline->AreHandlesShown()) {
        spline->ShowHandles(true);
        Invalidate(*spline);
    } else if (drag.controlDown) {
        Deselect(object);
    } else {
        DeselectAll();
    }
}

void COverlayMgnt::DeleteSelection() {
    if (selection_.empty()) return;
    // Runs over a copy, because AddToSelection inserts into selection_ during the loop. The
    // perpendicular lines added here join the same record, so one undo step covers them together
    // with their reference.
    for (const ObjectPtr& object : ObjectList(selection_)) {
        const ReferencePtr reference = AsReference(object);
        if (!reference) continue;
        for (const OrthoLinePtr& line : reference->GetDependents()) AddToSelection(line);
    }
    // Copied again, so that what the calls below do to selection_ cannot change the list they work
    // on.
    const ObjectList deleted = selection_;
    PushOperation(deleted, {.type = OperationType::Delete});
    TakeOut(deleted);
    Invalidate(displayRect_);
}

}  // namespace odentra
