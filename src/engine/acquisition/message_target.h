#pragma once

#include <cstdint>

namespace odentra {

/// Receives numbered messages, synchronously. The two parameters may carry pointers.
class MessageTarget {
public:
    virtual ~MessageTarget() = default;

    virtual void Send(uint32_t message, uintptr_t wParam, intptr_t lParam) = 0;
};

}  // namespace odentra
