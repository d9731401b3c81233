#include "platform/global_block.h"

#include <sys/mman.h>

#include <cstdlib>
#include <cstring>

namespace odentra {
namespace {

// Lies in front of the data, so that a bare pointer still knows its size.
struct alignas(std::max_align_t) Prefix {
    size_t size;
};

// No image comes near this. A larger request can only stem from a damaged file.
constexpr size_t kLargestBlock = size_t{1} << 31;

Prefix* PrefixOf(uint8_t* data) { return reinterpret_cast<Prefix*>(data) - 1; }

// A new image is written all over at once, and taking its memory in small pages costs more than
// most filters do. Only a hint: the system may ignore it.
void AskForHugePages(void* data, size_t bytes) {
    constexpr size_t kHugePage = size_t{2} << 20;
    if (std::align(kHugePage, kHugePage, data, bytes)) {
        madvise(data, bytes - bytes % kHugePage, MADV_HUGEPAGE);
    }
}

}  // namespace

std::optional<size_t> CheckedProduct(std::initializer_list<int64_t> factors) {
    int64_t product = 1;
    for (const int64_t factor : factors) {
        if (factor < 0 || __builtin_mul_overflow(product, factor, &product)) return std::nullopt;
    }
    return static_cast<size_t>(product);
}

GlobalBlock GlobalBlock::Allocate(size_t bytes) {
    if (bytes >= kLargestBlock) return {};
    auto* prefix = static_cast<Prefix*>(std::calloc(1, sizeof(Prefix) + bytes));
    if (prefix == nullptr) return {};
    prefix->size = bytes;
    AskForHugePages(prefix + 1, bytes);
    return Adopt(prefix + 1);
}

GlobalBlock GlobalBlock::Adopt(void* data) {
    GlobalBlock block;
    block.data_.reset(static_cast<uint8_t*>(data));
    return block;
}

GlobalBlock GlobalBlock::Clone() const {
    if (!data_) return {};
    GlobalBlock copy = Allocate(size());
    if (copy) std::memcpy(copy.data(), data(), size());
    return copy;
}

size_t GlobalBlock::size() const { return data_ ? PrefixOf(data_.get())->size : 0; }

void GlobalBlock::Free::operator()(uint8_t* data) const { std::free(PrefixOf(data)); }

}  // namespace odentra
