#pragma once

#include <QWidget>
#include <vector>

#include "viewer/image/wrapper_image.h"

class QLabel;

namespace odentra {

class CColorButton;
class COPTAVHistoSettingsWnd;
struct PanelButton;

/// The small window that adjusts how a radiograph is shown. It keeps no settings of its own: after
/// every change it shows what the image's properties say.
class COPTAVHistoCtrlWnd final : public QWidget, public CMOXWrapperImage::IListener {
public:
    explicit COPTAVHistoCtrlWnd(QWidget* owner);

    /// Lets the previous image go. False, with nothing attached, unless this one is a radiograph.
    bool AttachImage(CMOXWrapperImage* image);
    bool HasImage() const { return static_cast<bool>(image_); }
    void Refresh();

    void OnReset();
    void OnNegative();
    /// Chooses the map, or grey when it is chosen already.
    void OnColorMap(int32_t map);
    void OnFilter(PropertyId filter);

    void OnImageChanged(CMOXWrapperImage& image, int hint) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct ShownButton {
        const PanelButton* row;
        CColorButton* widget;
    };

    /// Returns the height that the sliders take.
    int RefreshSliders(int panelWidth);
    void RefreshButtons();
    void CreateButtons(int top, int filterRowOffset);
    void CreateButton(const PanelButton& row, const QRect& place, const QString& pictureSuffix);
    void DeleteButtons();
    void OnButton(const PanelButton& row);

    ImageLink image_{*this};
    COPTAVHistoSettingsWnd* settings_;
    QLabel* valueText_;
    std::vector<ShownButton> buttons_;
};

}  // namespace odentra
