#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "header/xml/xml_error.h"
#include "header/xml/xml_fields.h"
#include "platform/file.h"
#include "platform/geometry.h"

namespace odentra {

class CCoreGroupData;

/// Group files store these numbers.
enum class GroupClassID : int32_t {
    Item = 0,
    Group = 1,
    Image = 2,
    Template = 3,
    Series = 4,
    Context = 5,
    SeriesImage = 6,
    ContextImage = 7,
};

/// Anything that a group file lists, and the base of the groups themselves.
///
/// Each class of the family handles its own members and leaves the rest to its base: always in
/// `ReadXml` and `WriteXml`, and in `Clear` and `Reset` when `withBase` is set.
class CCoreItemData {
public:
    /// In units of the group's screen size.
    Rect frame;

    CCoreItemData() = default;
    CCoreItemData(const CCoreItemData& other) { CopyFrom(other); }
    /// Clears the target first. It keeps its last error.
    CCoreItemData& operator=(const CCoreItemData& other);
    virtual ~CCoreItemData() = default;

    /// The hook for a diagnostic walk; no class has anything to say.
    virtual void Dump() const {}
    /// Every element is optional. The members of the object's own class start from their defaults,
    /// those of its bases from their present values.
    virtual void ReadXml(const CXmlNode& node);
    virtual void WriteXml(CXmlNode& node);
    /// Releases what the object owns.
    virtual void Clear(bool /*withBase*/) {}
    /// Restores the defaults.
    virtual void Reset(bool withBase);
    void ClearAndReset(bool withBase);

    virtual GroupClassID GetClassID() const { return GroupClassID::Item; }
    /// False only for an empty frame of a series.
    virtual bool HasImage() const { return true; }

    CCoreGroupData* GetParent() const { return parent_; }
    void SetParent(CCoreGroupData* parent) { parent_ = parent; }

    /// An image's file name within the group's folder, or a group's own path; code page 1252.
    const std::string& GetIdentifier() const { return identifier_; }
    void SetIdentifier(std::string_view identifier);
    /// The file that the identifier names, for a group in `folder`. Identifiers were written where
    /// a backslash parts folders and case does not count, and are looked up accordingly.
    Path GetFilePath(const Path& folder) const;

    /// Why a group's last failed load or save failed. A later success does not clear it.
    XmlError GetLastErrorCode() const { return lastErrorCode_; }
    const std::string& GetLastErrorText() const { return lastErrorText_; }

protected:
    void SetLastError(XmlError code, std::string text);
    /// Makes a path that the caller chose the identifier.
    void IdentifyAs(const Path& path);
    /// For an identifier that comes from a file, and so must never say where to write.
    void SetStoredIdentifier(std::string_view identifier);
    /// The path behind an identifier that the caller chose.
    const std::optional<Path>& ChosenPath() const { return chosenPath_; }

private:
    void CopyFrom(const CCoreItemData& other);
    XmlFields FrameFields();

    XmlError lastErrorCode_ = XmlError::None;
    std::string lastErrorText_;
    CCoreGroupData* parent_ = nullptr;
    std::string identifier_;
    std::optional<Path> chosenPath_;
};

}  // namespace odentra
