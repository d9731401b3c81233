#pragma once

#include <QWidget>
#include <array>
#include <vector>

#include "viewer/image/wrapper_image.h"

class QSlider;

namespace odentra {

struct SliderRow {
    const char* name;
    PropertyId property;
    int top;
};

inline constexpr std::array kSliderRows{
    SliderRow{"Brightness", PropertyId::Brightness, 2},
    SliderRow{"Contrast", PropertyId::Contrast, 17},
    SliderRow{"Gamma", PropertyId::Gamma, 32},
};

inline constexpr int kSliderHeight = 14;

/// The control panel's sliders. Its height decides how many of them show.
class COPTAVHistoSettingsWnd : public QWidget {
public:
    COPTAVHistoSettingsWnd(const ImageLink& image, QWidget* parent);

    /// Moves a slider without setting its property.
    void ShowPosition(size_t row, int position);

private:
    QSlider* CreateTrackbarRow(const SliderRow& row);
    static void InitTrackbar(QSlider& slider);
    void OnHScroll(PropertyId property, int position);

    const ImageLink& image_;
    std::vector<QSlider*> sliders_;
};

}  // namespace odentra
