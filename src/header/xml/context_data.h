#pragma once

// A viewing context records images that are shown together, and where the panels stand.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "header/xml/group_data.h"

namespace odentra {

struct ContextLayout {
    Point arcadeLocation;
    Point controlPanelLocation;
    /// Loaded from the binary format. Not stored.
    bool olderFormat = false;
    std::string contextUID;
};

/// A ".cqz" file in XML.
class CCqzData : public CCoreGroupData, public ContextLayout {
public:
    CCqzData() = default;
    /// Throws `kGroupLoadFailure` when the file does not load.
    explicit CCqzData(const Path& path);

    void ReadXml(const CXmlNode& node) override;
    void WriteXml(CXmlNode& node) override;
    void Clear(bool withBase) override;
    void Reset(bool withBase) override;
    GroupClassID GetClassID() const override { return GroupClassID::Context; }

protected:
    FileFormat Format() const override;

private:
    XmlFields Fields();
};

/// A ".cqz" file in XML or in the older binary format: chunks of a tag, a length and a payload.
/// Its rectangles are relative to the primary screen.
class CCqzDataQZ5 : public CCqzData {
public:
    struct Chunk {
        size_t offset = 0;  ///< Of the payload.
        int32_t length = 0;
    };

    CCqzDataQZ5() = default;
    /// Throws `kGroupLoadFailure` when the file does not load.
    explicit CCqzDataQZ5(const Path& path);

    using CCqzData::Load;
    /// After a binary file the last error is that of the attempt to read it as XML.
    bool Load(const Path& path, bool withIcon) override;

    /// Moves to the payload of the next chunk with `tag`, unless one with `stopTag` comes first.
    /// A miss leaves the position as it was.
    static std::optional<Chunk> FindChunk(ByteReader& file, bool fromStart, std::string_view tag,
                                          std::string_view stopTag = {});

private:
    void DescribeFile(const Path& path);
    bool ReadChunks(ByteSpan file);
    bool ReadImages(ByteSpan file);
    bool ReadBinaryIcon(ByteSpan file);
};

/// Every XML ".cqz" file in the folder that loads.
std::vector<std::unique_ptr<CCqzData>> LoadContextFolder(const Path& folder);

}  // namespace odentra
