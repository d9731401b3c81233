/*
 * Builds graphic objects from a drawing store and draws them on a window or a given device
 * context. Prepare settles the display rectangle, zoom, pixel size and font before it loads the
 * records, because loading and Create read them. CreateShape, CreateFigure and CreateOrthoLine all
 * end in Create, which numbers the object, dresses it, gives it its points and then links it to
 * the current reference. New objects go to the front of objects_, so DrawAll walks the list from
 * the back to keep the newest on top.
 */
#include "annotations/overlay/draw_overlay.h"

#include <cmath>
#include <unordered_map>

#include "annotations/shapes/implant.h"
#include "annotations/shapes/text.h"
#include "primitives/display_helpers.h"

namespace odentra {
namespace {

constexpr Colour kImplantOutline = MakeColour(128, 128, 0);
// A stored font height above this is in display units.
constexpr int kMaxFontPixels = 100;

// NaN already fails the comparisons with 0, so the finite tests are left to catch infinity.
bool IsCalibrated(const PixelSize& size) {
    return size.x > 0 && size.y > 0 && std::isfinite(size.x) && std::isfinite(size.y);
}

// Relies on the order of the enumerators: a kind inserted between FreeHand and Spline moves from
// CreateShape to CreateFigure.
bool IsFigure(ObjectKind kind) {
    return kind >= ObjectKind::FreeHand && kind <= ObjectKind::Spline;
}

bool DrawsAtCreation(const Creator& creator, const DeviceContext& dc) {
    return creator.firstDrawing == FirstDrawing::Always ||
           (creator.firstDrawing == FirstDrawing::UnlessPrinting && !dc.IsPrinter());
}

}  // namespace

void CDrawOverlay::Prepare(CDrawingStore& store, const OverlaySetup& setup) {
    if (prepared_) return;
    prepared_ = true;
    store_ = &store;
    ShowObjects(setup.show);
    imageSize_ = setup.imageSize;
    zoom_ = setup.zoom;
    // Not through SetDisplayRect: that counts as a change, and rescaling shrinks a text's font.
    if (setup.displayRect) {
        displayRect_ = *setup.displayRect;
    } else {
        SetDisplayRect(std::nullopt);
    }
    // RimOf divides by the pixel size to place the rim of a circle given in millimetres, so a zero
    // or infinite side is replaced before any record is read.
    SetPixelSize(IsCalibrated(setup.pixelSize) ? setup.pixelSize : PixelSize{1, 1});

    // When the flag is kept, LoadObjects sees it and turns each text and implant as it loads. When
    // it is cleared here, the records are already mirrored and must load as they are.
    if (store.mirrorPending && !setup.keepMirrorFlag) {
        store.MirrorDrawings();
        store.mirrorPending = false;
        MirrorAll();
    }
    // Has to precede loading, since SettingFor reads font_ for each object. Without a device
    // context font_ stays empty and the text metrics decide.
    if (const DrawingFont* font = setup.dc ? store.GetFont(0) : nullptr) font_ = *font;
    LoadObjects(store, setup.dc);
}

// Works in floating point and rounds once at the end. If the mean side is half of
// kUnitsPerDisplay, a width of 30 gives 15. A small width can come out as 0, which PenWidthOf
// raises to 1.
int CDrawOverlay::ScaleLineWidth(int width) const {
    return Round(static_cast<double>(MeanSide(displayRect_)) * width / kUnitsPerDisplay);
}

ObjectPtr CDrawOverlay::CreateShape(ObjectKind kind, const Creation& creation) {
    return IsFigure(kind) ? nullptr : Create(kind, creation);
}

ObjectPtr CDrawOverlay::CreateFigure(ObjectKind kind, const Creation& creation) {
    return IsFigure(kind) ? Create(kind, creation) : nullptr;
}

ObjectPtr CDrawOverlay::CreateOrthoLine(const Creation& creation, bool visible) {
    Creation plain = creation;
    // LoadOrthoLine passes a creation whose params are filled when the record has a label, and a
    // plain line must not carry them.
    plain.params.reset();
    ObjectPtr line = Create(ObjectKind::Perpendicular, plain);
    line->SetVisible(visible);  // Once it is bound, for its reference has a say.
    return line;
}

ObjectPtr CDrawOverlay::Create(ObjectKind kind, const Creation& creation) {
    const Creator* creator = FindCreator(kind);
    if (!creator || creation.points.size() < creator->minPoints) return nullptr;
    // Owned here so that it lasts until the object is drawn. The window may yield no context,
    // which is why the later uses of dc test for null.
    const std::unique_ptr<DeviceContext> windowContext = creation.dc ? nullptr : WindowContext();
    DeviceContext* dc = creation.dc ? creation.dc : windowContext.get();

    const auto [object, points] = creator->make(creation, SettingFor(dc));
    // Kinds with the same counter share one run of numbers, starting at 0. For a loaded record,
    // Adopt afterwards replaces the id where it differs.
    object->SetIndex(static_cast<int32_t>(idCounters_[creator->counter]++));
    Dress(*object, creation);
    object->SetRects(displayRect_, imageSize_);
    object->SetPoints(points, GetDisplayOrigin(), creation.coordinates);
    Connect(object, creation);
    UpdateMeasure(*object);
    // Under an empty clip rectangle nothing shows, but handles are placed and texts measured.
    if (dc && DrawsAtCreation(*creator, *dc)) object->Draw(*dc, displayRect_, clipRect_);

    objects_.push_front(object);
    // Loading sets noUndo, so stored objects cannot be undone and the existing history is left
    // alone.
    if (!creation.noUndo && kind != ObjectKind::MeasuredPolyline) {
        PushOperation({object}, {.type = OperationType::Add});
    }
    return object;
}

CreationSetting CDrawOverlay::SettingFor(const DeviceContext* dc) const {
    CreationSetting setting{imageSize_, pixelSize_, hollow_};
    if (dc) setting.textMetrics = dc->GetTextMetrics();
    setting.font.characterSet = static_cast<int>(GetCharsetFromCodePage());
    setting.font.height = setting.textMetrics.height;
    setting.font.weight = setting.textMetrics.weight;
    if (font_) {
        const int height = font_->height;
        // The result is negative or zero for either kind of stored height. 12 and -12 both give
        // -12, while 300 is scaled from display units first. The test uses the signed value, so
        // -300 counts as pixels and stays -300.
        setting.font.height =
            -(height > kMaxFontPixels ? ScaleLineWidth(height) : std::abs(height));
        setting.font.weight = font_->weight;
    }
    return setting;
}

void CDrawOverlay::Dress(CGraphicObject& object, const Creation& creation) const {
    // Implants take only the style of the current pen. A tracing object that comes without params
    // falls through all branches and keeps what its creator gave it.
    if (object.IsImplant()) {
        object.SetPen(defaultPen_.style, 1, kImplantOutline);
    } else if (!object.IsTracingObject()) {
        object.SetPen(defaultPen_.style, defaultPen_.width, defaultPen_.colour);
    } else if (creation.params) {
        object.SetLabel(creation.params->label);
        object.SetLineWidth(creation.params->width);
        object.SetLineColour(creation.params->colour);
        object.SetVisible(creation.params->visible);
        object.SetTracing(creation.details.tracingId, creation.details.tracingAttribute);
    }
}

// What can only be done once the object has its points.
void CDrawOverlay::Connect(const ObjectPtr& object, const Creation& creation) {
    // Tested before IsLine, so that a perpendicular binds to the current reference and never
    // replaces it.
    if (const auto line = std::dynamic_pointer_cast<CGraphicOrthoLine>(object)) {
        const ReferencePtr reference = GetCurrentReference();
        line->SetReference(reference);
        if (reference) reference->AddDependent(line);
    } else if (object->IsLine()) {
        currentReference_ = AsReference(object);
    } else if (auto* spline = dynamic_cast<CGraphicSpline*>(object.get())) {
        spline->SetTags(creation.details.tags);
        if (creation.params) spline->SetNames(creation.details.tagNames);
        spline->ComputeRotationCentre(displayRect_);
    }
}

void CDrawOverlay::DrawAll(std::span<const SDrawingRecord> records, DeviceContext* dc) {
    const std::unique_ptr<DeviceContext> windowContext = dc ? nullptr : WindowContext();
    DeviceContext* target = dc ? dc : windowContext.get();
    if (target && !objects_.empty()) {
        std::unordered_map<int32_t, const SDrawingRecord*> firstWithId;
        // emplace leaves an existing key alone, which is what lets the first record with an id
        // win.
        for (const SDrawingRecord& record : records) firstWithId.emplace(record.id, &record);

        for (auto next = objects_.rbegin(); next != objects_.rend(); ++next) {
            CGraphicObject& object = **next;
            // The flag is cleared only after the loop, so each object gets the same value. With no
            // target or no objects it stays set for the next call.
            object.SetRescale(displayChanged_);
            const auto found = firstWithId.find(object.GetId());
            if (found != firstWithId.end()) ApplyPen(*found->second, object);
            object.Draw(*target, displayRect_, DrawingClip());
        }
        displayChanged_ = false;
        target->RemoveClip();
    }
    if (dc && !rubberRect_.IsEmpty()) DrawRubberBand(*dc);
}

void CDrawOverlay::ApplyPen(const SDrawingRecord& record, CGraphicObject& object) const {
    // Implants keep the fixed outline from Dress. For other objects the width is worked out anew
    // at each drawing, so one in display units follows the display size.
    if (record.type == DrawingType::Implant || record.type == DrawingType::Text) return;
    object.SetPenWidth(PenWidthOf(record));
    object.SetPenColour(record.colour);
}

void CDrawOverlay::DrawRubberBand(DeviceContext& dc) const {
    const SavedState saved(dc);
    dc.SelectPen({PenStyle::Dot, 1, kWhite});
    dc.SelectBrush(kNullBrush);
    // Copy rather than the Xor of FeedbackContext: this band is part of a repaint, and painting it
    // twice must not erase it.
    dc.SetRasterOp(RasterOp::Copy);
    dc.SetBackgroundMode(BackgroundMode::Transparent);
    dc.DrawRectangle(rubberRect_);
}

void CDrawOverlay::MirrorAll() {
    // ObjectsInHistory lists an object once even if several operations hold it. Flipping a text
    // twice would leave it unturned.
    for (const ObjectPtr& object : ObjectsInHistory()) {
        if (auto* text = dynamic_cast<CGraphicText*>(object.get())) {
            text->SetMirrored(!text->IsMirrored());
        } else if (auto* implant = dynamic_cast<CGraphicImplant*>(object.get())) {
            implant->SetAngle(WrapAngle(-implant->GetAngle()));
        }
    }
    COverlayMgnt::MirrorAll();
}

void CDrawOverlay::DrawRubberRect(const Rect& rect) { XorRectangle(rect, Reach::Window); }

void CDrawOverlay::DrawRubberCircle(Point centre, Point rim) {
    XorCircle(centre, rim, Reach::Window);
}

void CDrawOverlay::DrawRubberLine(Point from, Point to) {
    // The polyline is drawn in copy mode with the current pen, so unlike the plain line below, a
    // second call does not erase it.
    if (currentTool_ == ToolKind::OrthoLine) {
        DrawRubberPolyline({from, to});
    } else if (const auto dc = FeedbackContext(Reach::Display)) {
        dc->DrawLine(from, to);
    }
}

}  // namespace odentra
