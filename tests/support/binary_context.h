/*
 * Composes a context file from tagged chunks, which nest by passing joined chunks as the payload
 * of another.
 */
#pragma once

// Builders of the older, binary context files.

#include <string>

#include "support/legacy_files.h"

namespace odentra::test {

// The stored size counts the payload alone, without the tag or the size field.
inline std::string Chunk(std::string_view tag, std::string_view payload) {
    return std::string{
        AsText(ByteWriter{}.Append(tag).Write<int32_t>(payload.size()).Append(payload).Written())};
}

inline std::string ShortChunk(std::string_view tag, int16_t value) {
    return Chunk(tag, AsText(ByteWriter{}.Write(value).Written()));
}

// Fills three of the four doubles; the last eight bytes are left as `StoredBytes` made them.
inline std::string RectangleChunk(std::string_view tag, double left, double top, double right) {
    return Chunk(tag, AsText(StoredBytes{32}.Put(0, left).Put(8, top).Put(16, right).bytes));
}

inline std::string NameChunk(std::string_view name) {
    return Chunk("NFIC", AsText(StoredBytes{260}.Text(0, name).bytes));
}

/// The first image has no angle, and the second place is empty.
inline std::string BinaryContext() {
    // A name chunk opens each place, so the count of 3 includes the empty one, and the angle
    // belongs to the last. The left edge 1e300 is far beyond any integer type.
    return RectangleChunk("PANN", 8192, 11000, 0) + Chunk("ARCD", std::string(24, 'A')) +
           Chunk("COMM", std::string(300, 'c')) + ShortChunk("NBIM", 3) +
           Chunk("INFI", NameChunk("R1.nsq") + RectangleChunk("POSI", 1e300, 0, 16384) +
                             Chunk("SHOW", "Z") + NameChunk("") + NameChunk("R2.nsq") +
                             ShortChunk("ANGL", 270) + Chunk("SHOW", "I"));
}

}  // namespace odentra::test
