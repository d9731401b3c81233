#pragma once

#include <memory>

#include "platform/device_context.h"
#include "platform/geometry.h"

namespace odentra {

/// What the editing of annotations needs of the window that shows them.
class Window {
public:
    virtual ~Window() = default;

    /// A fresh context on the client area; destroying it releases it.
    virtual std::unique_ptr<DeviceContext> GetContext() = 0;
    virtual Rect ClientRect() const = 0;
    /// Asks for `rect` to be painted again.
    virtual void Invalidate(const Rect& rect) = 0;
    /// Paints what was invalidated, before returning.
    virtual void UpdateNow() = 0;
    virtual bool IsSpaceBarDown() const = 0;
};

}  // namespace odentra
