#pragma once

#include <map>
#include <optional>
#include <span>

#include "annotations/overlay/creators.h"
#include "annotations/overlay/overlay_manager.h"
#include "header/drawings/drawing_store.h"

namespace odentra {

struct OverlaySetup {
    bool show = true;
    Size imageSize;
    double zoom = 1;
    /// Unless both sizes are positive, measurements count pixels.
    PixelSize pixelSize;
    /// Leaves a pending mirroring of the store pending; only its texts and implants are turned.
    bool keepMirrorFlag = false;
    /// The window's client area when absent.
    std::optional<Rect> displayRect;
    /// The window's when null.
    DeviceContext* dc = nullptr;
};

/// An overlay that builds its objects from an annotation store, and draws them.
class CDrawOverlay : public COverlayMgnt {
public:
    /// Sets the overlay up and loads the store, which must outlive it. Only the first call counts.
    void Prepare(CDrawingStore& store, const OverlaySetup& setup);
    /// Oldest object first. An object takes the pen of the first of `records` with its id.
    void DrawAll(std::span<const SDrawingRecord> records, DeviceContext* dc);

    // Loading (loading.cpp). A record that makes no sense creates nothing.
    void LoadObjects(const CDrawingStore& store, DeviceContext* dc);
    /// The second pass, once the lines to stand on are there.
    void LoadOrthoLines(const CDrawingStore& store, DeviceContext* dc);
    /// These two bind to the current reference.
    ObjectPtr LoadOrthoLine(const SDrawingRecord& record, DeviceContext* dc);
    ObjectPtr LoadCephOrthoLine(const SDrawingRecord& record, DeviceContext* dc);
    /// The points in the object's order. The record's pen and fill become the current ones.
    CTopList ReadRecordPoints(const SDrawingRecord& record);
    /// Pixels for a width in display units.
    int ScaleLineWidth(int width) const;

    // Creating. The new object is the overlay's newest; null when there are too few points.
    /// Kinds up to Text, the measured polyline and the four-point angle.
    ObjectPtr CreateShape(ObjectKind kind, const Creation& creation);
    /// The kinds from FreeHand to Spline.
    ObjectPtr CreateFigure(ObjectKind kind, const Creation& creation);
    /// A plain perpendicular line on the current reference.
    ObjectPtr CreateOrthoLine(const Creation& creation, bool visible);

    void SetCurrentTool(ToolKind tool) { currentTool_ = tool; }
    /// Also turns the texts and implants that undo records hold.
    void MirrorAll() override;
    void DrawRubberRect(const Rect& rect) override;
    void DrawRubberLine(Point from, Point to) override;
    void DrawRubberCircle(Point centre, Point rim) override;

private:
    ObjectPtr Create(ObjectKind kind, const Creation& creation);
    CreationSetting SettingFor(const DeviceContext* dc) const;
    void Dress(CGraphicObject& object, const Creation& creation) const;
    void Connect(const ObjectPtr& object, const Creation& creation);
    void ApplyPen(const SDrawingRecord& record, CGraphicObject& object) const;
    void DrawRubberBand(DeviceContext& dc) const;

    int PenWidthOf(const SDrawingRecord& record) const;
    Creation ReadRecord(const SDrawingRecord& record, DeviceContext* dc);
    ObjectPtr LoadObject(const SDrawingRecord& record, bool mirrored, DeviceContext* dc);
    void Adopt(CGraphicObject& object, const SDrawingRecord& record);

    bool prepared_ = false;
    ToolKind currentTool_ = ToolKind::Select;
    std::optional<DrawingFont> font_;
    int32_t hollow_ = kOutlineOnly;
    std::map<DrawingType, uint32_t> idCounters_;
};

}  // namespace odentra
