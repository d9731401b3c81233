/*
 * Splits fuzzer bytes into choices and a file, writes the file and drives it through the engine
 * from opening to the last turn. The steps share one set of records, so each paint sees the
 * changes made before it. The temporary folder and the driver set-up are made once per process and
 * serve all later inputs.
 */
#include "whole_road.h"

#include <cstdlib>

#include "annotations/display_annotations.h"
#include "engine/entry_points.h"
#include "platform/message.h"
#include "platform/temporary.h"
#include "support/recording_context.h"

namespace odentra::fuzz {
namespace {

constexpr Rect kDisplay{0, 0, 320, 240};

void Paint(ImageRecords& records) {
    const SMOXImage& record = records[0];
    const UniqueDib dib = MOX_ConvertToHGlobal(records);
    // No bitmap is an accepted result. One whose size differs from the record's is not, also after
    // a turn.
    if (dib && DibGetSize(dib.get()) != Size{record.image.width, record.image.height}) std::abort();
    test::RecordingContext dc;
    MOX_DisplayLogo(record, dc, kDisplay, {50, 60});
}

void ChangeSettings(SMOXImage& record, const Input& input) {
    constexpr int kFilterKinds = 11;
    record.filterKind = input.filter % kFilterKinds;
    record.filterEnabled = record.filterKind != 0;
    record.sensorMode = record.crSensorMode = record.panoProcessingMode = record.crModeValue =
        input.setting % 8;
    record.crProcessingSwitch = input.setting / 8 % 2 != 0;
}

}  // namespace

Input SplitInput(ByteSpan bytes) {
    ByteReader in{bytes};
    // Braces evaluate from left to right, which ties the first four bytes to the fields in order.
    return {in.Read<uint8_t>(), in.Read<uint8_t>(), in.Read<uint8_t>(), in.Read<uint8_t>(),
            in.Take(in.Remaining())};
}

Path WriteInput(const Input& input, std::span<const char* const> names) {
    static const TemporaryFolder folder;
    Path path = folder.GetPath() / names[input.name % names.size()];
    if (!WriteWholeFile(path, input.file)) std::abort();
    return path;
}

void WalkWholeRoad(const Path& path, const Input& input) {
    const ScopedMessageHook silence{[](const Message&) {}};
    [[maybe_unused]] static const int once = MOX_InitDriversAndReaders(nullptr, 0);
    OpenedImages opened = MOX_OpenImage(path, ImageState{1 + input.mode % 4});
    if (!opened.records) return;
    if (opened.status != OpenStatus::Ok) std::abort();

    SMOXImage& record = opened.records[0];
    Paint(opened.records);
    DrawAnnotations(record);
    ChangeSettings(record, input);
    MOX_MirrorImage(record);
    Paint(opened.records);
    // Mode 6, for example, opens with state 1 + 2 = 3 and turns by 90 * (1 + 1) = 180 degrees.
    MOX_RotateImage(record, 90 * (1 + input.mode / 4 % 3));
    Paint(opened.records);
    DrawAnnotations(record);
}

void DrawAnnotations(const SMOXImage& record) {
    test::RecordingContext dc;
    MOX_DisplayAnnotations(record, dc, kDisplay);
}

}  // namespace odentra::fuzz
