#pragma once

// The three generations of the annotation blob, for the store's use. A reader adds each record to
// the store as soon as it is whole, and returns false at the first damage.

#include <vector>

#include "header/drawings/drawing_store.h"
#include "platform/bytes.h"

namespace odentra {

/// The values that the old generations give to a record's `hollow`.
inline constexpr int32_t kOutlined = 1;
inline constexpr int32_t kFilled = 2;

bool IsCurrentBlob(ByteSpan blob);
bool ReadCurrentBlob(ByteSpan blob, CDrawingStore& store);
/// 0, and no bytes, when the store has no record that can be written.
size_t MeasureCurrentBlob(const CDrawingStore& store);
Bytes WriteCurrentBlob(const CDrawingStore& store);

bool IsJdBlob(ByteSpan blob);
/// Replaces `fonts` when the blob has any.
bool ReadJdBlob(ByteSpan blob, CDrawingStore& store, std::vector<DrawingFont>& fonts);

bool IsOldestBlob(ByteSpan blob);
bool ReadOldestBlob(ByteSpan blob, CDrawingStore& store);

}  // namespace odentra
