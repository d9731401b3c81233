#include "dicomfiles/modules/voi_module.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "dicom/elements.h"
#include "dicom/item_builders.h"
#include "dicomfiles/modules/building/module_writer.h"
#include "dicomfiles/modules/image_pixel_module.h"
#include "header/metadata/grey_lut.h"
#include "platform/file.h"
#include "platform/numbers.h"

namespace odentra {
namespace {

using enum AttributeType;
using enum Keep;

constexpr std::array kCentre{Attribute{tags::kWindowCenter, Vr::DS, Type1, IfPresent}};
constexpr std::array kWidth{Attribute{tags::kWindowWidth, Vr::DS, Type1, IfPresent}};
constexpr std::array kVoiLut{Attribute{tags::kVoiLutSequence, Vr::SQ, Type1C, IfPresent}};

constexpr int kWordBits = 16;
// A steep rescale can reach past any table that a file could hold; the count of inputs it maps
// stops here, so that it stays a size.
constexpr double kMostMappedInputs = 0x1p32;

struct LutDescriptor {
    size_t count = 0;  // 0 stands for 65536, or as many as there are levels.
    int64_t firstMapped = 0;
    int entryBits = 0;
};

std::optional<int> FindBitsStored(const CInfosDicomList& dataSet) {
    const auto bits = dataSet.FindAs<CElementUSMultiple>(tags::kBitsStored);
    if (!bits || !bits->HasValue()) return std::nullopt;
    return bits->GetValue();
}

template <class Element>
std::optional<std::array<uint16_t, 3>> FindDescriptorWords(const CElementSequence& item) {
    const auto values = item.FindAs<Element>(tags::kLutDescriptor);
    if (!values) return std::nullopt;
    return std::array{static_cast<uint16_t>(values->GetValue(0)),
                      static_cast<uint16_t>(values->GetValue(1)),
                      static_cast<uint16_t>(values->GetValue(2))};
}

// All zeros when the item has none. The descriptor may be US or SS, whichever it says; only the
// first mapped value can be signed, and is so when the rescale of the lowest stored value is
// negative.
LutDescriptor FindDescriptor(const CElementSequence& item, bool signedInput) {
    auto words = FindDescriptorWords<CElementUSMultiple>(item);
    if (!words) words = FindDescriptorWords<CElementSSMultiple>(item);
    if (!words) return {};
    const auto [count, first, bits] = *words;
    return {count, signedInput ? int64_t{static_cast<int16_t>(first)} : first, bits};
}

// The levels run over the stored values in the unsigned sense, level - offset being the value as
// stored. A level's entry is the one at its rescaled value without the fraction.
struct LevelInputs {
    Rescale rescale;
    int offset = 0;

    double At(size_t level) const {
        const double stored = static_cast<double>(level) - offset;
        return std::trunc(rescale.slope * stored + rescale.intercept);
    }
};

// Empty when the item has no data; nothing when deferred data cannot be loaded.
std::optional<std::vector<uint16_t>> LoadLutData(const CElementSequence& item, const Path& source) {
    const auto copy = [](auto values) {
        return std::vector<uint16_t>(values.begin(), values.end());
    };
    if (const auto list = item.FindAs<CElementUSMultiple>(tags::kLutData)) {
        return copy(list->GetValues());
    }
    if (const auto list = item.FindAs<CElementSSMultiple>(tags::kLutData)) {
        return copy(list->GetValues());
    }

    auto words = item.FindAs<CElementOW>(tags::kLutData).value_or(CElementOW{});
    if (words.GetDeferredOffset() != 0) {
        File file;
        if (file.Open(source, File::Mode::Read) != File::OpenResult::Opened) return std::nullopt;
        words.LoadDeferredValue(file);
        if (!words.IsOk()) return std::nullopt;
    }
    return copy(words.GetWords());
}

// Our files keep entries within the image's levels, whatever their descriptor says; other writers
// use all 16 bits.
void ScaleToDepth(std::span<uint16_t> entries, int bits) {
    if (std::ranges::max(entries) >> bits == 0) return;
    for (uint16_t& entry : entries) entry >>= kWordBits - bits;
}

// Inputs before the first mapped one and after the last take the nearest entry.
std::vector<uint16_t> SpreadOverLevels(std::span<const uint16_t> entries, int64_t firstMapped,
                                       LevelInputs inputs, size_t levels) {
    std::vector<uint16_t> table(levels);
    const auto last = static_cast<double>(entries.size() - 1);
    for (size_t level = 0; level < levels; ++level) {
        const double index = inputs.At(level) - static_cast<double>(firstMapped);
        table[level] = entries[static_cast<size_t>(std::clamp(index, 0.0, last))];
    }
    return table;
}

}  // namespace

bool VoiModule::HasModalityLut(const CInfosDicomList& dataSet) {
    return dataSet.FindElement(tags::kModalityLutSequence) != nullptr;
}

void VoiModule::ReadWindowOrVoiLut(CInfosDicomList& dataSet, bool mark, EntryBits accepted,
                                   Rescale rescale) {
    rescale_ = rescale;
    Read(kCentre, dataSet, mark);
    if (Has(tags::kWindowCenter)) return ReadWindowWidth(dataSet, mark);
    Read(kVoiLut, dataSet, mark);
    if (Has(tags::kVoiLutSequence)) ReadVoiTable(dataSet, accepted);
}

void VoiModule::ReadWindowWidth(CInfosDicomList& dataSet, bool mark) {
    Read(kWidth, dataSet, mark);
    if (HasValue(tags::kWindowWidth)) return;
    if (Has(tags::kWindowWidth)) return Fail(ModuleStatus::Empty);

    const auto bits = FindBitsStored(dataSet);
    if (!bits) return Fail(ModuleStatus::BadContent);
    const int levels = Saturate<int>(std::exp2(*bits));
    // The middle of the stored values, which is 0 for signed ones.
    ModuleWriter{*this, kCentre}.Integer(tags::kWindowCenter,
                                         levels / 2 - FindSignedOffset(dataSet));
    ModuleWriter{*this, kWidth}.Integer(tags::kWindowWidth, levels);
    rescale_ = {};
}

void VoiModule::ReadVoiTable(const CInfosDicomList& dataSet, EntryBits accepted) {
    const auto bits = FindBitsStored(dataSet);
    if (!bits) return Fail(ModuleStatus::BadContent);
    const CElementSequence* item = GetSequence(tags::kVoiLutSequence)->GetItem();
    // Plates of 14 bits too: an unprocessed plate is written with a VOI LUT of its depth, and
    // would not reopen otherwise.
    if (!IsStorableDepth(*bits) || !item) return Fail(ModuleStatus::Unsupported);

    const LevelInputs inputs{rescale_, FindSignedOffset(dataSet)};
    const LutDescriptor descriptor = FindDescriptor(*item, inputs.At(0) < 0);
    const bool storedDepthAccepted =
        accepted == EntryBits::SixteenOrStored && (*bits == 10 || *bits == 12);
    if (descriptor.entryBits != kWordBits &&
        !(storedDepthAccepted && descriptor.entryBits == *bits)) {
        return Fail(ModuleStatus::Unsupported);
    }

    auto entries = LoadLutData(*item, dataSet.GetSourcePath());
    if (!entries) return Fail(ModuleStatus::ReadError);
    const size_t levels = size_t{1} << *bits;
    // From the first mapped input to the highest one, or just one.
    const double highest = inputs.At(levels - 1) - static_cast<double>(descriptor.firstMapped);
    const auto inputsMapped = static_cast<size_t>(std::clamp(highest, 0.0, kMostMappedInputs)) + 1;
    const size_t count = descriptor.count != 0 ? descriptor.count : inputsMapped;
    if (entries->size() < count) return Fail(ModuleStatus::Unsupported);

    // With the count 0, entries beyond the image's levels still tell how many bits they use.
    if (descriptor.count != 0) entries->resize(count);
    ScaleToDepth(*entries, *bits);
    voiTable_ = SpreadOverLevels(*entries, descriptor.firstMapped, inputs, levels);
}

void VoiModule::WriteWindow(const CInfosLUTGray& lut, int bits) {
    if (!IsStorableDepth(bits)) return Fail(ModuleStatus::BadValue);
    const CInfosLUTGray::Window window = lut.GetWindow(int64_t{1} << bits);
    ModuleWriter{*this, kCentre}.Integer(tags::kWindowCenter, window.centre);
    ModuleWriter{*this, kWidth}.Integer(tags::kWindowWidth, window.width);
}

void VoiModule::WriteVoiLut(const CInfosLUTGray& lut, int bits) {
    if (!IsStorableDepth(bits)) return Fail(ModuleStatus::BadValue);
    CInfosLUTGray upright{lut};
    if (upright.IsInverted()) upright.Invert();
    std::vector<uint16_t> table(size_t{1} << bits);
    upright.GetTable(table);

    ModuleWriter out{*this, kVoiLut};
    out.Item(tags::kVoiLutSequence, CElementSQVOILUT{table, bits, out.IsImplicitVr()});
}

}  // namespace odentra
