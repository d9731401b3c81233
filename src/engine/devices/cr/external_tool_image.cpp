/*
 * Hands a plate's pixels to an external program as a raw file and takes the processed pixels back
 * from another. `RunExternal` works on the destination throughout: it copies the source there,
 * inverts it before or after the run if asked to, and lets the tool's output overwrite it. The
 * verdict and the exposure that come back with the pixels stay in the object that started the run,
 * not in the destination.
 */
#include "engine/devices/cr/external_tool_image.h"

#include <array>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/bytes.h"
#include "platform/temporary.h"
#include "primitives/registry.h"

namespace odentra {
namespace {

constexpr std::array<std::string_view, 3> kToolKeys{
    "Software\\ZTV\\Nevra", "SOFTWARE\\Classes\\BELVIX", "SOFTWARE\\Wow6432Node\\ZTV\\Nevra"};

constexpr std::string_view kInputName = "NOCTRA_IN.raw";
constexpr std::string_view kOutputName = "NOCTRA_OUT.raw";

// Behind the output's pixels: an unused number, the exposure verdict and the exposure in percent.
constexpr size_t kTrailerSize = 3 * sizeof(int32_t);

ByteSpan BytesOf(const CTImgNB<uint16_t>& image) {
    const auto pixels = image.Pixels().Elements();
    return {reinterpret_cast<const uint8_t*>(pixels.data()), pixels.size_bytes()};
}

}  // namespace

CusCRIONevra::CusCRIONevra(SImage& source, CPixelSize pixelSize, InversionMode inversion,
                           Path folder)
    : CusCRIO(source, false),
      pixelSize_{pixelSize},
      inversion_{inversion},
      folder_{std::move(folder)} {
    // The base was told to build no tables. As the class is final, this call reaches its own
    // override even from the constructor.
    ComputeRange();
    for (const std::string_view key : kToolKeys) {
        const auto path = CRegistryKey::OpenLocalMachine(key, CRegistryKey::Mode::Read)
                              .QueryString("NoctraProcPath");
        // The order of the keys becomes the order of the candidates, and the box prefers earlier
        // ones. A path found under two keys is listed once.
        if (path.found) box_.AddToolPathA(path.value, true);
    }
}

CusCRIONevra::CusCRIONevra(const CusCRIONevra& other, CPixelSize pixelSize)
    : CusCRIO(other, false),
      pixelSize_{pixelSize},
      inversion_{other.inversion_},
      folder_{other.folder_} {
    ComputeRange();
}

bool CusCRIONevra::RunExternal(CusCRIONevra& destination, int setting) {
    if (!CopyTo(destination)) return false;
    if (inversion_ == InversionMode::BeforeRun) Invert(destination, destination.Bits());
    // A setting that the box refuses ends the run here, before a folder is made or a process
    // started.
    const bool processed = box_.SetMode(setting) && PassThroughTool(destination);
    if (inversion_ == InversionMode::AfterRun) Invert(destination, destination.Bits());
    return processed;
}

void CusCRIONevra::Invert(CTImgNB<uint16_t>& image, int bits) {
    const int white = (1 << bits) - 1;
    // With 12 bits, white is 4095 and a pixel of 100 becomes 3995; a second pass restores it.
    // Pixels must not exceed white, or the difference wraps round in 16 bits.
    for (uint16_t& pixel : image.Pixels().Elements()) pixel = static_cast<uint16_t>(white - pixel);
}

bool CusCRIONevra::PassThroughTool(CTImgNB<uint16_t>& image) {
    // A folder per run: nobody else sees the pixels, and no other run's output can be taken for
    // ours.
    const TemporaryFolder exchange{folder_};
    if (!exchange) return false;
    const Path input = exchange.GetPath() / kInputName;
    const Path output = exchange.GetPath() / kOutputName;
    const NevraToolParameters parameters{input, output, image.Columns(), image.Rows(),
                                         pixelSize_.x};
    // The order matters: the tool needs the complete input, and its output is read only after it
    // has reported success.
    return WriteWholeFile(input, BytesOf(image)) && box_.Process(parameters) == ToolResult::Ok &&
           ReadResult(output, image);
}

bool CusCRIONevra::ReadResult(const Path& path, CTImgNB<uint16_t>& image) {
    const size_t pixelBytes = BytesOf(image).size();
    const auto result = ReadWholeFile(path);
    // The size must match exactly. For 1000 x 1500 pixels that is 3,000,000 bytes and 12 more. The
    // check comes before the copy, so a rejected file leaves the image as it was.
    if (!result || result->size() != pixelBytes + kTrailerSize) return false;
    std::memcpy(image.Pixels().Data(), result->data(), pixelBytes);

    ByteReader trailer{ByteSpan{*result}.last(kTrailerSize)};
    trailer.Skip(sizeof(int32_t));
    cachedClass_ = trailer.Read<int32_t>() != 0 ? ExposureClass::Poor : ExposureClass::Good;
    exposureRatio_ = static_cast<float>(trailer.Read<int32_t>() / 100.0);
    return true;
}

}  // namespace odentra
