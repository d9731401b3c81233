// Undo and redo.

#include <algorithm>

#include "annotations/overlay/overlay_manager.h"

namespace odentra {
namespace {

// A handle rectangle larger than this on both axes is a rubber band.
constexpr int kLargestHandle = 15;

// Keeps steps without effect out of the history. A rotation also needs one centre for each object,
// because ReplayRotation looks up both lists with the same index.
bool ChangesSomething(const ObjectList& list, const Edit& edit) {
    if (list.empty()) return false;
    if (edit.type == OperationType::Move) return edit.start != edit.end;
    if (edit.type != OperationType::RotateSplines) return true;
    return edit.angle != 0 && edit.centres.size() == list.size();
}

// Testing the smaller side covers both axes: 16 by 16 is a band, 40 by 15 is still a handle.
bool IsBand(const Rect& rect) { return std::min(rect.Width(), rect.Height()) > kLargestHandle; }

ReferencePtr ReferenceOf(const ObjectPtr& object) {
    const auto* line = dynamic_cast<const CGraphicOrthoLine*>(object.get());
    return line ? line->GetReference() : nullptr;
}

}  // namespace

// operations_ holds the newest first, and its first undoneCount_ entries are the undone ones, so
// undoneCount_ is also the position of the next one to undo. With three operations all undone, the
// result is held at 2, the oldest.
std::optional<std::size_t> COverlayMgnt::GetCurrentOperation() const {
    if (operations_.empty()) return std::nullopt;
    return std::min(undoneCount_, operations_.size() - 1);
}

OperationType COverlayMgnt::GetOperationType(std::size_t position) const {
    return position < operations_.size() ? operations_[position].type : OperationType::None;
}

ObjectList COverlayMgnt::GetOperationObjects(std::size_t position) const {
    return position < operations_.size() ? operations_[position].objects : ObjectList{};
}

// The newest operation counts here even if it has been undone.
Rect COverlayMgnt::GetLastOperationHandleRect() const {
    return operations_.empty() ? Rect{} : operations_.front().handleRect;
}

ObjectList COverlayMgnt::ObjectsInHistory() const {
    ObjectList all;
    for (const COverlayOperation& operation : operations_) {
        for (const ObjectPtr& object : operation.objects) {
            if (!Holds(all, object)) all.push_back(object);
        }
    }
    return all;
}

void COverlayMgnt::PushOperation(const ObjectList& list, const Edit& edit) {
    if (!ChangesSomething(list, edit)) return;
    if (edit.type == OperationType::Move) ClearHandles(list);
    COverlayOperation operation(list, edit, GetDisplayOrigin());

    while (undoneCount_ > 0) DeleteOperation(0);
    // The loop above has removed the undone operations, each deletion lowering undoneCount_ by
    // one. The new operation is therefore the next to undo, and nothing remains to redo.
    operations_.push_front(std::move(operation));
    if (operations_.size() > kMaxOperations) operations_.pop_back();
}

void COverlayMgnt::Undo() {
    if (!objectsShown_ || undoneCount_ == operations_.size()) return;
    // The count moves past the operation as it is replayed: with one already undone, position 1 is
    // replayed and the count becomes 2. Redo lowers the count first and so returns to the same
    // position.
    ReplayOperation(operations_[undoneCount_++], Replay::Backward);
}

void COverlayMgnt::Redo() {
    if (!objectsShown_ || undoneCount_ == 0) return;
    ReplayOperation(operations_[--undoneCount_], Replay::Forward);
}

void COverlayMgnt::CancelLastOperation() {
    if (objects_.empty() || operations_.empty()) return;
    const COverlayOperation& newest = operations_.front();
    for (const ObjectPtr& object : newest.objects) Invalidate(*object);
    // Only an addition is reversed. For other types the record goes, but the objects stay as they
    // are.
    if (newest.type == OperationType::Add) TakeOut(newest.objects);
    // Comes last, because newest refers to the element that is erased here.
    DeleteOperation(0);
}

void COverlayMgnt::DeleteOperation(std::size_t position) {
    if (position >= operations_.size()) return;
    // Objects that live on in the view stay selected.
    for (const ObjectPtr& object : operations_[position].objects) {
        if (!Holds(objects_, object)) std::erase(selection_, object);
    }
    operations_.erase(operations_.begin() + static_cast<std::ptrdiff_t>(position));
    // Keeps the count in step with the undone entries at the front. With two undone, deleting
    // position 1 leaves one, and deleting position 2 changes nothing.
    if (position < undoneCount_) --undoneCount_;
}

void COverlayMgnt::ForgetObject(const CGraphicObject* object) {
    // Goes from the oldest down to 0, so that an erased entry does not shift those still to be
    // visited.
    for (std::size_t position = operations_.size(); position-- > 0;) {
        operations_[position].Forget(object);
        if (operations_[position].objects.empty()) DeleteOperation(position);
    }
}

// The list must not be objects_ itself, which shrinks during the loop. The operation goes on
// holding the objects, so PutBack can return them.
void COverlayMgnt::TakeOut(const ObjectList& list) {
    for (const ObjectPtr& object : list) {
        if (const ReferencePtr reference = ReferenceOf(object)) {
            reference->RemoveDependent(object.get());
        }
        if (object->IsSelected()) Deselect(object);
        if (AsReference(object) == GetCurrentReference()) currentReference_.reset();
        std::erase(objects_, object);
    }
    // Done once after the loop, when all the listed objects are out, for perpendiculars that stood
    // on a removed line.
    if (std::any_of(list.begin(), list.end(), AsReference)) UpdateOrthoLines();
}

void COverlayMgnt::PutBack(const ObjectList& list) {
    const std::unique_ptr<DeviceContext> dc = WindowContext();
    for (const ObjectPtr& object : list) {
        // An object already in the view is skipped, so it cannot be listed or drawn twice.
        if (Holds(objects_, object)) continue;
        // Objects return as the newest, whatever their place was before, and DrawAll then paints
        // them on top.
        objects_.push_front(object);
        if (const ReferencePtr reference = ReferenceOf(object)) {
            // The cast holds because ReferenceOf gives a reference only for a CGraphicOrthoLine.
            reference->AddDependent(std::static_pointer_cast<CGraphicOrthoLine>(object));
        }
        if (dc) object->Draw(*dc, displayRect_, DrawingClip());
    }
    if (std::any_of(list.begin(), list.end(), AsReference)) UpdateOrthoLines();
}

void COverlayMgnt::ReplayOperation(COverlayOperation& operation, Replay direction) {
    const bool forward = direction == Replay::Forward;
    // The display has changed since the operation was stored, so its objects are told to rescale
    // before they are replayed.
    if (operation.displayRect != displayRect_) {
        displayChanged_ = true;
        for (const ObjectPtr& object : operation.objects) object->SetRescale(true);
    }
    switch (operation.type) {
        case OperationType::Add:
            forward ? PutBack(operation.objects) : TakeOut(operation.objects);
            break;
        case OperationType::Delete:
            forward ? TakeOut(operation.objects) : PutBack(operation.objects);
            break;
        case OperationType::Move: ReplayMove(operation, direction); break;
        case OperationType::RotateSplines:
            // Undoing turns the other way: a rotation by 15 is replayed as -15.
            ReplayRotation(operation, forward ? operation.angle : -operation.angle);
            break;
        case OperationType::None: break;
    }
    Invalidate(displayRect_);
}

void COverlayMgnt::ReplayMove(COverlayOperation& operation, Replay direction) {
    const std::unique_ptr<DeviceContext> dc = WindowContext();
    const Mapped mapped(operation, displayRect_);
    const bool forward = direction == Replay::Forward;
    const Point from = forward ? operation.startPoint : operation.endPoint;
    const Point to = forward ? operation.endPoint : operation.startPoint;
    Rect& handle = operation.handleRect;
    const bool several = operation.objects.size() > 1;

    for (std::size_t i = 0; i < operation.objects.size(); ++i) {
        const ObjectPtr& object = operation.objects[i];
        if (auto* spline = dynamic_cast<CGraphicSpline*>(object.get())) {
            // The move applies to the points that were selected at the time, kept by the object's
            // position in the operation. They are cleared afterwards so that the replay leaves no
            // selection behind.
            spline->SetSelectedPoints(operation.SelectedPointsOf(i));
            spline->SetMoving(IsBand(handle));
            spline->MoveHandle(from, to, displayRect_, handle, dc.get());
            spline->SetMoving(false);
            spline->ClearSelectedPoints();
            spline->Refresh();
            spline->ComputeRotationCentre(displayRect_);
        } else {
            // The stored handle belongs to the whole operation, so in a group each object needs a
            // grip of its own.
            const Rect grip = several ? HandleInGroup(*object, handle) : handle;
            object->MoveHandle(from, to, displayRect_, grip, dc.get());
        }
        object->ReleaseHandle();
    }
    // Only now is every reference line where it belongs.
    for (const ObjectPtr& object : operation.objects) {
        KeepPerpendicular(object);
        UpdateMeasure(*object);
    }
    if (IsBand(handle)) {
        // handle refers into the operation, so the next replay starts where this one ended. A band
        // from x 10 to 50 moved from 100 to 120 becomes 30 to 70.
        handle = handle.Translated(to - from);
    } else if (!handle.IsEmpty()) {
        handle = HandleSquare(to);
    }
}

void COverlayMgnt::ReplayRotation(COverlayOperation& operation, int degrees) {
    // Brings displayRect_ up to date first, since the scale for the centres is taken from it.
    SetDisplayRect(std::nullopt);
    const Scale scale(operation.displayRect, displayRect_);
    for (Point& centre : operation.centres) centre = scale.Truncated(centre);
    const Mapped mapped(operation, displayRect_);
    for (std::size_t i = 0; i < operation.objects.size(); ++i) {
        CGraphicObject& object = *operation.objects[i];
        // Other objects are passed over but still use up an index, so centres and objects stay
        // paired.
        if (!object.IsSpline()) continue;
        object.RotateAbout(operation.centres[i], degrees);
        object.ResetRotationTotal();
        object.SetRotationCopiesValid(false);
    }
}

}  // namespace odentra
