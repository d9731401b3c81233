/*
 * Decodes baseline JPEG streams of one or three components and hands the pixels to a sink row by
 * row. One state object makes a single forward pass: tables and frame header, sampling check,
 * start of the sink, further tables, scan header, then the scan in bands of one block's height.
 * The segment readers leave tables, components and scan order in members on which the scan relies.
 * The first error is kept and ends the pass, while the status tells at which stage it ended.
 */
#include "header/legacy/jpeg/jpeg_decoder.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <vector>

#include "header/legacy/jpeg/jpeg_entropy.h"
#include "header/legacy/jpeg/jpeg_transform.h"
#include "platform/bytes.h"
#include "platform/file.h"

namespace odentra {
namespace {

using jpeg::Block;
using jpeg::kBlockSide;
using jpeg::kBlockSize;

enum class Marker : uint8_t {
    BaselineFrame = 0xC0,
    ExtendedFrame = 0xC1,
    ProgressiveFrame = 0xC2,
    LosslessFrame = 0xC3,
    HuffmanTables = 0xC4,
    DifferentialFrame = 0xC5,
    DifferentialProgressiveFrame = 0xC6,
    DifferentialLosslessFrame = 0xC7,
    ArithmeticConditioning = 0xCC,
    Scan = 0xDA,
    Quantisers = 0xDB,
    RestartInterval = 0xDD,
    FirstApplication = 0xE0,
    LastApplication = 0xEF,
    Comment = 0xFE,
};

constexpr uint16_t kStartOfImage = 0xFFD8;
constexpr uint8_t kOneBlock = 0x11;  // Sampling factors: horizontal, then vertical.
constexpr uint8_t kTwoBlocksAcross = 0x21;
constexpr size_t kHuffmanTablesPerClass = 4;
constexpr size_t kMostScanComponents = 4;

// What the frame header says about a component, plus what the scan header adds. The table pointers
// lead into the decoder's own arrays, and a set `dc` also marks the component as already named by
// the scan.
struct Component {
    uint8_t identifier = 0;
    uint8_t sampling = kOneBlock;
    uint8_t quantiserNumber = 0;
    const jpeg::HuffmanTable* dc = nullptr;
    const jpeg::HuffmanTable* ac = nullptr;
    // JPEG codes the first coefficient of a block as a difference from the same component's
    // previous block, so this value has to last from unit to unit.
    int32_t predictor = 0;
};

JpegError RefuseFrame(Marker marker) {
    switch (marker) {
        case Marker::ExtendedFrame: return JpegError::ExtendedSequential;
        case Marker::ProgressiveFrame: return JpegError::Progressive;
        case Marker::LosslessFrame: return JpegError::Lossless;
        case Marker::DifferentialFrame: return JpegError::DifferentialSequential;
        case Marker::DifferentialProgressiveFrame: return JpegError::DifferentialProgressive;
        case Marker::DifferentialLosslessFrame: return JpegError::DifferentialLossless;
        // Also reached when a scan or some other marker comes before any frame header.
        default: return JpegError::NoFrameHeader;
    }
}

// One pass over one stream.
class SJpegDecoderState {
public:
    explicit SJpegDecoderState(ByteSpan stream) : in_(stream, Endian::Big) {}

    JpegStatus ReadHeaders() {
        if (in_.Read<uint16_t>() != kStartOfImage) return JpegStatus::NotJpeg;
        if (!ReadTables()) return JpegStatus::BadSegment;
        // This merely records the refusal. `ReadSegment` then finds the kept error and returns
        // before it reads the frame, so the status becomes BadFrame.
        if (marker_ != Marker::BaselineFrame) Check(RefuseFrame(marker_));
        return ReadSegment(&SJpegDecoderState::ReadFrame) ? JpegStatus::Ok : JpegStatus::BadFrame;
    }

    JpegStatus Decode(const JpegSink& sink) {
        if (const JpegStatus status = ReadHeaders(); status != JpegStatus::Ok) return status;
        if (header_.components != 1 && !IsColour()) return JpegStatus::Failed;
        // Checked before the sink starts, because `DecodeUnit` relies on this layout to place its
        // blocks.
        if (!Check(CheckSampling())) return JpegStatus::BadFrame;
        // The order of these calls follows the stream, and the first that fails stops the rest.
        // One delivered row is enough for Ok; if the scan broke off later, the reason is still in
        // the result's error.
        const bool delivered = sink.start(header_) && ReadTables() && marker_ == Marker::Scan &&
                               ReadSegment(&SJpegDecoderState::ReadScanHeader) &&
                               DecodeScan(sink) > 0;
        return delivered ? JpegStatus::Ok : JpegStatus::Failed;
    }

    JpegResult Result(JpegStatus status) const { return {status, error_, header_}; }

private:
    using SegmentReader = JpegError (SJpegDecoderState::*)(ByteReader&);

    bool IsColour() const { return header_.components == 3; }

    // Keeps the first error; true while there is none.
    bool Check(JpegError error) {
        if (error_ == JpegError::None) error_ = error;
        return error_ == JpegError::None;
    }

    // Hands the segment at the position to `read`, or skips it when there is no reader.
    bool ReadSegment(SegmentReader read) {
        const auto length = in_.Read<uint16_t>();
        if (!Check(in_.Ok() ? JpegError::None : JpegError::EndOfInput)) return false;
        // The length counts its own two bytes, so 67 announces 65 bytes of content and 2 an empty
        // segment. Anything less would wrap around in the subtraction below.
        if (length < sizeof length) return Check(JpegError::SegmentLength);
        // The reader gets just this segment's bytes, so it cannot run into the next one, and `in_`
        // moves past the whole segment however much of it is read.
        ByteReader segment{in_.Take(length - sizeof length), Endian::Big};
        if (!in_.Ok()) return Check(JpegError::EndOfInput);
        return read == nullptr || Check((this->*read)(segment));
    }

    // Reads segments up to the first marker that starts neither a table nor a remark.
    bool ReadTables() {
        // The answers of `ReadSegment` can be ignored in the loop, since a failure is kept in
        // `error_` and ends it here.
        while (error_ == JpegError::None) {
            in_.Skip(1);
            marker_ = Marker{in_.Read<uint8_t>()};
            if (!in_.Ok()) return Check(JpegError::EndOfInput);
            switch (marker_) {
                case Marker::HuffmanTables:
                    ReadSegment(&SJpegDecoderState::ReadHuffmanTables);
                    break;
                case Marker::Quantisers: ReadSegment(&SJpegDecoderState::ReadQuantisers); break;
                case Marker::RestartInterval:
                    ReadSegment(&SJpegDecoderState::ReadRestartInterval);
                    break;
                case Marker::Comment: ReadSegment(&SJpegDecoderState::ReadComment); break;
                case Marker::ArithmeticConditioning: return Check(JpegError::ArithmeticCoding);
                default:
                    if (marker_ < Marker::FirstApplication || marker_ > Marker::LastApplication) {
                        // The marker stays in `marker_` and the position rests on its segment's
                        // length, which is where the caller's `ReadSegment` begins.
                        return true;
                    }
                    ReadSegment(nullptr);
            }
        }
        return false;
    }

    JpegError ReadHuffmanTables(ByteReader& in) {
        // One segment may hold several tables. Each needs a selector, a count for every code
        // length and at least one symbol, hence the strict comparison.
        while (in.Remaining() > 1 + jpeg::kLongestCode) {
            const auto selector = in.Read<uint8_t>();
            // The upper half of the selector is the class, 0 for DC and 1 for AC, and the lower
            // half the number: 0x11 defines AC table 1. A later definition of the same number
            // replaces the earlier one.
            const size_t tableClass = selector / 16;
            const size_t number = selector % 16;
            if (tableClass > 1 || number >= kHuffmanTablesPerClass) {
                return JpegError::HuffmanTableNumber;
            }
            const auto counts = in.Take(jpeg::kLongestCode);
            // The sum starts as a size_t because one kept in a byte would wrap: two counts of 200
            // must give 400, not 144.
            const size_t symbolCount = std::accumulate(counts.begin(), counts.end(), size_t{0});
            const auto symbols = in.Take(symbolCount);
            if (!in.Ok() || symbolCount > jpeg::kMostSymbols) return JpegError::SegmentLength;
            (tableClass == 0 ? dcTables_ : acTables_)[number].emplace(counts, symbols);
        }
        return JpegError::None;
    }

    JpegError ReadQuantisers(ByteReader& in) {
        if (in.Remaining() <= kBlockSize) return JpegError::QuantiserTooShort;
        // Each round takes a selector and 64 values, so 130 bytes hold two tables, while 131 leave
        // one byte over and are refused at the end.
        while (in.Remaining() > kBlockSize) {
            const auto selector = in.Read<uint8_t>();
            if (selector / 16 != 0) return JpegError::QuantiserPrecision;
            // The upper half is known to be 0 by now, so the selector is the table number itself.
            if (selector >= quantisers_.size()) return JpegError::QuantiserNumber;
            quantisers_[selector] = jpeg::ScaleQuantisers(in.Take(kBlockSize).first<kBlockSize>());
        }
        return in.Remaining() == 0 ? JpegError::None : JpegError::QuantiserLength;
    }

    // A scan that does restart ends at its first marker.
    JpegError ReadRestartInterval(ByteReader& in) {
        restartInterval_ = in.Read<uint16_t>();
        return !in.Ok() || in.Remaining() != 0 ? JpegError::RestartLength : JpegError::None;
    }

    JpegError ReadComment(ByteReader& in) {
        // A later comment replaces an earlier one, even if it stands between the frame and the
        // scan.
        header_.comment = AsText(in.Take(in.Remaining()));
        return JpegError::None;
    }

    JpegError ReadFrame(ByteReader& in) {
        constexpr size_t kComponentBytes = 3;
        if (in.Read<uint8_t>() != 8) return JpegError::SamplePrecision;
        // The height comes before the width in the stream.
        header_.height = in.Read<uint16_t>();
        header_.width = in.Read<uint16_t>();
        header_.components = in.Read<uint8_t>();
        if (!in.Ok() || in.Remaining() == 0) return JpegError::FrameTooShort;
        if (in.Remaining() % kComponentBytes != 0) return JpegError::FramePartialComponent;
        if (header_.components == 0) return JpegError::FrameWithoutComponents;
        // This fixes the content at three bytes for each component, 9 for a colour image, so the
        // loop below cannot run short.
        if (in.Remaining() != header_.components * kComponentBytes) return JpegError::FrameLength;
        if (header_.width == 0 || header_.height == 0) return JpegError::EmptyFrame;
        components_.resize(header_.components);
        for (Component& component : components_) {
            component.identifier = in.Read<uint8_t>();
            component.sampling = in.Read<uint8_t>();
            component.quantiserNumber = in.Read<uint8_t>();
        }
        return JpegError::None;
    }

    JpegError CheckSampling() const {
        for (size_t i = 0; i < components_.size(); ++i) {
            // Colour has to be two luminance blocks across and one block for each of the other
            // components, which makes the four blocks of `unit_`. A grey image has one block per
            // unit.
            const uint8_t expected = IsColour() && i == 0 ? kTwoBlocksAcross : kOneBlock;
            if (components_[i].sampling != expected) return JpegError::Sampling;
        }
        return JpegError::None;
    }

    JpegError ReadScanHeader(ByteReader& in) {
        constexpr size_t kUnusedTail = 3;  // Spectral selection and approximation.
        if (in.Remaining() <= kUnusedTail) return JpegError::ScanTooShort;
        const size_t count = in.Read<uint8_t>();
        if (count == 0 || count > kMostScanComponents) return JpegError::ScanComponentCount;
        // With the count already read, a colour scan has 2 * 3 + 3 = 9 bytes left.
        if (in.Remaining() != 2 * count + kUnusedTail) return JpegError::ScanLength;
        for (size_t i = 0; i < count; ++i) {
            if (const JpegError error = ReadScanComponent(in); error != JpegError::None) {
                return error;
            }
        }
        // Scans that carry just some of the components are refused. As a component cannot be named
        // twice, equal counts mean that each is there once.
        return count == components_.size() ? JpegError::None : JpegError::IncompleteUnit;
    }

    JpegError ReadScanComponent(ByteReader& in) {
        const auto identifier = in.Read<uint8_t>();
        const auto tables = in.Read<uint8_t>();
        const auto component = std::ranges::find_if(components_, [identifier](const Component& c) {
            // Skipping components that already have a table turns a repeated identifier into an
            // error.
            return c.identifier == identifier && c.dc == nullptr;
        });
        if (component == components_.end()) return JpegError::UnknownScanComponent;
        component->dc = Defined(dcTables_, tables / 16);
        component->ac = Defined(acTables_, tables % 16);
        // With all three tables checked here, `DecodeUnit` can dereference them without a test.
        if (!component->dc || !component->ac || !Defined(quantisers_, component->quantiserNumber)) {
            return JpegError::UndefinedTable;
        }
        scanOrder_.push_back(component - components_.begin());
        return JpegError::None;
    }

    // Gives null both for a number beyond the array, which a stream can ask for, and for a table
    // that no segment has defined.
    template <typename Table, size_t kCount>
    static const Table* Defined(const std::array<std::optional<Table>, kCount>& tables, size_t n) {
        return n < kCount && tables[n] ? &*tables[n] : nullptr;
    }

    // Decodes band by band and returns the number of rows delivered.
    int DecodeScan(const JpegSink& sink) {
        const size_t rowBytes = static_cast<size_t>(header_.width) * header_.components;
        const size_t unitBytes = IsColour() ? 2 * kBlockSide * 3 : kBlockSide;
        // Rounds the row up to whole units, so that units at the right edge can be written in
        // full. A colour row of 100 pixels has 300 bytes and a stride of 7 * 48 = 336; the sink
        // still gets 300.
        const size_t stride = (rowBytes + unitBytes - 1) / unitBytes * unitBytes;
        Bytes band(stride * kBlockSide);
        jpeg::EntropyReader entropy{in_.Take(in_.Remaining())};

        for (int row = 0; row < header_.height; ++row) {
            const size_t rowInBand = row % kBlockSide;
            // Units are decoded only on the first row of a band, and the other rows are served
            // from the buffer. If a unit fails, no row of its band is delivered, and the returned
            // row number equals the count of those before it.
            for (size_t x = 0; rowInBand == 0 && x < stride; x += unitBytes) {
                if (!DecodeUnit(entropy, &band[x], stride)) return row;
            }
            if (!sink.row(row, std::span{band}.subspan(rowInBand * stride, rowBytes))) {
                Check(JpegError::RowRefused);
                return row;
            }
        }
        return header_.height;
    }

    bool DecodeUnit(jpeg::EntropyReader& entropy, uint8_t* pixels, size_t stride) {
        for (const size_t index : scanOrder_) {
            Component& component = components_[index];
            // Components 0, 1 and 2 start at blocks 0, 2 and 3. The place depends on the frame's
            // order, so the scan may name the components in another one.
            const size_t first = index == 0 ? 0 : index + 1;  // Luminance has the first two blocks.
            // The upper half of the sampling byte is the number of blocks across: 0x21 gives 2 and
            // 0x11 gives 1.
            for (Block& block : std::span{unit_}.subspan(first, component.sampling / 16)) {
                if (!entropy.ReadBlock(*component.dc, *component.ac, component.predictor, block)) {
                    return Check(entropy.Error());
                }
                jpeg::InverseTransform(block, *quantisers_[component.quantiserNumber]);
            }
        }
        // Colour can be written only now, because each pixel needs blocks from all three
        // components.
        if (IsColour()) {
            jpeg::WriteColourUnit(unit_, pixels, stride);
        } else {
            jpeg::WriteGreyUnit(unit_[0], pixels, stride);
        }
        return true;
    }

    ByteReader in_;
    // The last marker read; after `ReadTables` it tells the caller what ended the tables.
    Marker marker_{};
    JpegError error_ = JpegError::None;
    JpegHeader header_;
    uint16_t restartInterval_ = 0;
    std::vector<Component> components_;
    // Indices into `components_`, in the order in which the scan interleaves them.
    std::vector<size_t> scanOrder_;
    std::array<std::optional<Block>, 2> quantisers_;
    std::array<std::optional<jpeg::HuffmanTable>, kHuffmanTablesPerClass> dcTables_;
    std::array<std::optional<jpeg::HuffmanTable>, kHuffmanTablesPerClass> acTables_;
    // Reused for every unit; a grey image uses just the first block.
    std::array<Block, 4> unit_{};
};

JpegResult CannotOpen() { return {JpegStatus::Failed, JpegError::None, {}}; }

}  // namespace

JpegResult DecodeBaselineJpeg(ByteSpan stream, const JpegSink& sink) {
    SJpegDecoderState decoder{stream};
    // `Decode` finishes before the body of `Result` runs, so the error and header it gathered are
    // the ones returned.
    return decoder.Result(decoder.Decode(sink));
}

JpegResult DecodeJpegFile(const Path& path, const JpegSink& sink) {
    const auto stream = ReadWholeFile(path);
    return stream ? DecodeBaselineJpeg(*stream, sink) : CannotOpen();
}

// Stops after the frame header, so no pixels are decoded and a comment behind that header is not
// seen. On failure the header holds what was read up to then.
JpegResult ReadJpegHeaderInfo(const Path& path, size_t commentCapacity) {
    const auto stream = ReadWholeFile(path);
    if (!stream) return CannotOpen();
    SJpegDecoderState decoder{*stream};
    JpegResult result = decoder.Result(decoder.ReadHeaders());
    if (result.header.comment.size() > commentCapacity) {
        result.header.comment.resize(commentCapacity);
    }
    return result;
}

size_t ReadJpegComment(const Path& path) {
    // The largest capacity keeps the comment from being cut, so its full length is counted. 0
    // stands for an empty or absent comment as well as for a failure.
    const JpegResult result = ReadJpegHeaderInfo(path, SIZE_MAX);
    return result.status == JpegStatus::Ok ? result.header.comment.size() : 0;
}

}  // namespace odentra
