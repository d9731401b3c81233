#pragma once

#include "engine/acquisition/descriptions.h"
#include "engine/acquisition/message_target.h"
#include "engine/acquisition/messages.h"

namespace odentra {

/// The hidden target of the drivers' messages. It makes records of their images, and passes the
/// news on to its parent, which must outlive it.
class CWndMOX final : public MessageTarget {
public:
    explicit CWndMOX(MessageTarget& parent) : parent_{parent} {}

    void Send(uint32_t message, uintptr_t wParam, intptr_t lParam) override;

private:
    void Tell(ParentMessage message, uintptr_t wParam = 0, intptr_t lParam = 0);
    void Forward(DriverMessage message, uintptr_t wParam, intptr_t lParam);
    void OnCameraButton();
    void OnSensorImage(uintptr_t description, intptr_t image);
    void OnUnitResult(DescriptionForm form, uintptr_t description, intptr_t imageOrStatus);
    void OnUnitValues(uintptr_t values);
    void OnPlateImage(uintptr_t description, intptr_t image);

    MessageTarget& parent_;
};

}  // namespace odentra
