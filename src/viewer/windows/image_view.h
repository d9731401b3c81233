#pragma once

#include <QAbstractScrollArea>

#include "platform/device_context.h"

class QPrinter;

namespace odentra {

class CAppliQZViewerDoc;
class CMainFrame;

/// Shows the document's image, fitted and centred on black, and prints it. In full-screen mode the
/// image has its own size and scrolls.
class CAppliQZViewerView : public QAbstractScrollArea {
public:
    CAppliQZViewerView(CAppliQZViewerDoc& document, CMainFrame& frame);

    /// The image has changed.
    void OnUpdate();
    /// Fits the image anew and gives its place, before scrolling. All zero without an image.
    Rect GetImageRect();
    void OnDraw(DeviceContext& dc);

    /// Asks for one page, turned to suit the image.
    void OnPreparePrinting(QPrinter& printer) const;
    /// A failure is reported to the user.
    bool OnPrint(QPrinter& printer);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void OnSize();
    void OnLButtonDblClk();
    void OnRButtonDown();
    void SetScrollSizes(Size content);
    Point ScrollPosition() const;

    CAppliQZViewerDoc& document_;
    CMainFrame& frame_;
    Rect imageRect_;
    /// No new attempt is made, and no second message shown, until the image changes.
    bool paintFailed_ = false;
};

}  // namespace odentra
