/*
 * Loads a file's image into a small widget and paints it fitted on the background. LoadImage
 * replaces the image and applies its colour map; later changes arrive through OnImageChanged,
 * which only asks for a repaint, so that drawing stays in paintEvent.
 */
#include "viewer/windows/preview.h"

#include "viewer/image/image_painting.h"
#include "viewer/painting/qt_device_context.h"
#include "viewer/windows/message_boxes.h"
#include "viewer/windows/qt_conversions.h"

namespace odentra {

CMOXPreview::CMOXPreview(QWidget* parent) : QWidget{parent} { setAccessibleName("Preview image"); }

bool CMOXPreview::LoadImage(const Path& path) {
    ReleaseImage();
    image_.Reset(OpenWrapperImage(path, ImageState::Preview));
    if (image_) ApplyDisplayDefaults();
    return static_cast<bool>(image_);
}

void CMOXPreview::ReleaseImage() {
    image_.Reset();
    update();
}

bool CMOXPreview::SetDisplayProperty(int32_t value, PropertyId id) {
    return image_ && image_->Set(id, value);
}

// The preview shows the stored colour map and the stored orientation, as the view will.
void CMOXPreview::ApplyDisplayDefaults() {
    // An image without a stored colour map gets 0.
    SetDisplayProperty(image_->GetNumber(PropertyId::ColourMap).value_or(0), PropertyId::ColourMap);
}

void CMOXPreview::OnImageChanged(CMOXWrapperImage& /*image*/, int /*hint*/) { update(); }

void CMOXPreview::paintEvent(QPaintEvent* /*event*/) {
    const DeferredMessages deferredMessages;
    QPainter painter{this};
    QtDeviceContext dc{painter};
    const Rect area = RectOfSize(size());
    const Rect place = image_ ? GetFitRect(area, *image_, kNeverEnlarge) : Rect{};
    // An image that cannot be painted is dropped, so the next paint shows only the background and
    // does not repeat the failure.
    if (!PaintOnBackground(dc, area, image_.Get(), place, background_)) image_.Reset();
}

}  // namespace odentra
