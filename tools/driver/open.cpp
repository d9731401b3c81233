/*
 * Turns the command line into a list of steps, opens one file and runs the steps in the order
 * given, so a picture taken after a rotation shows the rotated image. The whole line is parsed
 * before the engine is touched, so wrong usage opens nothing. A step that fails does not stop the
 * later ones; it turns the exit code to failure. The JSON comes last and so shows the records as
 * the steps left them.
 */
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include "engine/entry_points.h"
#include "picture_file.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "record_text.h"
#include "verbs.h"

namespace odentra::driver {
namespace {

// Acts on the first record, and says whether that succeeded.
using Step = std::function<bool(ImageRecords&)>;

struct Request {
    Path file;
    ImageState mode = ImageState::Full;
    std::vector<Step> steps;
};

// Accepted as the first step only, so the bytes are those that opening delivered, before another
// step could change them. HasPixels is asked before the buffer is touched.
Step PixelsStep(Path out) {
    return [out = std::move(out)](ImageRecords& records) {
        const SImage& image = records[0].image;
        return image.HasPixels() && WriteWholeFile(out, image.pixels.As().first(image.ByteCount()));
    };
}

Step PictureStep(Path out) {
    return [out = std::move(out)](ImageRecords& records) {
        const UniqueDib dib = MOX_ConvertToHGlobal(records);
        return dib && WritePicture(DibView(*dib), out);
    };
}

Step SetStep(std::string_view assignment) {
    const auto sides = Split(assignment, '=');
    const auto value = sides.size() == 2 ? ParseInteger(sides[1]) : std::nullopt;
    // The trial on a blank record finds an unknown field name during parsing, as wrong usage
    // rather than a failed step. The value is tested first because it is present only when both
    // sides exist.
    if (SMOXImage trial; !value || !SetField(trial, sides[0], *value)) return nullptr;
    return [name = sides[0], value = *value](ImageRecords& records) {
        return SetField(records[0], name, value);
    };
}

Step RotateStep(std::string_view angle) {
    const auto degrees = ParseInteger(angle);
    if (!degrees) return nullptr;
    return [degrees = Saturate<int>(*degrees)](ImageRecords& records) {
        return MOX_RotateImage(records[0], degrees);
    };
}

// Null for wrong usage.
Step StepWithValue(std::string_view option, std::string_view value, bool first) {
    if (option == "--pixels" && first) return PixelsStep(value);
    if (option == "--picture") return PictureStep(value);
    if (option == "--set") return SetStep(value);
    if (option == "--rotate") return RotateStep(value);
    return nullptr;
}

std::optional<Request> ParseRequest(Arguments arguments) {
    if (arguments.empty()) return std::nullopt;
    Request request{.file = arguments[0]};
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        if (option == "--mirror") {
            request.steps.emplace_back(
                [](ImageRecords& records) { return MOX_MirrorImage(records[0]); });
            continue;
        }
        // The options from here on take a value, so --mirror must be handled above, before i moves
        // on. An option at the end without its value is wrong usage.
        if (++i == arguments.size()) return std::nullopt;
        if (option == "--mode") {
            const auto mode = ParseInteger(arguments[i]);
            if (!mode) return std::nullopt;
            request.mode = ImageState{Saturate<int32_t>(*mode)};
            continue;
        }
        Step step = StepWithValue(option, arguments[i], request.steps.empty());
        if (!step) return std::nullopt;
        request.steps.push_back(std::move(step));
    }
    return request;
}

void Print(const OpenedImages& opened) {
    std::printf("{\"status\": %d, \"count\": %d, \"records\": [", static_cast<int>(opened.status),
                opened.count);
    for (int i = 0; opened.records && i < opened.count; ++i) {
        std::printf("%s%s", i == 0 ? "" : ", ", RecordToJson(opened.records[i]).c_str());
    }
    std::puts("]}");
}

}  // namespace

ExitCode RunOpen(Arguments arguments) {
    const auto request = ParseRequest(arguments);
    if (!request) return ExitCode::Usage;

    MOX_InitDriversAndReaders(nullptr, 0);
    OpenedImages opened = MOX_OpenImage(request->file, request->mode);
    bool succeeded = opened.status == OpenStatus::Ok;
    for (const Step& step : request->steps) {
        // Without records a step counts as failed and is not called.
        if (!opened.records || !step(opened.records)) succeeded = false;
    }
    Print(opened);
    return succeeded ? ExitCode::Success : ExitCode::Failure;
}

}  // namespace odentra::driver
