/*
 * Picks the live or freeze entry of the shared camera state and, if it is set and all three
 * conditions hold, updates the live flag and calls it.
 */
#include "engine/acquisition/camera.h"

#include "engine/application.h"

namespace odentra {
namespace {

void SwitchVideo(bool live) {
    CameraState& camera = CDllMOX_SDKApp::Instance().Camera();
    const auto entry = live ? camera.showLive : camera.freeze;
    if (!camera.videoOpen || !camera.open || !camera.started || entry == nullptr) return;
    camera.live = live;
    entry();
}

}  // namespace

void MOX_KMVLiveVideo() { SwitchVideo(true); }

void MOX_KMVFrozeVideo() { SwitchVideo(false); }

}  // namespace odentra
