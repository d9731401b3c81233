/*
 * Keeps an annotation's two point lists in step while it is set, mapped, moved and turned.
 * Whichever list changes, the other is derived from it by the ratio of display to image rectangle,
 * so SetRects has to come first. Dragging works on points mapped to device coordinates and ends in
 * CommitMove, which also renews the copies that Rotate starts from. Derived classes can replace
 * most steps, and the calls between them here go through those overrides.
 */
#include "annotations/graphic_object.h"

#include <algorithm>

namespace odentra {

// The tool kind is fixed at construction, so the target keeps its own.
void CGraphicObject::CopyFrom(const CGraphicObject& other) {
    displayRect_ = other.displayRect_;
    imageRect_ = other.imageRect_;
    boundRect_ = other.boundRect_;
    hitBox_ = other.hitBox_;
    displayPoints_ = other.displayPoints_;
    imagePoints_ = other.imagePoints_;
    handleRects_ = other.handleRects_;

    measureValue_ = other.measureValue_;
    colour_ = other.colour_;
    penWidth_ = other.penWidth_;
    penStyle_ = other.penStyle_;
    hollow_ = other.hollow_;
    label_ = other.label_;
    tracingObject_ = other.tracingObject_;
    tracingId_ = other.tracingId_;
    tracingAttribute_ = other.tracingAttribute_;

    visible_ = other.visible_;
    showMeasure_ = other.showMeasure_;
    locked_ = other.locked_;
    active_ = other.active_;
    selected_ = other.selected_;
    dragging_ = other.selected_;
    modified_ = other.modified_;
    moving_ = other.moving_;
    rescale_ = other.rescale_;
    // Asks the virtual method rather than the field, so a class without editing always yields
    // false.
    editing_ = other.IsEditing();
}

// Ids, labels, tracing data and visibility are not compared: objects that differ only there count
// as equal.
bool CGraphicObject::IsEqual(const CGraphicObject& other) const {
    return boundRect_ == other.boundRect_ && measureValue_ == other.measureValue_ &&
           colour_ == other.colour_ && penWidth_ == other.penWidth_ &&
           penStyle_ == other.penStyle_ && toolKind_ == other.toolKind_ &&
           active_ == other.active_ && selected_ == other.selected_ &&
           modified_ == other.modified_ && moving_ == other.moving_ &&
           displayPoints_ == other.displayPoints_ && imagePoints_ == other.imagePoints_ &&
           handleRects_ == other.handleRects_;
}

void CGraphicObject::SetIndex(int32_t counter) {
    // A class without a type code gets -1, the same id as an object that was never numbered.
    id_ = IdType() == DrawingType::None ? -1 : MakeDrawingId(IdType(), counter);
}

SDrawingRecord CGraphicObject::ExportRecord() const {
    SDrawingRecord record;
    record.type = RecordType();
    record.id = id_;
    record.penWidth = static_cast<int16_t>(penWidth_);
    record.colour = colour_;
    record.hollow = hollow_;
    record.label = label_;
    record.visible = visible_;
    record.tracingAttribute = tracingAttribute_;
    record.tracingId = tracingId_;
    // Only image points are stored, so a record does not depend on the size at which the object
    // was shown.
    for (const Point point : imagePoints_) {
        record.points.push_back({static_cast<double>(point.x), static_cast<double>(point.y)});
    }
    // Stored files hold the last point first, except for arrows.
    if (!IsArrow()) std::reverse(record.points.begin(), record.points.end());
    return record;
}

void CGraphicObject::FreeRecord(SDrawingRecord& record) const { record.points.clear(); }

void CGraphicObject::SetTracing(int32_t id, uint8_t attribute) {
    tracingId_ = id;
    tracingAttribute_ = attribute;
}

void CGraphicObject::SetPen(PenStyle style, int width, Colour colour) {
    penStyle_ = style;
    penWidth_ = width;
    colour_ = colour;
    pen_ = {style, width, colour};
}

void CGraphicObject::ReleaseHandle() {
    rememberedHandle_.reset();
    grabbedPoint_.reset();
}

void CGraphicObject::SetRects(const Rect& display, Size imageSize) {
    displayRect_ = display;
    imageRect_ = {0, 0, imageSize.width, imageSize.height};
}

// `origin` matters for display points only; image points are taken as they are. Both branches end
// with two lists of equal length.
void CGraphicObject::StorePoints(const CTopList& points, Point origin, Coordinates coordinates) {
    if (coordinates == Coordinates::Image) {
        imagePoints_ = points;
        ImageToDisplay();
        return;
    }
    displayPoints_ = points;
    for (Point& point : displayPoints_) point = point - origin;
    DisplayToImage(imageRect_.Extent());
}

void CGraphicObject::SetPoints(const CTopList& points, Point origin, Coordinates coordinates) {
    StorePoints(points, origin, coordinates);
    // With fewer than two points the bounds are the display rectangle alone. Otherwise its two
    // corners join the points, so the bounds never shrink to the shape itself.
    boundRect_ = displayRect_;
    if (displayPoints_.size() >= 2) {
        CTopList reach = displayPoints_;
        reach.push_back(displayRect_.TopLeft());
        reach.push_back(displayRect_.BottomRight());
        boundRect_ = BoundingBox(reach);
    }
    // BuildHandleRects overwrites the list, so the earlier squares are set aside first and then
    // follow the new ones. Indexes below the point count belong to the current points.
    const std::vector<Rect> earlier = handleRects_;
    BuildHandleRects(displayPoints_);
    handleRects_.insert(handleRects_.end(), earlier.begin(), earlier.end());
}

// Must be paired with UnmapFromDisplay, since a second call would shift the points again. With the
// display's corner at (50, 20), a point at (10, 10) becomes (60, 30).
void CGraphicObject::MapToDisplay(const Rect& display) {
    if (rescale_) {
        displayPoints_.resize(imagePoints_.size());
        std::transform(imagePoints_.begin(), imagePoints_.end(), displayPoints_.begin(),
                       Scale(imageRect_, display));
    }
    for (Point& point : displayPoints_) point = point + display.TopLeft();
}

void CGraphicObject::UnmapFromDisplay(const Rect& display) {
    for (Point& point : displayPoints_) point = point - display.TopLeft();
    // The points were rescaled to this rectangle, so it has to become the reference;
    // DisplayToImage would otherwise scale them back by the old size.
    if (rescale_) displayRect_ = display;
}

CTopList CGraphicObject::MappedPoints(const Rect& display) {
    // The returned list is copied before `mapped` goes out of scope, so the caller gets device
    // coordinates while the object's own points return to relative ones.
    const Mapped mapped(*this, display);
    return displayPoints_;
}

void CGraphicObject::DisplayToImage(Size imageSize) {
    imagePoints_.resize(displayPoints_.size());
    std::transform(displayPoints_.begin(), displayPoints_.end(), imagePoints_.begin(),
                   Scale(displayRect_.Extent(), imageSize));
}

void CGraphicObject::ImageToDisplay() {
    displayPoints_.resize(imagePoints_.size());
    std::transform(imagePoints_.begin(), imagePoints_.end(), displayPoints_.begin(),
                   Scale(imageRect_, displayRect_));
}

Point CGraphicObject::OffsetPoint(Point offset, Point point) {
    return (rescale_ ? point - displayRect_.TopLeft() : point) + offset;
}

void CGraphicObject::TakeRotationCopies() {
    savedDisplayPoints_ = displayPoints_;
    savedImagePoints_ = imagePoints_;
    rotationTotal_ = 0;
    savedValid_ = true;
}

// Two calls of 10 degrees turn the saved points once by 10 and then, from the same start, once by
// 20. The whole total is turned about the latest centre, so calls between two moves need to pass
// the same one.
void CGraphicObject::Rotate(Point centre, int degrees) {
    if (savedValid_ && !savedDisplayPoints_.empty() && !savedImagePoints_.empty()) {
        displayPoints_ = savedDisplayPoints_;
        imagePoints_ = savedImagePoints_;
    } else {
        // Reached on the first turn, after the copies were declared invalid, or when a saved list
        // is empty. It also sets the total back to zero.
        TakeRotationCopies();
    }
    rotationTotal_ += degrees;
    for (Point& point : displayPoints_) point = RotatePoint(centre, rotationTotal_, point);
    DisplayToImage(imageRect_.Extent());
}

// Changes the image points only, as do the two methods below. The display points stay as they were
// until ImageToDisplay or a mapping with rescaling on.
void CGraphicObject::RotateImagePoints(Point centre, int degrees) {
    for (Point& point : imagePoints_) point = RotatePoint(centre, degrees, point);
}

void CGraphicObject::TranslateImagePoints(Point offset) {
    for (Point& point : imagePoints_) point = point + offset;
}

void CGraphicObject::ScaleImagePoints(Point centre, double factor) {
    for (Point& point : imagePoints_) {
        // The centre stays put and fractions are dropped: with centre 10 and factor 1.5, 15
        // becomes 17, not 17.5. Repeated scaling therefore adds up its losses.
        point = {Truncate((point.x - centre.x) * factor + centre.x),
                 Truncate((point.y - centre.y) * factor + centre.y)};
    }
}

void CGraphicObject::MoveHandle(Point from, Point to, const Rect& display, Rect handle,
                                DeviceContext* /*dc*/) {
    {
        // The inner block ends the mapping before CommitMove, which needs points relative to the
        // display's corner.
        const Mapped mapped(*this, display);
        for (Point& point : displayPoints_) {
            if (handle.IsEmpty()) {
                // An active object gets each of its points set to `to`; any other is shifted by
                // the length of the drag and keeps its shape.
                point = active_ ? to : point + (to - from);
                continue;
            }
            handle = handle.Inflated(kGrabMargin);
            if (handle.Contains(point)) {
                point = to;
                // Only the first point under the handle moves, so of two points in the same place
                // the later one stays.
                break;
            }
        }
    }
    CommitMove();
}

void CGraphicObject::CommitMove() {
    DisplayToImage(imageRect_.Extent());
    // Without new copies the next Rotate would bring back the points from before the move.
    TakeRotationCopies();
}

Rect CGraphicObject::GetPointsBoundRect(const CTopList& points) const {
    if (points.empty()) return {};
    // The margin of two beyond the pen width and the extra pixel at right and bottom leave room
    // for the stroke. Pen width 1 and points from (10, 10) to (20, 20) give 7 to 24 on both axes.
    const Rect box = BoundingBox(points).Inflated(penWidth_ + 2);
    return {box.left, box.top, box.right + 1, box.bottom + 1};
}

Rect CGraphicObject::GetInvalidateRect(const Rect& display) {
    const CTopList points = MappedPoints(display);
    if (IsPoint() && !points.empty()) return BoxAround(points[0], penWidth_ + 4, penWidth_ + 4);
    return GetPointsBoundRect(points);
}

void CGraphicObject::BuildHandleRects(const CTopList& points) {
    handleRects_.resize(points.size());
    // Filled from the last point to the first: of three points, square 0 belongs to the third.
    // Square i therefore stands for point n - 1 - i.
    std::transform(points.rbegin(), points.rend(), handleRects_.begin(), HandleSquare);
}

Rect CGraphicObject::HandleRectAt(std::size_t index) const {
    // MoveHandle reads an empty rectangle as the whole object, so a caller passing this result on
    // should know which case it has.
    return index < handleRects_.size() ? handleRects_[index] : Rect{};
}

}  // namespace odentra
