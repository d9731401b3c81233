/*
 * Makes a slider for each entry of kSliderRows and ties it to an image property. A user's move
 * goes through OnHScroll to the image, while ShowPosition moves a slider without touching the
 * image. A slider's index in sliders_ is its row in the table.
 */
#include "viewer/windows/settings_window.h"

#include <QSlider>

namespace odentra {
namespace {

constexpr int kSliderLeft = 10;
constexpr int kSliderWidth = 78;
constexpr int kLowestPosition = -128;
constexpr int kHighestPosition = 127;

}  // namespace

COPTAVHistoSettingsWnd::COPTAVHistoSettingsWnd(const ImageLink& image, QWidget* parent)
    : QWidget{parent}, image_{image} {
    for (const SliderRow& row : kSliderRows) sliders_.push_back(CreateTrackbarRow(row));
}

QSlider* COPTAVHistoSettingsWnd::CreateTrackbarRow(const SliderRow& row) {
    auto* slider = new QSlider{Qt::Horizontal, this};
    slider->setAccessibleName(row.name);
    slider->setGeometry(kSliderLeft, row.top, kSliderWidth, kSliderHeight);
    // Done before the signal is connected, so setting up sends no value to the image.
    InitTrackbar(*slider);
    connect(slider, &QSlider::valueChanged, this,
            [this, row](int position) { OnHScroll(row.property, position); });
    return slider;
}

void COPTAVHistoSettingsWnd::InitTrackbar(QSlider& slider) {
    slider.setRange(kLowestPosition, kHighestPosition);
    slider.setPageStep(1);
    slider.setValue(0);
}

void COPTAVHistoSettingsWnd::ShowPosition(size_t row, int position) {
    // Without the blocker, setValue would reach OnHScroll and set the property.
    const QSignalBlocker blocker{sliders_[row]};
    sliders_[row]->setValue(position);
}

void COPTAVHistoSettingsWnd::OnHScroll(PropertyId property, int position) {
    if (image_) image_->Set(property, position);
}

}  // namespace odentra
