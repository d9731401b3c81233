#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "records/drawing_record.h"

namespace odentra {

/// The two angles by which `CDrawingStore::RotateDrawings` turns, compared exactly.
inline constexpr double kQuarterTurn = std::numbers::pi / 2;
inline constexpr double kHalfTurn = std::numbers::pi;

/// Brings an angle that is at most one turn outside (-pi, pi] into that range.
double WrapAngle(double radians);

enum class DrawingUpdate : int32_t {
    Add = 1,
    Remove = 2,
    Modify = 3,  ///< Everything but the points.
    Move = 4,    ///< The points; the two differ only to the caller.
    Reshape = 5,
};

struct DrawingFont {
    int16_t height = 0;
    int16_t weight = 0;
    std::string faceName;

    bool operator==(const DrawingFont&) const = default;
};

using Matrix3x3 = std::array<std::array<double, 3>, 3>;

/// [x y 1] x (a x b).
DrawingPoint TransformDrawingPoint(const Matrix3x3& a, const Matrix3x3& b, DrawingPoint point);

/// Removes the records and keeps the image size.
void ClearDrawingList(SDrawingList& list);

/// The annotations and measurements of one image, and the blob in which files store them.
class CDrawingStore {
public:
    static constexpr int kAllPoints = -1;

    /// The size of the image that the coordinates refer to.
    int width = 0;
    int height = 0;
    /// The records have yet to be mirrored for display.
    bool mirrorPending = false;
    /// The version of the software that wrote, or is to read, the blob.
    std::string version;
    /// Limits the blob to the parts that `version` knows; otherwise it holds them all.
    bool versionCompatible = true;
    /// Set by every successful `UpdateDrawing`.
    bool modified = false;

    CDrawingStore() = default;
    /// Neither `versionCompatible` nor `modified` is copied, and the fonts only into a store that
    /// already has some.
    CDrawingStore(const CDrawingStore& other) { *this = other; }
    CDrawingStore& operator=(const CDrawingStore& other);

    /// Drops the blob, the fonts and the record list.
    void Clear();
    /// Back to the state of a new store.
    void Reset();

    /// A new or cleared store has no record list; the first record or list given makes one.
    bool HasRecordList() const { return records_.has_value(); }
    /// Valid until the store changes.
    std::span<const SDrawingRecord> Records() const;

    /// Takes the list's image size and copies of its records.
    void SetDrawings(const SDrawingList& list);
    /// Gives `target` the store's image size and copies of the records of `source`, by default the
    /// store's own. Does nothing when there is no list to copy.
    void GetDrawings(SDrawingList& target, const SDrawingList* source = nullptr) const;

    /// Adds `record`, or acts on the first one with its id and, if it has one, its label.
    bool UpdateDrawing(DrawingUpdate operation, const SDrawingRecord& record,
                       int pointIndex = kAllPoints);
    /// The type in the high 16 bits and the next serial number of that type in the low ones.
    int32_t NextDrawingId(DrawingType type);

    /// Mirrors left to right: x becomes `width` - x.
    void MirrorDrawings();
    /// Turns clockwise by `kQuarterTurn` or `kHalfTurn`; any other angle only sets the size.
    void RotateDrawings(int newWidth, int newHeight, double radians);

    /// Null when there is no such font. A store without fonts first gets the default one.
    const DrawingFont* GetFont(int index);

    bool IsVersionAtLeast16() const;
    bool IsVersionAtLeast18() const;
    bool IsVersionAbove180() const;

    /// The size that `Serialize` will give the blob: 0 when there is nothing to write.
    size_t ComputeBlobSize() const;
    /// Replaces the blob by the records, leaving out those that could not be read back (no points,
    /// or a text of no or of more than 9,998 bytes). False when memory fails.
    bool Serialize();
    /// Adds the blob's records to the list. False without a blob, or at the first damage in it:
    /// the records before that stay.
    bool Parse();

    std::span<const uint8_t> Blob() const { return blob_; }
    void SetBlob(std::span<const uint8_t> bytes);
    /// The size last announced for the blob, which need not have been written yet.
    size_t BlobSize() const { return blobSize_; }
    void SetBlobSize(size_t size) { blobSize_ = size; }

private:
    static constexpr size_t kIdCounterCount = 22;

    std::optional<std::vector<SDrawingRecord>> records_;
    std::vector<DrawingFont> fonts_;
    std::vector<uint8_t> blob_;
    size_t blobSize_ = 0;
    std::array<int32_t, kIdCounterCount> idCounters_{};  // By record type.
};

}  // namespace odentra
