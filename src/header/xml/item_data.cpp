/*
 * Holds what every entry of a group file shares: a frame, a parent link and an identifier with its
 * file lookup. Identifier text read from a file is stored alone, while one set by the caller also
 * fills chosenPath_, which a group's Save prefers. Reading starts with a virtual clear and reset,
 * so derived classes must call this ReadXml before they read their own members.
 */
#include "header/xml/item_data.h"

#include <algorithm>
#include <climits>

#include "platform/folders.h"
#include "platform/text.h"

namespace odentra {
namespace {

Path ToPath(std::string_view identifier) {
    std::string path = Cp1252ToUtf8(identifier);
    // Replacing after the conversion is sound, as a backslash byte in UTF-8 never belongs to a
    // longer character. "IMG\a.dcm" becomes "IMG/a.dcm".
    std::ranges::replace(path, '\\', '/');
    return path;
}

Path FindIgnoringCase(const Path& folder, const Path& name) {
    Path exact = folder / name;
    // An exact match spares the listing and wins over names that differ in case. With no match the
    // exact path comes back, so callers must still expect a missing file.
    if (FileExists(exact) || IsFolder(exact)) return exact;
    for (const std::string& entry : ListFolder(folder)) {
        if (EqualsIgnoringCase(entry, name.native())) return folder / entry;
    }
    return exact;
}

}  // namespace

CCoreItemData& CCoreItemData::operator=(const CCoreItemData& other) {
    if (this != &other) {
        // Virtual, so it releases what the whole object owns before derived assignments copy their
        // parts. Without the check above, self-assignment would lose the content.
        Clear(true);
        CopyFrom(other);
    }
    return *this;
}

void CCoreItemData::ReadXml(const CXmlNode& node) {
    // Every reading starts here, and without the flag these reach the object's own class only.
    ClearAndReset(false);
    if (const auto identifier = node.SelectNode("Identifier")) {
        SetStoredIdentifier(identifier->GetText());
    }
    ReadFields(node, FrameFields());
}

void CCoreItemData::WriteXml(CXmlNode& node) {
    node.WriteIntElement("ClassID", static_cast<int32_t>(GetClassID()));
    node.WriteElement("Identifier", identifier_);
    WriteFields(node, FrameFields());
}

void CCoreItemData::Reset(bool /*withBase*/) {
    SetLastError(XmlError::None, {});
    CopyFrom(CCoreItemData{});
}

void CCoreItemData::ClearAndReset(bool withBase) {
    Clear(withBase);
    Reset(withBase);
}

void CCoreItemData::SetIdentifier(std::string_view identifier) {
    SetStoredIdentifier(identifier);
    if (!identifier_.empty()) chosenPath_ = ToPath(identifier_);
}

Path CCoreItemData::GetFilePath(const Path& folder) const {
    // Drops a leading slash, which would otherwise replace the folder when joined.
    const Path relative = ToPath(identifier_).relative_path();
    if (relative.native().size() > PATH_MAX) return folder / relative;
    Path path = folder;
    for (const Path& name : relative) path = FindIgnoringCase(path, name);
    return path;
}

void CCoreItemData::SetLastError(XmlError code, std::string text) {
    lastErrorCode_ = code;
    lastErrorText_ = std::move(text);
}

void CCoreItemData::IdentifyAs(const Path& path) {
    identifier_ = Utf8ToCp1252(path.native());
    // Kept as given, since code page 1252 cannot hold every character and the identifier may not
    // turn back into the path.
    chosenPath_ = path;
}

void CCoreItemData::SetStoredIdentifier(std::string_view identifier) {
    identifier_ = identifier;
    chosenPath_.reset();
}

// Leaves out the last error, and copies the parent link without entering the copy in that group.
void CCoreItemData::CopyFrom(const CCoreItemData& other) {
    frame = other.frame;
    parent_ = other.parent_;
    identifier_ = other.identifier_;
    chosenPath_ = other.chosenPath_;
}

XmlFields CCoreItemData::FrameFields() {
    return {{"FrameLocation/X1", &frame.left},
            {"FrameLocation/Y1", &frame.top},
            {"FrameLocation/X2", &frame.right},
            {"FrameLocation/Y2", &frame.bottom}};
}

}  // namespace odentra
