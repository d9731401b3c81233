/*
 * Turns pixels and their description into DICOM elements and back. Reading goes in steps, each
 * relying on the one before: the description is checked, pixel data is copied and if necessary
 * decoded, then planar configuration and palette follow. Writing first chooses a photometric kind
 * from the header, and that choice decides the samples, the allocated bits, the palette and the
 * form of the pixel data. The description and the pixel writer must therefore agree on how many
 * bytes a sample takes. `decoded_` links decoding to the later correction of the planar
 * configuration.
 */
#include "dicomfiles/modules/image_pixel_module.h"

#include <algorithm>
#include <array>

#include "dicom/data_set.h"
#include "dicom/elements.h"
#include "dicomfiles/codecs/colour_quantizer.h"
#include "dicomfiles/modules/building/module_writer.h"
#include "dicomfiles/modules/building/pixel_compression.h"
#include "header/headers.h"
#include "platform/message.h"
#include "platform/numbers.h"

namespace odentra {
namespace {

using enum AttributeType;
using enum Keep;
using enum Marking;

// In the order of `Photometric`.
constexpr auto kPhotometricTexts = std::to_array<std::string_view>(
    {"MONOCHROME1", "MONOCHROME2", "RGB", "ARGB", "PALETTE COLOR", "YBR_FULL", "YBR_FULL_422",
     "YBR_PARTIAL_422", "YBR_ICT", "YBR_RCT"});

// Read before size and depth, because the high bit found here is also needed to judge the depth.
constexpr auto kSampleKind = std::to_array<Attribute>({
    {tags::kSamplesPerPixel, Vr::US, Type1, IfNotEmpty},
    {tags::kPhotometricInterpretation, Vr::CS, Type1, IfNotEmpty},
    {tags::kHighBit, Vr::US, Type1, IfNotEmpty},
});

constexpr auto kSizeAndDepth = std::to_array<Attribute>({
    {tags::kRows, Vr::US, Type1, IfNotEmpty},
    {tags::kColumns, Vr::US, Type1, IfNotEmpty},
    {tags::kBitsAllocated, Vr::US, Type1, IfNotEmpty},
    {tags::kBitsStored, Vr::US, Type1, IfNotEmpty},
});

constexpr auto kOptional = std::to_array<Attribute>({
    {tags::kPixelRepresentation, Vr::US, Type1, IfNotEmpty, Unmarked},
    {tags::kPixelAspectRatio, Vr::IS, Type1C, IfPresent},
    {tags::kPixelSpacing, Vr::DS, Type1, IfNotEmpty},
});

// Stands alone because the reader demands it for several samples per pixel and takes it as
// optional for one.
constexpr std::array kPlanar{Attribute{tags::kPlanarConfiguration, Vr::US, Type1C, IfNotEmpty}};
// `OX` stands for OB or OW; the call that writes the bytes picks one of them.
constexpr std::array kPixels{Attribute{tags::kPixelData, Vr::OX, Type1, IfNotEmpty}};

// Type 3 in the table, yet `ReadPalette` rejects a palette image if one of these six is missing.
constexpr auto kPalette = std::to_array<Attribute>({
    {kPaletteDescriptorTags[0], Vr::US, Type3, IfPresent},
    {kPaletteDescriptorTags[1], Vr::US, Type3, IfPresent},
    {kPaletteDescriptorTags[2], Vr::US, Type3, IfPresent},
    {kPaletteDataTags[0], Vr::OW, Type3, IfPresent},
    {kPaletteDataTags[1], Vr::OW, Type3, IfPresent},
    {kPaletteDataTags[2], Vr::OW, Type3, IfPresent},
});

constexpr int kByteBits = 8;
constexpr int kWordBits = 16;
constexpr int kRgbSamples = 3;
constexpr int kArgbSamples = 4;
// 0 means that the samples of a pixel lie together: R, G, B of the first pixel, then R, G, B of
// the second.
constexpr int kInterleaved = 0;

// Reading

ModuleStatus CheckSampleKind(int samples, Photometric kind, int highBit) {
    const auto require = [](bool holds, ModuleStatus failure = ModuleStatus::BadContent) {
        return holds ? ModuleStatus::Ok : failure;
    };
    // A text that matches no known kind is reported as unsupported rather than as bad content,
    // whatever the sample count.
    if (kind == Photometric::Other) return ModuleStatus::Unsupported;
    // Must come before the general test for one sample, which accepts only grey kinds. A palette
    // image with high bit 7 passes; with 15 it is unsupported.
    if (samples == 1 && kind == Photometric::PaletteColor) {
        return require(highBit == kByteBits - 1, ModuleStatus::Unsupported);
    }
    if (samples == 1) return require(IsMonochrome(kind));
    // Three samples must be RGB, so a YBR image is refused as bad content here, before its pixels
    // are looked at.
    if (samples == kRgbSamples) return require(kind == Photometric::Rgb);
    return require(samples != kArgbSamples || kind == Photometric::Argb);
}

// Bytes must be full bytes. In words, 8 stored bits need high bit 7, 16 stored bits accept 7 or
// 15, and other depths have to be storable. So 16 allocated with 12 stored passes, while 16 with
// 11 does not. The case of 8 bits in a word is needed to read back the colour that
// `WriteDescription` describes for implicit VR.
bool IsReadableDepth(int allocated, int stored, int highBit) {
    const bool byteInWord = highBit == kByteBits - 1;
    if (allocated != kWordBits) return allocated == kByteBits && stored == kByteBits;
    if (stored == kByteBits) return byteInWord;
    if (stored == kWordBits) return byteInWord || highBit == kWordBits - 1;
    return IsStorableDepth(stored);
}

// Builds the decoded element with the tag and encoding of the compressed one, so that it can take
// its place in the module. The block is moved in, not copied.
template <class Element>
std::unique_ptr<CElementDICOM> MakeRawPixelData(const CElementOB& encapsulated, GlobalBlock raw) {
    auto element = std::make_unique<Element>(Type1, tags::kPixelData, encapsulated.GetEncoding());
    element->SetValue(std::move(raw));
    return element;
}

// Writing

// Nothing for a header that cannot be written.
std::optional<Photometric> ChoosePhotometric(const CHeader& header) {
    const bool preview = header.state == ImageState::Preview;
    // Colour in any state other than preview or full falls through, and the test for one sample
    // below then refuses it.
    if (header.samplesPerPixel == kRgbSamples && header.bitsPerSample == kByteBits) {
        if (preview) return Photometric::PaletteColor;
        if (header.state == ImageState::Full) return Photometric::Rgb;
    }
    if (header.samplesPerPixel != 1 || !IsStorableDepth(header.bitsPerSample)) return std::nullopt;
    // Previews and images that are not X-rays are settled before the cast, so they need no
    // `CHeaderDX`.
    if (preview || !IsXRay(header.imageType)) return Photometric::Monochrome2;
    const auto* xray = dynamic_cast<const CHeaderDX*>(&header);
    if (!xray) return std::nullopt;
    // Inversion is recorded in the photometric kind; the pixel values are written as they are.
    return xray->lut.IsInverted() ? Photometric::Monochrome1 : Photometric::Monochrome2;
}

// Depths above 8 bits take two bytes a sample: 1000 by 500 grey pixels of 12 bits need 1,000,000
// bytes. Starting the product with a `size_t` keeps large images from overflowing an `int`.
size_t CountPixelBytes(const CHeader& header) {
    const size_t sampleSize = header.bitsPerSample > kByteBits ? 2 : 1;
    return sampleSize * header.width * header.height * header.samplesPerPixel;
}

void WriteDescription(DicomModule& module, const CHeader& header, Photometric kind) {
    const int bits = header.bitsPerSample;
    ModuleWriter sample{module, kSampleKind};
    // A palette image has one sample, the index, though its header still counts three.
    sample.Integer(tags::kSamplesPerPixel, kind == Photometric::Rgb ? kRgbSamples : 1);
    // The kind indexes the text table directly, which holds because `ChoosePhotometric` never
    // returns `Other`.
    sample.Text(tags::kPhotometricInterpretation, kPhotometricTexts[static_cast<size_t>(kind)]);
    sample.Integer(tags::kHighBit, bits - 1);

    ModuleWriter size{module, kSizeAndDepth};
    size.Integer(tags::kRows, header.height);
    size.Integer(tags::kColumns, header.width);
    // Implicit VR has only OW, and colour and palette samples then take a word each.
    const bool wordASample = size.IsImplicitVr() && !IsMonochrome(kind);
    // Grey of 8 bits gets 8 and of 12 bits gets 16; colour of 8 bits gets 8 in explicit VR and 16
    // in implicit VR. This must match `WriteColourBytes`, which doubles the bytes in just that
    // last case.
    size.Integer(tags::kBitsAllocated, bits == kByteBits && !wordASample ? kByteBits : kWordBits);
    size.Integer(tags::kBitsStored, bits);

    if (kind == Photometric::Rgb) {
        ModuleWriter{module, kPlanar}.Integer(tags::kPlanarConfiguration, kInterleaved);
    }
}

// Only panoramic and cephalometric images get a spacing. It comes from the second pixel size, or
// from the default for the kind when that is not valid.
void WritePixelSpacing(ModuleWriter& out, const CHeader& header) {
    constexpr CPixelSize kPanoramicDefault{0.08189, 0.08189};
    constexpr CPixelSize kCephalometricDefault{0.127, 0.127};
    constexpr int kDecimals = 6;
    const bool panoramic = header.imageType == ImageType::Panoramic;
    if (!panoramic && header.imageType != ImageType::Cephalometric) return;

    CPixelSize size = header.secondPixelSize;
    if (!size.IsValid()) size = panoramic ? kPanoramicDefault : kCephalometricDefault;
    if (size.x > 0 && size.y > 0) {
        // Pixel Spacing names the distance between rows first, so y goes before x. The panoramic
        // default is written as 0.081890 twice.
        out.Texts(tags::kPixelSpacing,
                  {FormatFixed(size.y, kDecimals), FormatFixed(size.x, kDecimals)});
    }
}

// Square pixels need no entry, since a ratio of 1 to 1 is what a reader assumes. The attribute
// holds whole numbers, vertical first, so sizes are scaled: x 0.25 and y 0.5 give 5000 and 2500.
// `Saturate` keeps a huge size within 32 bits.
void WriteAspectRatio(ModuleWriter& out, const CHeader& header) {
    constexpr double kScale = 10000;
    const CPixelSize& size = header.pixelSize;
    if (!IsXRay(header.imageType) || size.x == size.y) return;
    out.Integers(tags::kPixelAspectRatio,
                 {Saturate<int32_t>(size.y * kScale), Saturate<int32_t>(size.x * kScale)});
}

void WritePalette(DicomModule& module, const QuantizedImage& image) {
    ModuleWriter out{module, kPalette};
    for (size_t colour = 0; colour < kPaletteDataTags.size(); ++colour) {
        // Each colour has a table of its own, so one component is gathered from all the entries of
        // the map on each pass.
        Bytes entries;
        for (const auto& entry : image.colourMap) entries.push_back(entry[colour]);
        // The descriptor gives the number of entries, the first index mapped and the bits of an
        // entry.
        out.Integers(kPaletteDescriptorTags[colour], {kQuantizerColours, 0, kByteBits});
        out.BytesAsOW(kPaletteDataTags[colour], entries);
    }
}

// Implicit VR has only OW, so there each byte fills both halves of a word.
void WriteColourBytes(ModuleWriter& out, ByteSpan samples) {
    if (!out.IsImplicitVr()) return out.BytesAsOB(tags::kPixelData, samples);
    Bytes words(2 * samples.size());
    // The bytes 12 34 become 12 12 34 34. As both halves are equal, the value is found in the low
    // byte whatever the byte order.
    for (size_t i = 0; i < samples.size(); ++i) words[2 * i] = words[2 * i + 1] = samples[i];
    out.BytesAsOW(tags::kPixelData, words);
}

void WritePixelData(DicomModule& module, const CHeader& header, Photometric kind, ByteSpan pixels) {
    ModuleWriter out{module, kPixels};
    const CompressionMode mode = header.imageInfo.GetCompression().mode;
    const bool colour = kind == Photometric::Rgb;
    // Tested before compression, so a colour preview stays uncompressed whatever mode its header
    // asks for.
    if (kind == Photometric::PaletteColor) {
        const QuantizedImage image = QuantizeToPalette(pixels);
        WritePalette(module, image);
        WriteColourBytes(out, image.indices);
    } else if (mode != CompressionMode::None && !out.IsImplicitVr()) {
        // If compression fails, the module fails too and no raw pixels are written in place of the
        // stream.
        const auto stream = CompressPixels(
            pixels, {header.width, header.height, header.bitsPerSample, colour}, mode);
        if (!stream) return out.Fail();
        out.BytesAsOB(tags::kPixelData, *stream, /*encapsulated=*/true);
    } else if (colour) {
        WriteColourBytes(out, pixels);
    } else if (header.bitsPerSample == kByteBits && !out.IsImplicitVr()) {
        out.BytesAsOB(tags::kPixelData, pixels);
    } else {
        // Grey bytes in implicit VR lie two to a word, as Bits Allocated 8 lays them out.
        out.BytesAsOW(tags::kPixelData, pixels);
    }
}

}  // namespace

// Works straight on a data set, so it needs no module to have been built. Without a photometric
// text the kind is `Other` and the result 0. For MONOCHROME2 with representation 1 and 12 stored
// bits it is 2048.
int FindSignedOffset(const CInfosDicomList& dataSet) {
    const auto number = [&dataSet](Tag tag) {
        const auto element = dataSet.FindAs<CElementUSMultiple>(tag);
        return element ? int64_t{element->GetValue()} : 0;
    };
    const auto kind = dataSet.FindAs<CElementCSMultiple>(tags::kPhotometricInterpretation);
    return SignedOffset(kind ? GetPhotometricOfText(kind->GetText()) : Photometric::Other,
                        number(tags::kPixelRepresentation), number(tags::kBitsStored));
}

Photometric GetPhotometricOfText(std::string_view text) {
    // A text that is not found gives the distance to the end of the table, which has to equal
    // `Other`. The assertion stops the build if a kind is added on one side only.
    static_assert(kPhotometricTexts.size() == static_cast<size_t>(Photometric::Other));
    return static_cast<Photometric>(std::ranges::find(kPhotometricTexts, text) -
                                    kPhotometricTexts.begin());
}

// The order matters: decoding needs the size, depth and kind from the description, and the planar
// configuration is corrected only once it is known whether pixels were decoded. The optional
// attributes are read even after a failure.
CImagePixelModule::CImagePixelModule(CInfosDicomList& dataSet, bool mark) {
    ReadDescription(dataSet, mark);
    if (IsOk()) ReadPixelData(dataSet, mark);
    if (IsOk()) ReadPlanarConfiguration(dataSet, mark);
    if (IsOk() && GetPhotometricInterpretation() == Photometric::PaletteColor) {
        ReadPalette(dataSet, mark);
    }
    Read(kOptional, dataSet, mark);
}

CImagePixelModule::CImagePixelModule(const CHeader& header, ByteSpan pixels, bool implicitVr)
    : DicomModule{implicitVr} {
    constexpr int kUnsigned = 0;
    const auto kind = ChoosePhotometric(header);
    const size_t byteCount = kind ? CountPixelBytes(header) : 0;
    // A count of 0 stands for a header that cannot be written as well as for an image without
    // area. The test comes before any element is written, so a rejected image leaves the module
    // without a partial description.
    if (byteCount == 0 || pixels.size() < byteCount) {
        Fail(ModuleStatus::BadValue);
        return;
    }
    WriteDescription(*this, header, *kind);
    ModuleWriter out{*this, kOptional};
    out.Integer(tags::kPixelRepresentation, kUnsigned);
    WritePixelSpacing(out, header);
    WriteAspectRatio(out, header);
    // A buffer longer than the image is cut to size, so surplus bytes do not reach the file.
    WritePixelData(*this, header, *kind, pixels.first(byteCount));
}

Photometric CImagePixelModule::GetPhotometricInterpretation() const {
    return GetPhotometricOfText(GetText(tags::kPhotometricInterpretation));
}

const CElementOB* CImagePixelModule::GetPixelDataOB() const {
    return Get<CElementOB>(tags::kPixelData);
}

const CElementOW* CImagePixelModule::GetPixelDataOW() const {
    return Get<CElementOW>(tags::kPixelData);
}

void CImagePixelModule::ReadDescription(CInfosDicomList& dataSet, bool mark) {
    // Goes through all the rows, even when one fails. A missing number then counts as 0 in the
    // checks below.
    for (const Attribute& attribute : kSampleKind) Require(attribute, dataSet, mark);
    const int highBit = GetNumber(tags::kHighBit);
    // The result is passed on even when it is `Ok`, so `Fail` has to leave the status alone in
    // that case.
    Fail(CheckSampleKind(GetNumber(tags::kSamplesPerPixel), GetPhotometricInterpretation(),
                         highBit));

    for (const Attribute& attribute : kSizeAndDepth) Require(attribute, dataSet, mark);
    if (!IsReadableDepth(GetNumber(tags::kBitsAllocated), GetNumber(tags::kBitsStored), highBit)) {
        Fail(ModuleStatus::Unsupported);
    }
}

void CImagePixelModule::ReadPixelData(CInfosDicomList& dataSet, bool mark) {
    const CDicomListNode* node = dataSet.Find(tags::kPixelData, mark);
    // Absent or empty pixel data is no failure; the module then simply holds none.
    if (!node || !node->element->HasValue()) return;
    // Everything not stored as OB is taken as OW, so later code has only two forms to deal with.
    auto element = CopyAs(*node->element, node->element->GetVr() == Vr::OB ? Vr::OB : Vr::OW);
    if (!element) return Fail(ModuleStatus::BadContent);
    // Must come before decoding, as `DecodePixelData` fetches the compressed element from the
    // module.
    Hold(std::move(element));
    if (const CElementOB* bytes = GetPixelDataOB(); bytes && bytes->IsEncapsulated()) {
        // The size of the offset does not matter here, only whether the samples are signed.
        DecodePixelData(FindSignedOffset(dataSet) != 0);
    }
}

// Expects an encapsulated OB element in the module, which it replaces with the raw one under the
// same tag. Only grey and RGB are decoded; any other kind leaves the block empty and so ends in
// the failure below.
void CImagePixelModule::DecodePixelData(bool signedSamples) {
    const CElementOB& encapsulated = *GetPixelDataOB();
    const Photometric kind = GetPhotometricInterpretation();
    const PixelLayout layout{GetNumber(tags::kColumns), GetNumber(tags::kRows),
                             GetNumber(tags::kBitsStored), kind == Photometric::Rgb, signedSamples};
    GlobalBlock raw;
    if (layout.colour || IsMonochrome(kind)) {
        raw = DecompressPixels(encapsulated.GetBytes(), layout);
    } else {
        ShowMessage("Unknown photo interpretation", "Error");
    }
    if (!raw) {
        ShowMessage("Unknown sample per pixel", "Error");
        return Fail(ModuleStatus::BadContent);
    }
    const bool bytes = layout.colour || layout.bits == kByteBits;
    // The new element is complete before `Hold` is entered. That matters because `encapsulated`
    // refers to the element being replaced and must not be used afterwards.
    Hold(bytes ? MakeRawPixelData<CElementOB>(encapsulated, std::move(raw))
               : MakeRawPixelData<CElementOW>(encapsulated, std::move(raw)));
    decoded_ = true;
}

void CImagePixelModule::ReadPlanarConfiguration(CInfosDicomList& dataSet, bool mark) {
    if (GetNumber(tags::kSamplesPerPixel) > 1) {
        Require(kPlanar[0], dataSet, mark);
    } else {
        Read(kPlanar, dataSet, mark);
    }
    // A file may state separate colour planes for its compressed image. After decoding that would
    // be wrong, so the value is overwritten, but no element is added where there was none.
    if (decoded_ && Has(tags::kPlanarConfiguration)) {
        ModuleWriter{*this, kPlanar}.Integer(tags::kPlanarConfiguration, kInterleaved);
    }
}

void CImagePixelModule::ReadPalette(CInfosDicomList& dataSet, bool mark) {
    // A descriptor of any VR but US is taken for signed, except one stored as UN, which is US.
    for (const Tag tag : kPaletteDescriptorTags) {
        // Looks in the data set and not in the module, because the palette table asks for US and
        // the VR in the file has to be judged before that.
        const CElementDICOM* descriptor = dataSet.FindElement(tag);
        if (descriptor && descriptor->GetVr() != Vr::US && descriptor->GetVr() != Vr::UN) {
            Fail(ModuleStatus::Unsupported);
        }
    }
    Read(kPalette, dataSet, mark);
    for (const Attribute& attribute : kPalette) {
        const CElementDICOM* element = Find(attribute.key);
        // One missing or faulty element out of the six is enough to refuse the palette, since an
        // index needs all three colours.
        if (!element || !element->IsOk()) Fail(ModuleStatus::BadValue);
    }
}

}  // namespace odentra
