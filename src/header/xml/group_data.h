#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "header/metadata/date_time.h"
#include "header/xml/item_data.h"
#include "primitives/raw_image.h"

namespace odentra {

class CCqzImageData;
class CFmsData;
class CFmsImageData;

/// What the constructors that take a path throw when they cannot load it.
inline constexpr long kGroupLoadFailure = 110;

/// A file that lists images: a full-mouth series, its template or a viewing context. It owns its
/// items and its icon.
class CCoreGroupData : public CCoreItemData {
public:
    static constexpr int32_t kCurrentVersion = 4;

    void ReadXml(const CXmlNode& node) override;
    void WriteXml(CXmlNode& node) override;
    void Clear(bool withBase) override;
    void Reset(bool withBase) override;
    GroupClassID GetClassID() const override { return GroupClassID::Group; }

    /// Appends the file's items to those already there.
    virtual bool Load(const Path& path, bool withIcon);
    bool Load(const Path& path) { return Load(path, true); }
    /// A failure leaves an existing file as it was. An empty identifier becomes the path.
    bool Save(const Path& path);
    /// Saves under an identifier that the caller or `Save` chose, or else over the loaded file. An
    /// identifier that was read from a file never says where to write.
    bool Save();

    int GetItemCount() const { return static_cast<int>(items_.size()); }
    /// Null outside the list.
    CCoreItemData* GetItemAt(int index) const;
    CCoreItemData* GetFirstItem();
    CCoreItemData* GetNextItem();

    /// Ignores null.
    void AddItem(std::unique_ptr<CCoreItemData> item);
    CFmsImageData* AddFmsImage();
    CCqzImageData* AddContextImage();
    CFmsData* AddFmsGroup();
    void SetSingleItem(std::unique_ptr<CCoreItemData> item);
    void RemoveAllItems();

    struct Removal {
        std::unique_ptr<CCoreItemData> item;  ///< Null when the group did not list it.
        CCoreItemData* first = nullptr;       ///< The first of those that remain.
    };
    /// Hands an item back to the caller.
    Removal RemoveItem(const CCoreItemData* item);

    /// A deep copy of a series, a series image or a context image; null for anything else.
    static std::unique_ptr<CCoreItemData> CloneItem(const CCoreItemData* item);

    const SImage* GetIcon() const { return icon_.get(); }
    /// With `detach` the group gives its icon up; without, the result is a copy.
    std::unique_ptr<SImage> GetIcon(bool detach);
    void SetIcon(std::unique_ptr<SImage> icon) { icon_ = std::move(icon); }
    /// An icon whose data does not match its size is dropped.
    void ReadIcon(const CXmlNode& node);
    void WriteIcon(CXmlNode& node) const;

    int32_t GetVersion() const { return values_.version; }
    void SetVersion(int32_t version) { values_.version = version; }
    /// Files store the date only; the time of day is that of construction.
    const CInfosDateTime& GetCreationDate() const { return values_.creationDate; }
    void SetCreationDate(const CInfosDateTime& date) { values_.creationDate = date; }
    /// From YYYYMMDD.
    void SetCreationDateText(std::string_view text) { values_.creationDate.ParseDate(text); }
    const std::string& GetName() const { return values_.name; }
    void SetName(std::string_view name) { values_.name = name; }
    const std::string& GetComments() const { return values_.comments; }
    void SetComments(std::string_view comments) { values_.comments = comments; }
    float GetPixelSize() const { return values_.pixelSize; }
    void SetPixelSize(float size) { values_.pixelSize = size; }
    /// The screen that the frames are laid out on.
    Size GetScreenSize() const { return values_.screenSize; }
    void SetScreenSize(Size size) { values_.screenSize = size; }

protected:
    /// What tells one class's files from another's.
    struct FileFormat {
        std::string_view comment;
        std::string_view root;
        std::string_view otherRoot;  ///< Also accepted on loading, unless empty.
    };

    CCoreGroupData() = default;
    CCoreGroupData(const CCoreGroupData& other);
    CCoreGroupData& operator=(const CCoreGroupData& other);

    virtual FileFormat Format() const = 0;
    void SetLoadedPath(const Path& path) { values_.loadedPath = path; }

private:
    struct Values {
        int32_t version = kCurrentVersion;
        CInfosDateTime creationDate = CInfosDateTime::Now();
        std::string name;
        std::string comments;
        float pixelSize = 1;
        Size screenSize;
        Path loadedPath;
    };

    template <typename Item>
    Item* AddNew();
    void CopyContents(const CCoreGroupData& other);
    XmlFields Fields(std::string& date);
    void ReadItems(const CXmlNode& node);
    bool Fail(XmlError code);
    bool Fail(const CXmlDocument& document);

    Values values_;
    std::unique_ptr<SImage> icon_;
    std::vector<std::unique_ptr<CCoreItemData>> items_;
    int cursor_ = 0;
};

/// The files in `folder` that have the extension, in any case. An empty folder is the current one.
std::vector<Path> ListGroupFiles(const Path& folder, std::string_view extension);

/// Those of them that load, with their icons.
template <typename Group>
std::vector<std::unique_ptr<Group>> LoadGroupFolder(const Path& folder,
                                                    std::string_view extension) {
    std::vector<std::unique_ptr<Group>> groups;
    for (const Path& path : ListGroupFiles(folder, extension)) {
        auto group = std::make_unique<Group>();
        if (group->Load(path)) groups.push_back(std::move(group));
    }
    return groups;
}

}  // namespace odentra
