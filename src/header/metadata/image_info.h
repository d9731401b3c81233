#pragma once

#include <string>
#include <string_view>

#include "header/metadata/date_time.h"
#include "records/image_record.h"

namespace odentra {

struct Compression {
    CompressionMode mode{};
    std::string ratio{};
};

/// When an image was made, what was said about it and how it is compressed.
struct CInfosImage {
    CInfosDateTime acquisition = CInfosDateTime::Now();
    std::string comment;
    Compression compression;
    bool earlierLossy = false;      ///< The record's `imageFlag`.
    std::string earlierLossyRatio;  ///< The record's `imageText`.
    CInfosDateTime content;         ///< Empty when not given.
    std::string imageTypeValue3;    ///< Third value of the DICOM image type; not in the record.
    std::string imageTypeValue4;    ///< Its fourth value.

    /// Resets all but the two image type values.
    void Reset();

    void SetComment(std::string_view text) { comment = text.substr(0, kMaxCommentLength); }
    /// The ratio is taken only with a mode that compresses.
    void SetCompression(CompressionMode mode, std::string_view ratio);
    /// The ratio is empty for an uncompressed image.
    Compression GetCompression() const;

    void SaveToStructure(SMOXImage& record) const;
};

void LoadImageInfoFromStructure(const SMOXImage& record, CInfosImage& info);

}  // namespace odentra
