/*
 * Opens, replaces and closes the one image of the viewer, and runs the Tools commands on it.
 * Opening and closing both end in Replace, which swaps image and title together before it tells
 * the frame. Tools commands and the state of their menu entries share ApplyToolsCommand and differ
 * only in the access they ask for.
 */
#include "viewer/document/document.h"

#include <algorithm>
#include <utility>

#include "platform/message.h"
#include "platform/text.h"
#include "viewer/image/wait_cursor.h"

namespace odentra {
namespace {

// "T0001234a.dx" accompanies an image and is none itself. The rule also turns "maria.pano" away.
bool IsRefusedName(const Path& path) { return Contains(ToLower(path.filename().string()), "a."); }

// Null stands for a refused name as well as for a file that does not open; the caller treats both
// alike.
WrapperRef OpenForViewing(const Path& path) {
    if (IsRefusedName(path)) return nullptr;
    const WaitCursor waitCursor;
    WrapperRef image = OpenWrapperImage(path, ImageState::Full);
    if (image) {
        image->Set(PropertyId::LogoShown, kOn);
        image->Set(PropertyId::CRProcessing, kOn);
    }
    return image;
}

const ToolsCommand* FindToolsCommand(Command id) {
    const auto* command = std::ranges::find(kToolsCommands, id, &ToolsCommand::id);
    return command == kToolsCommands.end() ? nullptr : command;
}

}  // namespace

bool CAppliQZViewerDoc::OnOpenDocument(const Path& path) {
    // Lets go of the old image before the new one is loaded, so that the document does not hold
    // both. The frame hears of it only in Replace.
    image_.Reset();
    WrapperRef image = OpenForViewing(path);
    if (!image) {
        // Closes first, so that the frame has been told that the image is gone by the time the
        // message appears.
        OnCloseDocument();
        ShowReadError();
        return false;
    }
    const std::string storedName{image->GetText(PropertyId::FileName)};
    Replace(std::move(image), storedName.empty() ? path.filename().string() : storedName);
    return true;
}

void CAppliQZViewerDoc::OnCloseDocument() { Replace(nullptr, {}); }

void CAppliQZViewerDoc::Replace(WrapperRef image, std::string title) {
    image_.Reset(std::move(image));
    title_ = std::move(title);
    modified_ = false;
    if (!frame_) return;
    frame_->RefreshFromImage();
    frame_->UpdateAllViews(0);
}

void CAppliQZViewerDoc::OnToolsCommand(Command id) {
    const WaitCursor waitCursor;
    ApplyToolsCommand(id, Access::Set);
}

CommandState CAppliQZViewerDoc::OnUpdateToolsCommand(Command id) {
    const auto number = ApplyToolsCommand(id, Access::Get);
    if (!number) return {};
    // The lookup cannot give null here, because ApplyToolsCommand has already found the command if
    // there is a number.
    return {.enabled = true, .checked = FindToolsCommand(id)->hasCheckMark && number == kOn};
}

std::optional<int32_t> CAppliQZViewerDoc::ApplyToolsCommand(Command id, Access access) {
    const ToolsCommand* command = FindToolsCommand(id);
    if (!image_ || !command) return std::nullopt;
    // The table's number goes in as the value to set, and the same variable is read afterwards as
    // the result.
    PropertyValue value = command->number;
    if (!image_->Property(command->property, value, access)) return std::nullopt;
    return std::get<int32_t>(value);
}

void CAppliQZViewerDoc::OnImageChanged(CMOXWrapperImage& /*image*/, int hint) {
    if (frame_) frame_->UpdateAllViews(hint);
}

void ShowReadError() { ShowMessage("Read file error", "Error"); }

}  // namespace odentra
