/*
 * Keeps the display rectangle and the lists of objects, on which hit tests, centres and repainting
 * depend. Objects pass between the shown and the hidden list as a whole, while undo records may
 * hold some that are in neither, so mirroring gathers them from all three places. Pen changes go
 * through one helper that also has the object repainted.
 */
#include "annotations/overlay/overlay_manager.h"

#include <algorithm>
#include <iterator>

#include "header/drawings/drawing_store.h"

namespace odentra {

bool Holds(const ObjectList& list, const ObjectPtr& object) {
    return std::find(list.begin(), list.end(), object) != list.end();
}

bool COverlayMgnt::SetDisplayRect(const std::optional<Rect>& rect, const Clip& clip) {
    // The display counts as changed here even without a window, in which case the old rectangle
    // stays.
    if (!rect) {
        displayChanged_ = true;
        if (window_) displayRect_ = window_->ClientRect();
        return window_ != nullptr;
    }
    // Compared before displayRect_ is overwritten. Unless skipUnchangedRect_ is set, an equal
    // rectangle still counts as a change, so the answer can be true while displayChanged_ is true
    // as well.
    const bool same = *rect == displayRect_;
    displayChanged_ = !(same && skipUnchangedRect_);
    displayRect_ = *rect;
    // Without a clip the previous one stays in force; passing an empty one removes it, as
    // DrawingClip then gives none.
    if (clip) clipRect_ = *clip;
    return same;
}

std::unique_ptr<DeviceContext> COverlayMgnt::WindowContext(Reach reach) const {
    std::unique_ptr<DeviceContext> dc = window_ ? window_->GetContext() : nullptr;
    if (dc && reach == Reach::Display) dc->IntersectClip(displayRect_);
    return dc;
}

Clip COverlayMgnt::DrawingClip() const { return clipRect_.IsEmpty() ? Clip{} : clipRect_; }

void COverlayMgnt::Invalidate(const Rect& rect) const {
    if (window_) window_->Invalidate(rect);
}

void COverlayMgnt::Invalidate(CGraphicObject& object) const {
    Invalidate(object.GetInvalidateRectFor(displayRect_));
}

void COverlayMgnt::InvalidateObjects(bool selectedOnly) {
    // The conditional yields a temporary list in both cases, so the loop runs over a copy and not
    // over selection_ itself. With selectedOnly false the objects come from the undo records, not
    // from objects_.
    for (const ObjectPtr& object : selectedOnly ? selection_ : ObjectsInHistory()) {
        if (selectedOnly && object->IsModified()) object->Refresh();
        Invalidate(*object);
    }
}

void COverlayMgnt::MirrorObject(CGraphicObject& object) const {
    {
        // The image points are changed within the mapping, which ends before the display points
        // are recomputed from them.
        const Mapped mapped(object, displayRect_);
        for (Point& point : object.GetImagePoints()) {
            point = MirroredPoint(point, imageSize_.width / 2);
        }
    }
    object.ImageToDisplay();
    object.SetRotationCopiesValid(false);  // The next turn would start from the unmirrored points.
    object.Refresh();
    // Comes last because it measures from the mirrored points.
    UpdateMeasure(object);
}

void COverlayMgnt::MirrorAll() {
    Invalidate(displayRect_);
    ObjectList all = objects_;
    all.insert(all.end(), hiddenObjects_.begin(), hiddenObjects_.end());
    for (const ObjectPtr& object : ObjectsInHistory()) {
        // Each object may be mirrored only once, since a second time would put it back. A shown
        // object is often in an undo record too, and is kept from being added again here.
        if (!Holds(all, object)) all.push_back(object);
    }
    for (const ObjectPtr& object : all) MirrorObject(*object);
    for (COverlayOperation& operation : operations_) operation.Mirror(imageSize_.width / 2);
    // Only now, because the objects above are mapped with the rectangle in use until here. It also
    // marks the display as changed, so that the next full drawing recomputes the points.
    SetDisplayRect(std::nullopt);
}

ObjectList COverlayMgnt::GetTracingObjects() const {
    ObjectList tracing;
    std::copy_if(objects_.begin(), objects_.end(), std::back_inserter(tracing),
                 [](const ObjectPtr& object) { return object->IsTracingObject(); });
    return tracing;
}

void COverlayMgnt::ShowObjects(bool show) {
    objectsShown_ = show;
    ObjectList& source = show ? hiddenObjects_ : objects_;
    ObjectList& target = show ? objects_ : hiddenObjects_;
    // Hiding empties objects_, so hit tests and the tracing list do not find the hidden objects.
    // What the target already holds ends up behind the ones moved in.
    target.insert(target.begin(), source.begin(), source.end());
    source.clear();
    for (const ObjectPtr& object : target) Invalidate(*object);
    if (window_) window_->UpdateNow();
}

void COverlayMgnt::SetHideMeasureTextAll(bool hide) {
    for (const ObjectPtr& object : objects_) object->SetHideMeasureText(hide);
}

std::optional<std::size_t> COverlayMgnt::FindObject(const ObjectList& list,
                                                    const CGraphicObject& object) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (object.IsEqual(*list[i])) return i;
    }
    return std::nullopt;
}

ObjectPtr COverlayMgnt::ObjectAtPoint(Point point) const {
    for (const ObjectPtr& object : objects_) {
        if (object->IsVisible() && !object->IsLocked() && object->HitTest(point, displayRect_)) {
            return object;
        }
    }
    return nullptr;
}

ObjectPtr COverlayMgnt::ObjectAtPointAny(Point point) const {
    for (const ObjectPtr& object : objects_) {
        if (object->IsVisible() && object->HitTest(point, displayRect_)) return object;
    }
    return nullptr;
}

CTopList COverlayMgnt::CollectCentres(const ObjectList& list) const {
    CTopList centres;
    for (const ObjectPtr& object : list) {
        // A null entry adds no centre, so the places in the two lists match only when the list has
        // none.
        if (!object) continue;
        centres.push_back(object->GetInvalidateRectFor(displayRect_).Centre() - GetDisplayOrigin());
    }
    return centres;
}

void COverlayMgnt::WriteBackObject(const CGraphicObject& object) {
    if (store_) store_->UpdateDrawing(DrawingUpdate::Modify, object.ExportRecord());
}

COverlayMgnt::Bytes COverlayMgnt::SplitWord(uint16_t word) {
    // 0x1234 gives high 0x12 and low 0x34; the second cast drops the upper byte.
    return {static_cast<uint8_t>(word >> 8), static_cast<uint8_t>(word)};
}

void COverlayMgnt::ChangePen(CGraphicObject& object, int width, Colour colour) const {
    if (object.IsImplant()) return;
    object.SetPen(object.GetPenStyle(), width, colour);
    Invalidate(object);
}

void COverlayMgnt::SetSelectionColour(Colour colour) {
    defaultPen_.colour = colour;
    // Only the colour is shared; each object keeps its own width, just as SetSelectionWidth keeps
    // each colour.
    for (const ObjectPtr& object : selection_) ChangePen(*object, object->GetLineWidth(), colour);
}

void COverlayMgnt::SetSelectionWidth(int width) {
    defaultPen_.width = width;
    for (const ObjectPtr& object : selection_) ChangePen(*object, width, object->GetLineColour());
}

void COverlayMgnt::SetTracingPen(Colour colour, int32_t tracingId, int widthDelta) {
    for (const ObjectPtr& object : GetTracingObjects()) {
        if (tracingId != 0 && object->GetTracingId() != tracingId) continue;
        // The delta is added to the present width, so calls add up: width 2 with a delta of 1
        // becomes 3, then 4. The opposite delta takes one step back.
        ChangePen(*object, object->GetLineWidth() + widthDelta, colour);
    }
}

}  // namespace odentra
