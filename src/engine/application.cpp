/*
 * Holds the engine's process-wide state: drivers, file readers, camera and the window that takes
 * the drivers' messages. InitDriversAndReaders binds the drivers and readers and makes the window,
 * and ResetState lets go of them again. The registry setting for the acquisition link is read and
 * written apart from that state.
 */
#include "engine/application.h"

#include "platform/text.h"
#include "primitives/registry.h"

namespace odentra {
namespace {

constexpr std::string_view kAcquisitionKey =
    "BELVIX\\Shared\\Modalities\\NSQ\\Acquisition\\Settings";
constexpr std::string_view kSynchroLink = "SynchroLink";
constexpr std::string_view kWmjLink = "WMJ";
constexpr std::string_view kDefaultLink = "SI";
constexpr size_t kLinkRoom = 5;

}  // namespace

CDllMOX_SDKApp& CDllMOX_SDKApp::Instance() {
    static CDllMOX_SDKApp application;
    return application;
}

// The answer is dropped here; the lasting effect is that a missing setting gets written.
CDllMOX_SDKApp::CDllMOX_SDKApp() { ReadSynchroLink(); }

CDllMOX_SDKApp::~CDllMOX_SDKApp() { ExitInstance(); }

int CDllMOX_SDKApp::InitDriversAndReaders(MessageTarget* parent, int32_t /*marker*/) {
    std::vector<Binding> failed = drivers_.Load();
    if (!BindV5FileReaders()) failed.push_back(Binding::LegacyReaders);
    if (!BindNativeFileReaders()) failed.push_back(Binding::NativeReaders);

    // The old window refers to the old parent, so it goes in any case. Without a new parent the
    // result is 0, though drivers and readers stay bound.
    window_.reset();
    if (parent == nullptr) return 0;
    // Failures do not change the result of 1. On a first call, HiddenWindow is still null while
    // they are reported.
    for (const Binding binding : failed) {
        parent->Send(static_cast<uint32_t>(ParentMessage::BindingFailed),
                     static_cast<uintptr_t>(binding), 0);
    }
    window_ = std::make_unique<CWndMOX>(*parent);
    return 1;
}

// Only takes the addresses of linked functions, so it has no way to fail. AreBound needs this
// marker and the native one.
bool CDllMOX_SDKApp::BindV5FileReaders() {
    readers_.readLegacyInformation = V5Files_ReadQZImageInformation;
    readers_.readLegacyImage = V5Files_ReadImage;
    readers_.isLegacyFile = V5Files_IsOldBelvixFile;
    readers_.legacySeriesLayout = V5Files_IsFMSFile;
    readers_.legacyMarker = ReaderBindings::kBound;
    return true;
}

bool CDllMOX_SDKApp::BindNativeFileReaders() {
    readers_.writeNativeImage = nWriteImage;
    readers_.readNativeInformation = nReadQZImageInformation;
    readers_.readNativeImage = nReadImage;
    readers_.nativeMarker = ReaderBindings::kBound;
    return true;
}

int CDllMOX_SDKApp::ExitInstance() {
    ResetState();
    return 0;
}

void CDllMOX_SDKApp::ResetState() {
    window_.reset();
    drivers_ = {};
    camera_ = {};
    readers_ = {};
    useNsq1Classes_ = false;
    plainSensor_ = true;
}

// Case does not matter, so "wmj" counts too. A missing setting is written as "SI".
bool CDllMOX_SDKApp::ReadSynchroLink() {
    const auto link = CRegistryKey{kAcquisitionKey, CRegistryKey::Mode::Read}.QueryString(
        kSynchroLink, {}, kLinkRoom);
    if (!link.found) WriteSynchroLink(false);
    return EqualsIgnoringCase(link.value, kWmjLink);
}

bool CDllMOX_SDKApp::WriteSynchroLink(bool wmj) {
    return WriteRegistryString(kAcquisitionKey, kSynchroLink, wmj ? kWmjLink : kDefaultLink);
}

}  // namespace odentra
