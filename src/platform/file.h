#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "platform/bytes.h"

namespace odentra {

using Path = std::filesystem::path;

/// A buffered file, open either for reading or for writing.
class File {
public:
    enum class Mode { Read, Create };
    /// `Busy` means that a later attempt may succeed.
    enum class OpenResult { Opened, Busy, Failed };

    /// Only a regular file opens for reading: a pipe or a device could hold the program for ever.
    OpenResult Open(const Path& path, Mode mode);

    /// False when anything written has not reached the file.
    bool Close();

    bool IsOpen() const { return stream_ != nullptr; }
    const Path& GetPath() const { return path_; }
    uint64_t Length() const { return length_; }
    uint64_t Position() const { return position_; }
    uint64_t Remaining() const { return position_ < length_ ? length_ - position_ : 0; }

    /// A position beyond the end is allowed; reads give nothing there.
    bool Seek(uint64_t position);

    /// Returns the number of bytes read, which is smaller than the buffer at the end of the file.
    size_t Read(std::span<uint8_t> buffer);
    bool ReadExactly(std::span<uint8_t> buffer) { return Read(buffer) == buffer.size(); }

    /// Exactly `count` bytes from `position`. None, with nothing allocated, when the file has
    /// fewer.
    std::optional<Bytes> ReadAt(uint64_t position, uint64_t count);

    /// A full disk may show only in `Flush` or `Close`.
    bool Write(ByteSpan bytes);
    bool Flush();

private:
    struct CloseStream {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };

    std::unique_ptr<std::FILE, CloseStream> stream_;
    Path path_;
    uint64_t length_ = 0;
    uint64_t position_ = 0;
};

/// None when the file cannot be read or is larger than any that this program handles.
std::optional<Bytes> ReadWholeFile(const Path& path);

/// Creates or overwrites the file in place. For files that matter, call it inside `ReplaceFile`.
bool WriteWholeFile(const Path& path, ByteSpan bytes);

/// Lets `write` make a draft beside `path`, then renames the draft over it. On any failure the
/// existing file is as it was and no draft is left.
bool ReplaceFile(const Path& path, const std::function<bool(const Path& draft)>& write);

}  // namespace odentra
