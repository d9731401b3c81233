/*
 * Carries an image's comment, compression and dates between the record and its info object.
 * Loading and saving leave the two image type values alone, and `Reset` carries them over into the
 * fresh object that replaces the present one.
 */
#include "header/metadata/image_info.h"

#include "header/metadata/date_fields.h"

namespace odentra {

void CInfosImage::Reset() {
    CInfosImage fresh;
    fresh.imageTypeValue3 = imageTypeValue3;
    fresh.imageTypeValue4 = imageTypeValue4;
    *this = std::move(fresh);
}

void CInfosImage::SetCompression(CompressionMode mode, std::string_view ratio) {
    compression.mode = mode;
    // With None the old ratio stays in the member: after "10" and then None it is still "10".
    // `GetCompression` hides it, and saving goes through that method to write an empty ratio.
    if (mode != CompressionMode::None) compression.ratio = ratio;
}

Compression CInfosImage::GetCompression() const {
    return compression.mode == CompressionMode::None ? Compression{} : compression;
}

void LoadImageInfoFromStructure(const SMOXImage& record, CInfosImage& info) {
    info.SetComment(record.comment);
    info.SetCompression(record.compressionMode, record.compressionRatio);
    info.acquisition.Parse(record.acquisitionDate, record.acquisitionTime);
    info.earlierLossy = record.imageFlag;
    info.earlierLossyRatio = record.imageText;
    info.content.Parse(record.contentDate, record.contentTime);
}

void CInfosImage::SaveToStructure(SMOXImage& record) const {
    record.comment = comment;
    record.compressionMode = compression.mode;
    record.compressionRatio = GetCompression().ratio;
    SaveDateTime(acquisition, record.acquisitionDate, record.acquisitionTime);
    record.imageFlag = earlierLossy;
    record.imageText = earlierLossyRatio;
    SaveDateTime(content, record.contentDate, record.contentTime);
}

}  // namespace odentra
