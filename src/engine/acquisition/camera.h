#pragma once

namespace odentra {

/// The live picture of the intra-oral camera. Nothing here connects one, so it stays as it starts.
struct CameraState {
    bool videoOpen = false;
    bool open = false;
    bool started = false;
    bool live = false;
    void (*showLive)() = nullptr;
    void (*freeze)() = nullptr;
};

/// Both do nothing unless the camera is connected.
void MOX_KMVLiveVideo();
void MOX_KMVFrozeVideo();

}  // namespace odentra
