#include "platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

#include "platform/temporary.h"

namespace odentra {
namespace {

namespace fs = std::filesystem;

constexpr uint64_t kLargestWholeFile = uint64_t{1} << 30;

// Without this a power cut after the rename could leave an empty file.
bool SyncToDisk(const Path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

}  // namespace

File::OpenResult File::Open(const Path& path, Mode mode) {
    Close();
    if (mode == Mode::Read) {
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
            return OpenResult::Failed;
        }
        length_ = status.st_size;
    }
    // "e" keeps the descriptor from programs that we start.
    stream_.reset(std::fopen(path.c_str(), mode == Mode::Read ? "rbe" : "wbe"));
    if (!stream_) {
        length_ = 0;
        return errno == EBUSY || errno == ETXTBSY ? OpenResult::Busy : OpenResult::Failed;
    }
    path_ = path;
    return OpenResult::Opened;
}

bool File::Close() {
    length_ = position_ = 0;
    if (!stream_) return true;
    const bool sound = std::ferror(stream_.get()) == 0;
    return std::fclose(stream_.release()) == 0 && sound;
}

bool File::Seek(uint64_t position) {
    if (!stream_) return false;
    if (position == position_) return true;
    if (::fseeko(stream_.get(), static_cast<off_t>(position), SEEK_SET) != 0) return false;
    position_ = position;
    return true;
}

size_t File::Read(std::span<uint8_t> buffer) {
    if (!stream_ || buffer.empty()) return 0;
    const size_t count = std::fread(buffer.data(), 1, buffer.size(), stream_.get());
    position_ += count;
    return count;
}

std::optional<Bytes> File::ReadAt(uint64_t position, uint64_t count) {
    if (!Seek(position) || count > Remaining()) return std::nullopt;
    Bytes bytes(count);
    if (!ReadExactly(bytes)) return std::nullopt;
    return bytes;
}

bool File::Write(ByteSpan bytes) {
    if (!stream_) return false;
    if (bytes.empty()) return true;
    const size_t count = std::fwrite(bytes.data(), 1, bytes.size(), stream_.get());
    position_ += count;
    length_ = std::max(length_, position_);
    return count == bytes.size();
}

bool File::Flush() {
    return stream_ && std::fflush(stream_.get()) == 0 && std::ferror(stream_.get()) == 0;
}

std::optional<Bytes> ReadWholeFile(const Path& path) {
    File file;
    if (file.Open(path, File::Mode::Read) != File::OpenResult::Opened) return std::nullopt;
    if (file.Length() > kLargestWholeFile) return std::nullopt;
    try {
        Bytes bytes(file.Length());
        if (file.ReadExactly(bytes)) return bytes;
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

bool WriteWholeFile(const Path& path, ByteSpan bytes) {
    File file;
    return file.Open(path, File::Mode::Create) == File::OpenResult::Opened && file.Write(bytes) &&
           file.Close();
}

bool ReplaceFile(const Path& path, const std::function<bool(const Path& draft)>& write) {
    std::error_code error;
    // Through a link, the file behind it is replaced and the link stays.
    const Path target = fs::weakly_canonical(fs::absolute(path, error), error);
    if (error || !target.has_filename()) return false;

    const fs::file_status existing = fs::status(target, error);
    const bool exists = fs::exists(existing);
    if (exists && (!fs::is_regular_file(existing) || ::access(target.c_str(), W_OK) != 0)) {
        return false;
    }

    // In a folder of its own the draft gets the permissions of any new file, and yet nobody else
    // can get at it.
    const TemporaryFolder folder{target.parent_path()};
    if (!folder) return false;
    const Path draft = folder.GetPath() / target.filename();
    if (!write(draft) || !SyncToDisk(draft)) return false;
    if (exists) fs::permissions(draft, existing.permissions(), error);
    fs::rename(draft, target, error);
    return !error;
}

}  // namespace odentra
