/*
 * Draws the parts that annotations share: a segment, the handle squares and a label. DrawClipped
 * is the usual route for one segment and calls DrawSegment and DrawHandlesIfSelected in turn.
 * SelectPenFor changes the context without a SavedState of its own, so its callers here take one
 * first.
 */
#include "annotations/graphic_object.h"

namespace odentra {
namespace {

constexpr Colour kHandleColour = MakeColour(0, 255, 0);

// These tools end their strokes one pixel further to the right.
bool OvershootsEnd(ToolKind tool) {
    return tool == ToolKind::Line || tool == ToolKind::Polyline || tool == ToolKind::Segment ||
           tool == ToolKind::Arrow || tool == ToolKind::Spline;
}

}  // namespace

void CGraphicObject::SelectPenFor(DeviceContext& dc, bool selected, bool useXor) const {
    dc.SelectPen(pen_);
    // XOR takes precedence: a selected object drawn with useXor gets Xor, not NotCopy.
    dc.SetRasterOp(useXor ? RasterOp::Xor : selected ? RasterOp::NotCopy : RasterOp::Copy);
}

void CGraphicObject::Redraw(DeviceContext* dc, const Rect& display) {
    if (dc) Draw(*dc, display, dc->State().clip);
}

void CGraphicObject::DrawClipped(DeviceContext& dc, const Rect& /*display*/, Point p, Point q,
                                 bool useXor, const Clip& clip) {
    if (!visible_) return;
    const SavedState saved(dc);
    dc.SetClip(clip);
    // A perpendicular line that is being dragged skips its segment, but its handles are still
    // drawn.
    if (!(dragging_ && IsOrthoLine())) DrawSegment(dc, p, q, selected_, useXor);
    DrawHandlesIfSelected(dc, p, q, useXor);
}

void CGraphicObject::DrawSegment(DeviceContext& dc, Point p, Point q, bool selected,
                                 bool useXor) const {
    const SavedState saved(dc);
    SelectPenFor(dc, selected, useXor);
    // Changes only the local copy. An end at (20, 5) is drawn to (21, 5), while the handles are
    // matched against the unshifted point.
    if (OvershootsEnd(toolKind_)) ++q.x;
    dc.DrawLine(p, q);
}

void CGraphicObject::DrawHandlesIfSelected(DeviceContext& dc, Point p, Point q, bool useXor) const {
    if (!selected_) return;
    const SavedState saved(dc);
    SelectPenFor(dc, true, useXor);
    for (const Rect& handle : handleRects_) {
        // Limits the squares to those around this segment's ends; DrawSelectedHandles has no such
        // limit.
        if (handle.Contains(p) || handle.Contains(q)) dc.DrawRectangle(handle);
    }
}

void CGraphicObject::DrawSelectedHandles(DeviceContext& dc, bool useXor) const {
    if (!selected_) return;
    const SavedState saved(dc);
    SelectPenFor(dc, true, useXor);
    for (const Rect& handle : handleRects_) dc.DrawRectangle(handle);
}

// Ignores both selection and pen_.
void CGraphicObject::DrawAllHandles(DeviceContext& dc) const {
    const SavedState saved(dc);
    dc.SelectPen({.colour = kHandleColour});
    dc.SelectBrush(kHandleColour);
    for (const Rect& handle : handleRects_) dc.DrawRectangle(handle);
}

void CGraphicObject::DrawLabel(DeviceContext& dc, const Rect& box, std::string_view text,
                               const Clip& clip) const {
    if (text.empty()) return;
    const SavedState saved(dc);
    dc.SetClip(clip);
    dc.SetTextColour(Inverted(colour_));
    dc.SetBackgroundMode(BackgroundMode::Transparent);
    dc.DrawText(box.TopLeft(), text);
}

// Reads the object's width before the body replaces it with 1, because the destructor needs it for
// the solid pen. The object must outlive this guard.
CGraphicObject::DottedPen::DottedPen(CGraphicObject& object, DeviceContext& dc)
    : object_(object), saved_(dc), width_(object.penWidth_) {
    object_.SetPen(PenStyle::Dot, 1, object_.colour_);
    dc.SetBackgroundMode(BackgroundMode::Transparent);
}

CGraphicObject::DottedPen::~DottedPen() {
    object_.SetPen(PenStyle::Solid, width_, object_.colour_);
}

}  // namespace odentra
