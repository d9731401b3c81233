#pragma once

#include <optional>
#include <string>

#include "viewer/document/commands.h"
#include "viewer/image/wrapper_image.h"

namespace odentra {

/// Holds the one image that the viewer shows, and carries out the Tools commands on it.
class CAppliQZViewerDoc final : public CMOXWrapperImage::IListener {
public:
    /// The window that shows the document.
    class IFrame {
    public:
        /// The image is another one, or there is none any more.
        virtual void RefreshFromImage() = 0;
        virtual void UpdateAllViews(int hint) = 0;

    protected:
        ~IFrame() = default;
    };

    void SetFrame(IFrame* frame) { frame_ = frame; }

    /// The previous image goes in any case. A failure is reported to the user.
    bool OnOpenDocument(const Path& path);
    void OnCloseDocument();

    /// Null while nothing is open.
    CMOXWrapperImage* GetImage() const { return image_.Get(); }
    /// The image's file name, in the file system's bytes.
    const std::string& GetTitle() const { return title_; }

    /// The viewer never saves, so the flag has no consequences.
    bool IsModified() const { return modified_; }
    void SetModifiedFlag(bool modified) { modified_ = modified; }

    void OnToolsCommand(Command id);
    CommandState OnUpdateToolsCommand(Command id);
    /// The value of the command's property; none when the image does not have it.
    std::optional<int32_t> ApplyToolsCommand(Command id, Access access);

    void OnImageChanged(CMOXWrapperImage& image, int hint) override;

private:
    void Replace(WrapperRef image, std::string title);

    ImageLink image_{*this};
    IFrame* frame_ = nullptr;
    std::string title_;
    bool modified_ = false;
};

/// What the user is told when a file gives no picture.
void ShowReadError();

}  // namespace odentra
