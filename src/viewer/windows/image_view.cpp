/*
 * Shows the document's image in a scroll area and prints it on a page. GetImageRect works out
 * where the image lies and sets the scroll bars; painting and the choice of the page's orientation
 * then read the stored imageRect_, so a new image or size has to pass through OnUpdate or OnSize
 * first. Screen and printer are both painted through a QtDeviceContext.
 */
#include "viewer/windows/image_view.h"

#include <QMouseEvent>
#include <QPrinter>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "viewer/image/image_painting.h"
#include "viewer/image/wait_cursor.h"
#include "viewer/painting/qt_device_context.h"
#include "viewer/printing/page_layout.h"
#include "viewer/windows/main_frame.h"
#include "viewer/windows/message_boxes.h"
#include "viewer/windows/qt_conversions.h"

namespace odentra {
namespace {

// Finer than any radiograph. At Qt's 1200 the bitmap of a page would take half a gigabyte.
constexpr int kPrintDotsPerInch = 300;
constexpr int kScrollStep = 32;

void SetScrollRange(QScrollBar& bar, int content, int visible) {
    // Content of 1000 in a view of 800 scrolls from 0 to 200. Content that fits gives the range 0
    // to 0, where there is nothing to scroll.
    bar.setRange(0, std::max(0, content - visible));
    bar.setPageStep(visible);
    bar.setSingleStep(kScrollStep);
}

}  // namespace

CAppliQZViewerView::CAppliQZViewerView(CAppliQZViewerDoc& document, CMainFrame& frame)
    : QAbstractScrollArea{&frame}, document_{document}, frame_{frame} {
    setAccessibleName("Image");
    setFrameShape(QFrame::NoFrame);
    // Qt then does not clear the viewport before a paint event, so OnDraw has to cover all of it,
    // background included.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void CAppliQZViewerView::OnUpdate() {
    // Gives painting another try after a failure.
    paintFailed_ = false;
    frame_.FitToImage();
    OnSize();
}

void CAppliQZViewerView::OnSize() {
    // Called for what it stores, the rectangle and the scroll ranges; the result is not needed
    // here.
    GetImageRect();
    viewport()->update();
}

Rect CAppliQZViewerView::GetImageRect() {
    CMOXWrapperImage* image = document_.GetImage();
    const bool scrolls = image && frame_.IsFullScreen();
    Rect area = RectOfSize(viewport()->size());
    // In full screen the area grows to the image's size, so the image is scrolled instead of
    // shrunk: a view of 1920 x 1080 and an image of 2400 x 1000 give 2400 x 1080.
    if (scrolls) area = Unite(area, Rect::At({}, image->GetSize()));
    imageRect_ = image ? GetFitRect(area, *image, kNeverEnlarge) : Rect{};
    // A fitted image can be a pixel too high, which is no reason for a scroll bar.
    SetScrollSizes(scrolls ? imageRect_.Extent() : Size{});
    return imageRect_;
}

void CAppliQZViewerView::SetScrollSizes(Size content) {
    SetScrollRange(*horizontalScrollBar(), content.width, viewport()->width());
    SetScrollRange(*verticalScrollBar(), content.height, viewport()->height());
}

Point CAppliQZViewerView::ScrollPosition() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void CAppliQZViewerView::OnDraw(DeviceContext& dc) {
    // After a failure only the background is painted, or each repaint would show the message
    // again.
    CMOXWrapperImage* image = paintFailed_ ? nullptr : document_.GetImage();
    // Has to be read before painting, because only the change from false to true shows that this
    // paint did the conversion.
    const bool converts = image && !image->HasDib();
    const Rect place = imageRect_.Translated(Point{} - ScrollPosition());
    if (!PaintOnBackground(dc, RectOfSize(viewport()->size()), image, place, kBlack)) {
        paintFailed_ = true;
        ShowReadError();
    } else if (converts && image->HasDib()) {
        // Converting can rewrite the display settings and the size in the record.
        QTimer::singleShot(0, this, [this] {
            frame_.RefreshControlPanel();
            // The old rectangle is copied first, as GetImageRect overwrites it. Only a real change
            // makes the frame fit itself again.
            if (const Rect before = imageRect_; GetImageRect() != before) OnUpdate();
        });
    }
}

void CAppliQZViewerView::OnPreparePrinting(QPrinter& printer) const {
    // A square image, or none, gives portrait.
    const bool wide = imageRect_.Width() > imageRect_.Height();
    printer.setPageOrientation(wide ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setDocName(FromPath(document_.GetTitle()));
}

bool CAppliQZViewerView::OnPrint(QPrinter& printer) {
    CMOXWrapperImage* image = document_.GetImage();
    if (!image) return false;
    // Declared first and so destroyed last, after the wait cursor and the painter.
    const DeferredMessages deferredMessages;
    const WaitCursor waitCursor;
    // Set before painting begins, and before the page is measured: width() and height() count in
    // this resolution, so 8 inches make 2400 pixels.
    printer.setResolution(kPrintDotsPerInch);

    QPainter painter;
    if (painter.begin(&printer)) {
        painter.setRenderHint(QPainter::LosslessImageRendering);
        QtDeviceContext dc{painter};
        if (!PrintPage(dc, *image, {printer.width(), printer.height()})) {
            printer.abort();
            ShowReadError();
            return false;
        }
        // If the job cannot be finished, control falls through to the same message as when it
        // cannot begin.
        if (painter.end()) return true;
    }
    ShowMessage("The page could not be printed.", "Error");
    return false;
}

void CAppliQZViewerView::OnLButtonDblClk() {
    // Without an image full screen cannot be entered, but it can still be left.
    if (!document_.GetImage() && !frame_.IsFullScreen()) return;
    frame_.ToggleFullScreen();
    // The layout gives the viewport its new size, to which OnSize then fits the image.
    frame_.RecalcLayout();
    OnSize();
}

void CAppliQZViewerView::OnRButtonDown() {
    if (document_.GetImage() && !frame_.IsFullScreen()) frame_.ShowComments();
}

void CAppliQZViewerView::paintEvent(QPaintEvent* /*event*/) {
    const DeferredMessages deferredMessages;
    QPainter painter{viewport()};
    QtDeviceContext dc{painter};
    OnDraw(dc);
}

void CAppliQZViewerView::resizeEvent(QResizeEvent* /*event*/) { OnSize(); }

void CAppliQZViewerView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) OnLButtonDblClk();
}

void CAppliQZViewerView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) OnRButtonDown();
}

}  // namespace odentra
