#pragma once

#include <memory>
#include <vector>

#include "platform/window.h"
#include "support/recording_context.h"

namespace odentra::test {

/// A window that notes what is asked of it. All its contexts draw into `screen`.
class FakeWindow : public Window {
public:
    explicit FakeWindow(const Rect& clientRect) : client(clientRect) {}

    std::unique_ptr<DeviceContext> GetContext() override { return screen.Share(); }
    Rect ClientRect() const override { return client; }
    void Invalidate(const Rect& rect) override { invalidated.push_back(rect); }
    void UpdateNow() override { ++updates; }
    bool IsSpaceBarDown() const override { return spaceBarDown; }

    Rect client;
    RecordingContext screen;
    std::vector<Rect> invalidated;
    int updates = 0;
    bool spaceBarDown = false;
};

}  // namespace odentra::test
