/*
 * Brings stored grey and colour metadata records to a current layout and only then reads their
 * fields. For a grey record, UpgradeLegacyHeader finds the starting step from the version number
 * or the text form, lays the bytes out in a zero-filled buffer and runs the upgrade functions of
 * kVersions from that step to the last, each handing its result to the next. A colour record needs
 * at most one conversion, made in BuildLegacyColorRecord. The readers of fields therefore know
 * current offsets only, and ReadTexts serves both records because it takes its offsets as
 * arguments.
 */
#include "header/legacy/legacy_record.h"

#include <algorithm>
#include <bit>

#include "platform/bytes.h"
#include "platform/text.h"

namespace odentra {
namespace {

// Room for a record of any version. The upgrade steps name places in old layouts by their offsets;
// the constants below are those of the current layout.
using Layout = std::array<uint8_t, kLegacyRecordSize>;

constexpr size_t kDate = 2;
constexpr size_t kComment = 10;
constexpr size_t kTeeth = 266;
constexpr size_t kProgram = 275;
constexpr size_t kExposure = 276;
// Ten pairs of 4 bytes fill 290 to 329, right up to the brightness.
constexpr size_t kPairs = 290;
constexpr size_t kBrightness = 330;
constexpr size_t kFlags = 332;
constexpr size_t kGamma = 333;
constexpr size_t kMirrored = 338;
constexpr size_t kFilterKind = 339;
constexpr size_t kPixelSize = 340;
constexpr size_t kFilterParameter = 348;
constexpr size_t kChecksum = 352;

// Offsets in a colour record of 290 bytes: date, teeth and comment adjoin from 16 to 287, and the
// mirrored value takes the last two bytes.
constexpr size_t kColourDate = 16;
constexpr size_t kColourTeeth = 24;
constexpr size_t kColourComment = 32;
constexpr size_t kColourMirrored = 288;

constexpr size_t kDateLength = 8;
constexpr size_t kCommentLength = 256;
constexpr size_t kMostPairs = 10;

constexpr uint8_t kFirstColourLutFlag = 1;
constexpr uint8_t kNegativeFlag = 2;
constexpr uint8_t kSecondColourLutFlag = 4;
constexpr int kSensorModeShift = 3;
constexpr uint8_t kStandardProgram = 1;
// What a filter's parameter was before records stored it.
constexpr uint8_t kPanoramicFilterParameter = 5;
constexpr uint8_t kOtherFilterParameter = 8;

constexpr uint16_t kFirstVersion = 0x5401;
constexpr uint16_t kShortDateColourVersion = 0x5402;
constexpr uint16_t kColourVersion = 0x5403;

struct Image {
    LegacyKind kind;
    int width;
    int height;

    bool IsPanoramic() const { return kind == LegacyKind::Panoramic; }
};

struct SensorFormat {
    int shortSide;
    int longSide;
    float shortPitch;
    float longPitch;
};

constexpr std::array kSensorFormats{
    SensorFormat{380, 480, 0.04884F, 0.05828F}, SensorFormat{512, 768, 0.039F, 0.039F},
    SensorFormat{680, 920, 0.039F, 0.039F}, SensorFormat{190, 240, 0.09768F, 0.11656F}};
constexpr float kStandardProgramPitch = 0.08F;

// Copies at most `most` bytes and leaves the rest zero. The upgrade steps use it both to keep the
// unchanged front of a layout and to clear everything behind it.
Layout ZeroFilled(ByteSpan stored, size_t most) {
    Layout bytes{};
    std::copy_n(stored.begin(), std::min(stored.size(), most), bytes.begin());
    return bytes;
}

// Copies the bytes `first` to `last` of the old form to `to` in the new one.
void Move(const Layout& old, size_t first, size_t last, Layout& next, size_t to) {
    // `last` is included, hence the one added to its address: bytes 42 to 43 are two bytes.
    std::copy(&old[first], &old[last] + 1, &next[to]);
}

void Zero(Layout& bytes, size_t first, size_t last) {
    std::fill(&bytes[first], &bytes[last] + 1, 0);
}

void PutFloat(Layout& bytes, size_t offset, float value) {
    const auto bits = std::bit_cast<uint32_t>(value);
    for (size_t i = 0; i < sizeof bits; ++i) {
        // Shifting stores the lowest byte first whatever the byte order of the machine: 0.08F has
        // the bits 0x3DA3D70A and is stored as 0A D7 A3 3D.
        bytes[offset + i] = static_cast<uint8_t>(bits >> 8 * i);
    }
}

// From DD?MM?YY to CCYYMMDD.
void WidenDate(Layout& bytes, size_t offset) {
    const uint8_t* old = &bytes[offset];
    // The new date overwrites the old one in place, so it is put together in a separate array
    // first.
    std::array<uint8_t, kDateLength> date{'2', '0', old[6], old[7], old[3], old[4], old[0], old[1]};
    // Two-digit years from 80 belong to the 1900s and the others to the 2000s: "31.12.97" becomes
    // "19971231" and "05.03.04" becomes "20040305".
    if (old[6] >= '8') {
        date[0] = '1';
        date[1] = '9';
    }
    std::ranges::copy(date, &bytes[offset]);
}

// Gives width and height of a pixel in millimetres, or two zeros when the kind, program or image
// size has no known pitch.
std::array<float, 2> PixelSizeOf(const Image& image, uint8_t program) {
    if (image.IsPanoramic() && program == kStandardProgram) {
        return {kStandardProgramPitch, kStandardProgramPitch};
    }
    if (image.kind != LegacyKind::Sensor && image.kind != LegacyKind::Series) return {};
    for (const SensorFormat& format : kSensorFormats) {
        if (image.width == format.shortSide && image.height == format.longSide) {
            return {format.shortPitch, format.longPitch};
        }
        // A picture lying on its side swaps the two pitches: 480 x 380 gives 0.05828 by 0.04884.
        if (image.width == format.longSide && image.height == format.shortSide) {
            return {format.longPitch, format.shortPitch};
        }
    }
    return {};
}

// Builds the layout of the first version, 48 bytes, from the text form. The text has no version
// number, so everything moves up by two bytes and the first two stay zero.
Layout FromText(const Layout& text) {
    Layout next{};
    Move(text, 0, 44, next, kDate);
    // With a 2 in byte 43, byte 42 is a gamma and not a brightness. It goes to 47, which later
    // steps move to 277 and then to 333, the gamma; its first copy at 44 and the 2 at 45 are
    // cleared.
    if (text[43] == 2) {
        next[47] = text[42];
        Zero(next, 44, 45);
    }
    return next;
}

Layout WidenCommentAndTeeth(const Layout& old, const Image& image) {
    // The old comment ended at 41. Cutting there leaves zeros in the part of the comment field
    // that is new, up to 265.
    Layout next = ZeroFilled(old, 42);
    Move(old, 42, 43, next, kTeeth);
    if (image.IsPanoramic()) next[kTeeth] = 0;
    Move(old, 44, 47, next, 274);
    return next;
}

Layout AddPanoramicFields(const Layout& old, const Image& image) {
    Layout next = ZeroFilled(old, 274);
    // The last byte of the comment is forced to zero, so at most 255 characters of it survive.
    next[kComment + kCommentLength - 1] = 0;
    // Brightness, contrast, flags and gamma move together from 274 to 330 and make room for the
    // panoramic fields.
    Move(old, 274, 277, next, kBrightness);
    if (image.IsPanoramic()) {
        next[274] = 80;
        next[kProgram] = kStandardProgram;
    }
    return next;
}

Layout KeepAll(const Layout& old, const Image& /*image*/) { return old; }

Layout DropRetiredFlags(const Layout& old, const Image& /*image*/) {
    Layout next = old;
    // Clears the bits 4 and 8, so 0x0F becomes 0x03. Without this, the 4 of an old record would be
    // read as the second colour table.
    next[kFlags] &= 0b1111'0011;
    return next;
}

Layout AddCenturyAndRescaleLut(const Layout& old, const Image& image) {
    // The copy ends before the brightness, so brightness and contrast become zero; flags and gamma
    // are put back below as far as they still count.
    Layout next = ZeroFilled(old, kBrightness);
    WidenDate(next, kDate);
    // The bits of the sensor mode are dropped, which makes the mode 0 for records up to this
    // version.
    next[kFlags] = old[kFlags] & 0b111;
    if (image.IsPanoramic() || image.kind == LegacyKind::Grey) {
        next[kGamma] = static_cast<uint8_t>(old[kGamma] * 4);
    }
    return next;
}

Layout AddPixelSize(const Layout& old, const Image& image) {
    Layout next = ZeroFilled(old, 336);
    // Only panoramic images have a use for the program, exposure and pairs; for others these bytes
    // are cleared and not read as values.
    if (!image.IsPanoramic()) Zero(next, 274, 329);
    const auto [width, height] = PixelSizeOf(image, next[kProgram]);
    PutFloat(next, 336, width);
    PutFloat(next, 340, height);
    return next;
}

Layout AddSensorValues(const Layout& old, const Image& image) {
    Layout next = ZeroFilled(old, 334);
    // The mirrored byte moves from 334 to 338, and the sensor values that now begin at 334 stay
    // zero.
    next[kMirrored] = old[334];
    Move(old, 336, 343, next, kPixelSize);
    if (image.kind == LegacyKind::Series) Zero(next, kBrightness, kGamma);
    return next;
}

Layout AddFilterParameter(const Layout& old, const Image& image) {
    Layout next = ZeroFilled(old, kFilterParameter);
    if (old[kFilterKind] != 0) {
        next[kFilterParameter] =
            image.IsPanoramic() ? kPanoramicFilterParameter : kOtherFilterParameter;
    }
    return next;
}

// One stored version: how long it is and how its layout becomes that of the next version. Its
// place in kVersions is its version number less 0x5401, so the order of the entries matters.
struct Version {
    size_t size;
    size_t padding;  // Alignment bytes that some writers left out.
    size_t tail;     // Bytes of the last fields, which follow the padding if there is any.
    Layout (*upgrade)(const Layout&, const Image&);
};

// From 0x5401 to 0x5409.
constexpr std::array kVersions{Version{48, 0, 0, WidenCommentAndTeeth},
                               Version{278, 0, 0, AddPanoramicFields},
                               Version{334, 0, 0, KeepAll},
                               Version{334, 0, 0, DropRetiredFlags},
                               Version{334, 0, 0, AddCenturyAndRescaleLut},
                               Version{336, 1, 0, AddPixelSize},
                               Version{344, 1, 8, AddSensorValues},
                               Version{348, 0, 0, AddFilterParameter},
                               Version{kLegacyRecordSize, 2, 4, KeepAll}};

// Puts the last fields at their proper offset even if the padding before them was left out. A
// record 0x5409 of 354 bytes fills 0 to 349, leaves 350 and 351 zero and has its last four bytes,
// the checksum, put at 352.
Layout Aligned(ByteSpan stored, const Version& version) {
    const size_t tailOffset = version.size - version.tail;
    Layout bytes = ZeroFilled(stored.first(stored.size() - version.tail), tailOffset);
    std::ranges::copy(stored.last(version.tail), bytes.begin() + tailOffset);
    return bytes;
}

bool IsTextForm(ByteSpan stored) {
    const bool fits =
        stored.size() == kLegacyTextRecordSize || stored.size() == kLegacyTextRecordSize + 1;
    // A record with a version cannot pass for text: the bytes of 0x5401 to 0x5409 are 0x54, a
    // letter, and 0x01 to 0x09, none of them a digit. The length is tested first, so there are two
    // bytes to look at.
    return fits && (IsDigit(static_cast<char>(stored[0])) || IsDigit(static_cast<char>(stored[1])));
}

ByteReader At(const Layout& bytes, size_t offset) {
    return ByteReader{std::span{bytes}.subspan(offset)};
}

void ReadTexts(const Layout& bytes, size_t date, size_t teeth, size_t comment,
               LegacyDescription& record) {
    record.date = At(bytes, date).ReadText(kDateLength);
    record.comment = At(bytes, comment).ReadText(kCommentLength);
    for (size_t i = 0; i < record.teeth.size(); ++i) {
        record.teeth[i] = At(bytes, teeth + 2 * i).ReadText(2);
    }
}

void ReadAcquisition(const Layout& bytes, SLegacyImageRecord& record) {
    record.panoramicProgram = bytes[kProgram];
    ByteReader in = At(bytes, kExposure);
    record.kilovoltsX100 = in.Read<int16_t>();
    record.milliampsX100 = in.Read<uint16_t>();
    record.milliseconds = in.Read<uint16_t>();
    // The exposure counts only if the six bytes after it are all zero, as they are in an empty
    // record.
    record.hasExposure = in.Read<uint32_t>() == 0 && in.Read<uint16_t>() == 0;

    in = At(bytes, kPairs);
    while (record.panoramicPairs.size() < kMostPairs) {
        // Braces evaluate their reads from left to right, so `first` really gets the value stored
        // first.
        const SPanoPair pair{in.Read<uint16_t>(), in.Read<uint16_t>()};
        // The list ends at the first pair whose second value is zero, or after ten pairs.
        if (pair.second == 0) break;
        record.panoramicPairs.push_back(pair);
    }
}

// Reads straight on from 330 to 349 without naming further offsets, so the order of these reads is
// the layout itself.
void ReadPresentation(const Layout& bytes, SLegacyImageRecord& record) {
    ByteReader in = At(bytes, kBrightness);
    record.brightness = in.Read<int8_t>();
    record.contrast = in.Read<int8_t>();
    const auto flags = in.Read<uint8_t>();
    record.negative = (flags & kNegativeFlag) != 0;
    // The second table wins if both bits are set: flags of 29 (1 + 4 + 24) give table 2, sensor
    // mode 3 and no negative.
    record.colourLut = (flags & kSecondColourLutFlag) != 0 ? 2 : flags & kFirstColourLutFlag;
    record.sensorMode = flags >> kSensorModeShift & 0b11;
    record.gamma = in.Read<int8_t>();
    record.sensorValues = {in.Read<uint16_t>(), in.Read<uint16_t>()};
    record.mirrored = in.Read<uint8_t>();
    record.filterKind = in.Read<uint8_t>();
    record.pixelWidth = in.Read<float>();
    record.pixelHeight = in.Read<float>();
    record.filterParameter = in.Read<uint16_t>();
}

SLegacyImageRecord ReadCurrentLayout(const Layout& bytes) {
    SLegacyImageRecord record;
    ReadTexts(bytes, kDate, kTeeth, kComment, record);
    ReadAcquisition(bytes, record);
    ReadPresentation(bytes, record);
    record.checksum = At(bytes, kChecksum).Read<uint32_t>();
    return record;
}

Layout FromColourBlock(const Layout& block) {
    Layout next{};
    // The date at 14 of the block lands on 16 and the first tooth on 24. The other teeth and the
    // end of the comment have no bytes in the block and stay zero.
    Move(block, 0, 23, next, 2);
    Move(block, 24, kLegacyColorBlockSize - 1, next, kColourComment);
    return next;
}

uint16_t VersionOf(ByteSpan stored) { return ByteReader{stored}.Read<uint16_t>(); }

}  // namespace

std::optional<SLegacyImageRecord> UpgradeLegacyHeader(ByteSpan stored, LegacyKind kind, int width,
                                                      int height) {
    // A version below 0x5401 wraps round to a large step and fails the range check below, as one
    // above 0x5409 does.
    size_t step = static_cast<uint16_t>(VersionOf(stored) - kFirstVersion);
    Layout bytes;
    // The text form is tested first because its first two bytes are characters, not a version.
    if (IsTextForm(stored)) {
        bytes = FromText(ZeroFilled(stored, kLegacyTextRecordSize));
        step = 0;
    } else if (step < kVersions.size() &&
               stored.size() + kVersions[step].padding >= kVersions[step].size) {
        bytes = Aligned(stored, kVersions[step]);
    } else {
        return std::nullopt;
    }
    // The upgrade of the record's own version runs too, since it leads to the next layout; for
    // 0x5409 that is KeepAll.
    for (const Version& version : std::span{kVersions}.subspan(step)) {
        bytes = version.upgrade(bytes, {kind, width, height});
    }
    return ReadCurrentLayout(bytes);
}

SLegacyColorRecord BuildLegacyColorRecord(ByteSpan stored, LegacyColorForm form) {
    // A block is never searched for a version. The 0 matches neither version constant and so leads
    // to FromColourBlock, like any unknown version.
    const uint16_t version = form == LegacyColorForm::ByVersion ? VersionOf(stored) : 0;
    Layout bytes = ZeroFilled(stored, kLegacyColorRecordSize);
    if (version != kColourVersion) {
        // This version differs in its short date and in what follows the comment, so the copy
        // stops before the mirrored value and leaves it zero.
        bytes = version == kShortDateColourVersion ? ZeroFilled(bytes, kColourMirrored)
                                                   : FromColourBlock(bytes);
        WidenDate(bytes, kColourDate);
    }
    SLegacyColorRecord record;
    ReadTexts(bytes, kColourDate, kColourTeeth, kColourComment, record);
    record.mirrored = At(bytes, kColourMirrored).Read<uint16_t>();
    return record;
}

}  // namespace odentra
