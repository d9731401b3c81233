#pragma once

#include <QWidget>

#include "viewer/image/wrapper_image.h"

namespace odentra {

/// Shows a file's icon image, through a wrapper of its own.
class CMOXPreview final : public QWidget, public CMOXWrapperImage::IListener {
public:
    explicit CMOXPreview(QWidget* parent);

    /// The previous image goes in any case. Returns whether there is a new one.
    bool LoadImage(const Path& path);
    void ReleaseImage();
    void SetBackground(Brush background) { background_ = background; }
    /// False without an image, or when the image refuses.
    bool SetDisplayProperty(int32_t value, PropertyId id);

    void OnImageChanged(CMOXWrapperImage& image, int hint) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ApplyDisplayDefaults();

    ImageLink image_{*this};
    Brush background_ = kNullBrush;
};

}  // namespace odentra
