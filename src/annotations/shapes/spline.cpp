/*
 * Keeps a smooth curve through movable control points. Resample turns the image points into
 * curve_, stored from the last control point to the first, where samples lying on a control point
 * carry a positive tag and perhaps a name. Code that pairs tagged samples with control points
 * therefore walks the points backwards. Mapping shifts or rescales both lists together, and
 * drawing and hit tests use the samples, while editing moves the control points.
 */
#include "annotations/shapes/spline.h"

#include <algorithm>

#include "annotations/shapes/hermite_curve.h"
#include "platform/text.h"

namespace odentra {
namespace {

constexpr std::size_t kSamplesPerSpan = 10;
constexpr std::size_t kMaxNameLength = 63;
constexpr int kInvalidateMargin = 20;

}  // namespace

// Whole parameters fall on the control points and tenths between them, so n points give 10 * (n -
// 1) + 1 samples: 31 for four points, 1 for a single one. The early return also keeps the unsigned
// n - 1 from wrapping round.
CTopList CGraphicSpline::SampleCurve(const CTopList& controlPoints) {
    if (controlPoints.empty()) return {};
    std::vector<HermiteCurve::Position> positions;
    for (const Point point : controlPoints) {
        positions.push_back({static_cast<double>(point.x), static_cast<double>(point.y)});
    }
    const KochanekBartels<double, HermiteCurve::Position> tangents(0, 0, 0);
    const HermiteCurve curve(std::move(positions), tangents, false);

    CTopList samples;
    for (std::size_t i = 0; i <= kSamplesPerSpan * (controlPoints.size() - 1); ++i) {
        const auto [x, y] = curve.At(static_cast<double>(i) / kSamplesPerSpan);
        samples.push_back({Round(x), Round(y)});
    }
    return samples;
}

void CGraphicSpline::Resample() {
    // Tags and names live only in curve_, so they are saved before it is cleared and put back by
    // position afterwards.
    std::vector<int32_t> tags;
    std::vector<LongText> names;
    for (const SSplineStruct* sample : TaggedSamples()) {
        tags.push_back(sample->tag);
        names.emplace_back(sample->name);
    }

    const CTopList samples = SampleCurve(imagePoints_);
    const Scale scale(imageRect_, displayRect_);
    curve_.clear();
    for (std::size_t i = samples.size(); i-- > 0;) {
        // With 31 samples, indices 30, 20, 10 and 0 get tags 4, 3, 2 and 1, in that order; the
        // rest get 0, which marks a sample between control points.
        const std::size_t tag = i % kSamplesPerSpan == 0 ? i / kSamplesPerSpan + 1 : 0;
        curve_.push_back({scale(samples[i]), samples[i], static_cast<int32_t>(tag)});
    }
    SetTags(tags);
    SetNames(names);
}

std::vector<SSplineStruct*> CGraphicSpline::TaggedSamples() {
    std::vector<SSplineStruct*> tagged;
    for (SSplineStruct& sample : curve_) {
        if (sample.tag > 0) tagged.push_back(&sample);
    }
    return tagged;
}

void CGraphicSpline::SetTags(std::span<const int32_t> tags) {
    const std::vector<SSplineStruct*> tagged = TaggedSamples();
    for (std::size_t i = 0; i < std::min(tags.size(), tagged.size()); ++i) {
        // Tags outside 1 to the number of control points are skipped. A zero would turn the sample
        // into an untagged one and upset the pairing with the control points.
        if (tags[i] >= 1 && tags[i] <= std::ssize(imagePoints_)) tagged[i]->tag = tags[i];
    }
}

void CGraphicSpline::SetNames(std::span<const LongText> names) {
    const std::vector<SSplineStruct*> tagged = TaggedSamples();
    for (std::size_t i = 0; i < tagged.size(); ++i) {
        // Tagged samples beyond the given names lose theirs, so a shorter list clears the rest.
        tagged[i]->name = i < names.size() ? names[i].str().substr(0, kMaxNameLength) : "";
    }
    IndexNames();
}

void CGraphicSpline::IndexNames() {
    // The index holds copies of display positions, so it is rebuilt whenever names or tagged
    // samples change.
    namedPoints_.clear();
    for (const SSplineStruct& sample : curve_) {
        if (!sample.name.empty()) namedPoints_.emplace(sample.name, sample.display);
    }
}

void CGraphicSpline::FollowControlPoints() {
    const std::vector<SSplineStruct*> tagged = TaggedSamples();
    // Pairing is by position alone, so nothing moves unless the counts match. Samples between
    // control points are left where they are.
    if (tagged.size() != displayPoints_.size()) return;
    auto point = displayPoints_.rbegin();
    for (SSplineStruct* sample : tagged) sample->display = *point++;
    IndexNames();
}

void CGraphicSpline::SetNamedPoint(Point point, std::string_view name) {
    Refresh();
    auto control = displayPoints_.rbegin();
    for (const SSplineStruct* sample : TaggedSamples()) {
        // Case is ignored, and every control point with a matching name moves. An empty name
        // matches nothing, or all unnamed points would move together.
        if (!name.empty() && EqualsIgnoringCase(sample->name, name)) *control = point;
        ++control;
    }
    FollowControlPoints();
    DisplayToImage(imageRect_.Extent());
}

void CGraphicSpline::CopyFrom(const CGraphicObject& other) {
    CGraphicPolyline::CopyFrom(other);
    if (const auto* spline = dynamic_cast<const CGraphicSpline*>(&other)) {
        handlesShown_ = spline->handlesShown_;
    }
    // Emptying the curve first leaves Resample nothing to carry over, so the copy gets fresh tags
    // and no names.
    curve_.clear();
    Resample();
}

SDrawingRecord CGraphicSpline::ExportRecord() const {
    SDrawingRecord record = CGraphicPolyline::ExportRecord();
    for (const SSplineStruct& sample : curve_) {
        if (sample.tag <= 0) continue;
        // Tags and names are added in pairs, so equal positions in the two lists belong together.
        record.tags.push_back(sample.tag);
        record.tagNames.emplace_back(sample.name);
    }
    return record;
}

void CGraphicSpline::FreeRecord(SDrawingRecord& record) const {
    CGraphicPolyline::FreeRecord(record);
    record.tags.clear();
    record.tagNames.clear();
}

void CGraphicSpline::SetEditing(bool editing) {
    editing_ = handlesShown_ = editing;
    SetRotationCopiesValid(editing);
}

void CGraphicSpline::SetSelected(bool selected) {
    selected_ = selected;
    // Selecting alone does not show the handles; SetEditing does.
    handlesShown_ = false;
}

void CGraphicSpline::SetMoving(bool moving) {
    // Drops the point grabbed earlier, so that the next drag looks for one afresh.
    grabbedPoint_.reset();
    moving_ = moving;
}

bool CGraphicSpline::IsMolarTemplate() const {
    const std::string label = GetLabel();
    return EqualsIgnoringCase(label, "Upper_Molar") || EqualsIgnoringCase(label, "Lower_Molar");
}

void CGraphicSpline::SetPoints(const CTopList& points, Point origin, Coordinates coordinates) {
    CGraphicPolyline::SetPoints(points, origin, coordinates);
    Resample();
}

void CGraphicSpline::MapToDisplay(const Rect& display) {
    CGraphicPolyline::MapToDisplay(display);
    const Scale scale(imageRect_, display);
    for (SSplineStruct& sample : curve_) {
        // When rescaling, the position is computed anew from the image sample, so rounding does
        // not build up. Otherwise the stored position is only shifted, and UnmapFromDisplay takes
        // the shift off again.
        sample.display = (rescale_ ? scale(sample.image) : sample.display) + display.TopLeft();
    }
}

void CGraphicSpline::UnmapFromDisplay(const Rect& display) {
    CGraphicPolyline::UnmapFromDisplay(display);
    for (SSplineStruct& sample : curve_) sample.display = sample.display - display.TopLeft();
}

CTopList CGraphicSpline::MappedCurve(const Rect& display) {
    const Mapped mapped(*this, display);
    CTopList points;
    // The positions are copied while the mapping holds, as it ends on return.
    for (const SSplineStruct& sample : curve_) points.push_back(sample.display);
    return points;
}

Rect CGraphicSpline::GetInvalidateRect(const Rect& display) {
    return GetPointsBoundRect(MappedCurve(display)).Inflated(kInvalidateMargin);
}

bool CGraphicSpline::HitTest(Point point, const Rect& display) {
    return HitTestChain(MappedCurve(display), point);
}

bool CGraphicSpline::HasPointInRect(const Rect& display, const Rect& rect) {
    const CTopList points = MappedPoints(display);
    return std::any_of(points.begin(), points.end(), [&](Point at) { return rect.Contains(at); });
}

void CGraphicSpline::Draw(DeviceContext& dc, const Rect& display, const Clip& clip) {
    // Must run before the mapping below, because it maps the curve itself to find its bounds.
    if (display != displayRect_) ComputeRotationCentre(display);
    const Mapped mapped(*this, display);
    BuildHandleRects(displayPoints_);
    // During a drag the handle rectangles are still renewed, but the curve is not drawn.
    if (dragging_) return;
    for (std::size_t i = 1; i < curve_.size(); ++i) {
        DrawClipped(dc, display, curve_[i - 1].display, curve_[i].display, false, clip);
    }
}

void CGraphicSpline::DrawHandlesIfSelected(DeviceContext& dc, Point p, Point q, bool useXor) const {
    if (editing_) {
        DrawAllHandles(dc);
    } else if (handlesShown_) {
        CGraphicPolyline::DrawHandlesIfSelected(dc, p, q, useXor);
    }
}

void CGraphicSpline::SetSelectedPoints(const Indices& indices) {
    // An empty list keeps the current selection; SelectPointsInRect is what can empty it.
    if (!indices.empty()) selectedPoints_ = indices;
}

void CGraphicSpline::SelectPointsInRect(const Rect& rect, const Rect& display) {
    selectedPoints_.clear();
    const CTopList points = MappedPoints(display);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (rect.Contains(points[i])) selectedPoints_.push_back(i);
    }
}

void CGraphicSpline::MoveHandle(Point from, Point to, const Rect& display, Rect handle,
                                DeviceContext* dc) {
    if (selectedPoints_.empty()) return CGraphicPolyline::MoveHandle(from, to, display, handle, dc);
    {
        const Mapped mapped(*this, display);
        for (const std::size_t index : selectedPoints_) {
            if (index >= displayPoints_.size()) continue;
            Point& point = displayPoints_[index];
            // An empty handle moves the whole selection, any other only the selected points inside
            // it. The index check above passes over selections that outlived their points.
            if (handle.IsEmpty() || handle.Contains(point)) point = point + (to - from);
        }
    }
    CommitMove();
}

void CGraphicSpline::DragPoints(Point from, Point to, const Rect& display, const Rect& handle) {
    CGraphicPolyline::DragPoints(from, to, display, handle);
    FollowControlPoints();
}

void CGraphicSpline::RotateAbout(Point /*centre*/, int degrees) {
    if (degrees == 0) return;
    // The given centre is ignored in favour of the stored one. The samples must then be rebuilt
    // from the turned control points.
    Rotate(rotationCentre_, degrees);
    Resample();
}

void CGraphicSpline::RotateCurve(Point centre, int degrees, Point origin) {
    if (degrees == 0) return;
    for (SSplineStruct& sample : curve_) {
        // Turns only the displayed samples and leaves the control points alone. The samples are
        // relative to the display's corner, so the centre must be too: (120, 80) with origin (100,
        // 50) becomes (20, 30).
        sample.display = RotatePoint(centre - origin, degrees, sample.display);
    }
}

void CGraphicSpline::ComputeRotationCentre(const Rect& display) {
    const Point centre = GetInvalidateRect(display).Centre();  // May renew displayRect_.
    rotationCentre_ = centre - displayRect_.TopLeft();
}

void CGraphicSpline::AdjustRotationCentre(CentreAdjustment kind, const Rect& rect, Point offset) {
    const Point middle = rect.Centre() - rect.TopLeft();
    Point& centre = rotationCentre_;
    switch (kind) {
        // displayRect_ must still hold the old size here: going from 200 to 100 pixels wide takes
        // a centre at 50 to 25. Mirroring reads it too, and at width 200 takes 50 to 150.
        case CentreAdjustment::Scale: centre = Scale(displayRect_, rect).Truncated(centre); break;
        case CentreAdjustment::Offset: centre = centre + offset; break;
        case CentreAdjustment::Mirror: centre.x = displayRect_.Width() - centre.x; break;
        case CentreAdjustment::QuarterTurn: centre = RotatePoint(middle, 90, centre); break;
        case CentreAdjustment::HalfTurn: centre = RotatePoint(middle, 180, centre); break;
    }
}

}  // namespace odentra
