/*
 * Receives the drivers' numbered messages and tells the parent, turning raw images into records on
 * the way. Send picks a handler for each message that needs work, and Forward passes on the rest
 * by table. Handlers adopt the blocks that arrive as bare numbers and release the finished record
 * to the parent. Nothing is queued: what the parent is told, it is told before Send returns.
 */
#include "engine/acquisition/message_window.h"

#include <array>
#include <bit>
#include <cstring>

#include "engine/acquisition/camera.h"
#include "engine/application.h"

namespace odentra {
namespace {

// Which of the driver's parameters reach the parent, and where. Of 7 and 9, First passes on 7 and
// 0, SecondAsFirst 9 and 0, Both 7 and 9.
enum class Carries { Nothing, First, SecondAsFirst, Both };

struct Forwarding {
    DriverMessage from;
    ParentMessage to;
    Carries carries;
};

constexpr std::array kForwardings{
    Forwarding{DriverMessage::CameraEvent1, ParentMessage::CameraEvent1, Carries::Nothing},
    Forwarding{DriverMessage::CameraEvent2, ParentMessage::CameraEvent2, Carries::Nothing},
    Forwarding{DriverMessage::CameraEvent3, ParentMessage::CameraEvent3, Carries::Both},
    Forwarding{DriverMessage::UnitEvent, ParentMessage::UnitEvent, Carries::First},
    Forwarding{DriverMessage::PlateEvent, ParentMessage::PlateEvent, Carries::SecondAsFirst},
    Forwarding{DriverMessage::PlateTemplate, ParentMessage::PlateTemplate, Carries::Both},
};

// The parent's protocol has no status for the drivers' 5, and closes the gap.
constexpr intptr_t kSkippedUnitStatus = 5;
constexpr intptr_t kImageDelivered = 14;
constexpr intptr_t kUnknownUnitStatus = 15;

// Statuses below 5 keep their number and those above it move down by one, so 6 becomes 5. The
// skipped 5 and values out of range, such as -1 or 16, become 15.
intptr_t ParentStatusOf(intptr_t status) {
    if (status < 0 || status == kSkippedUnitStatus || status > kUnknownUnitStatus) {
        return kUnknownUnitStatus;
    }
    return status < kSkippedUnitStatus ? status : status - 1;
}

// A template because one message parameter is unsigned and the other signed. The result owns the
// memory, so adopt each pointer only once.
template <typename Parameter>
GlobalBlock TakeBlock(Parameter pointer) {
    return GlobalBlock::Adopt(std::bit_cast<void*>(pointer));
}

// The shell is freed on return, while its pixels live on in the image. A shell too small for the
// struct is not read and gives an empty image.
SImage TakeImage(intptr_t pointer) {
    const GlobalBlock shell = TakeBlock(pointer);
    if (shell.size() < sizeof(SDriverImage)) return {};
    const SDriverImage& image = shell.As<SDriverImage>().front();
    return {image.width, image.height, image.samples, image.bits, GlobalBlock::Adopt(image.pixels)};
}

ImageRecords RecordOf(DescriptionForm form, const GlobalBlock& description, intptr_t image) {
    return CDllMOX_SDKApp::AllocSMOXImage(form, TakeImage(image), description.As());
}

uintptr_t HandOver(ImageRecords records) { return std::bit_cast<uintptr_t>(records.release()); }

}  // namespace

void CWndMOX::Send(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    using enum DriverMessage;
    switch (DriverMessage{message}) {
        case CameraButton: return OnCameraButton();
        case SensorImage: return OnSensorImage(wParam, lParam);
        case PanoramicResult: return OnUnitResult(DescriptionForm::Panoramic, wParam, lParam);
        case CephalometricResult:
            return OnUnitResult(DescriptionForm::Cephalometric, wParam, lParam);
        case UnitValues: return OnUnitValues(wParam);
        case PlateImage: return OnPlateImage(wParam, lParam);
        default: return Forward(DriverMessage{message}, wParam, lParam);
    }
}

void CWndMOX::Tell(ParentMessage message, uintptr_t wParam, intptr_t lParam) {
    parent_.Send(static_cast<uint32_t>(message), wParam, lParam);
}

void CWndMOX::Forward(DriverMessage message, uintptr_t wParam, intptr_t lParam) {
    const auto* row = std::ranges::find(kForwardings, message, &Forwarding::from);
    if (row == kForwardings.end()) return;
    switch (row->carries) {
        case Carries::Nothing: return Tell(row->to);
        case Carries::First: return Tell(row->to, wParam);
        case Carries::SecondAsFirst: return Tell(row->to, static_cast<uintptr_t>(lParam));
        case Carries::Both: return Tell(row->to, wParam, lParam);
    }
}

void CWndMOX::OnCameraButton() {
    Tell(ParentMessage::CameraButton);
    CameraState& camera = CDllMOX_SDKApp::Instance().Camera();
    // The parent hears of the button in any case, but only a started camera switches between live
    // and frozen.
    if (!camera.started) return;
    camera.live = !camera.live;
    (camera.live ? MOX_KMVLiveVideo : MOX_KMVFrozeVideo)();
}

void CWndMOX::OnSensorImage(uintptr_t description, intptr_t image) {
    const GlobalBlock block = TakeBlock(description);
    ImageRecords records = RecordOf(DescriptionForm::Sensor, block, image);
    // Turned before the handover, after which the record is the parent's. A null record is not
    // turned, but still reported.
    if (const int degrees = SensorAngleOf(block.As()); records && degrees != 0) {
        MOX_RotateImage(records[0], degrees);
    }
    Tell(ParentMessage::SensorRecord, HandOver(std::move(records)));
}

void CWndMOX::OnUnitResult(DescriptionForm form, uintptr_t description, intptr_t imageOrStatus) {
    // Without a description the second parameter is a status and must not be adopted as a pointer.
    if (description == 0) return Tell(ParentMessage::UnitResult, 0, ParentStatusOf(imageOrStatus));
    Tell(ParentMessage::UnitResult, HandOver(RecordOf(form, TakeBlock(description), imageOrStatus)),
         kImageDelivered);
}

void CWndMOX::OnUnitValues(uintptr_t values) {
    // The driver keeps its ints, so the parent gets a copy to own. Null values are not read, yet
    // the parent is still told.
    GlobalBlock copy = values == 0 ? GlobalBlock{} : AllocGlobalBlock(3 * sizeof(int32_t));
    if (copy) std::memcpy(copy.data(), std::bit_cast<const void*>(values), copy.size());
    Tell(ParentMessage::UnitValues, std::bit_cast<uintptr_t>(copy.Release()));
}

void CWndMOX::OnPlateImage(uintptr_t description, intptr_t image) {
    // Only both null mean the end; with just one null, the parent still gets a PlateRecord.
    if (description == 0 && image == 0) return Tell(ParentMessage::PlatesDone);
    Tell(ParentMessage::PlateRecord,
         HandOver(RecordOf(DescriptionForm::Plate, TakeBlock(description), image)));
}

}  // namespace odentra
