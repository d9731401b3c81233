#pragma once

#include <cstdint>
#include <vector>

#include "engine/application.h"

namespace odentra::test {

struct Sent {
    uint32_t message = 0;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;

    bool operator==(const Sent&) const = default;
};

/// A program that acquires images: it starts the engine, and keeps what it is told.
class Parent final : public MessageTarget {
public:
    Parent() : started{MOX_InitDriversAndReaders(this, 0) != 0} {}
    ~Parent() override { CDllMOX_SDKApp::Instance().ExitInstance(); }

    void Send(uint32_t message, uintptr_t wParam, intptr_t lParam) override {
        told.push_back({message, wParam, lParam});
    }

    /// What the engine passes on of a driver's message; all zero for nothing.
    Sent AnswerTo(Sent sent) {
        told.clear();
        CDllMOX_SDKApp::Instance().HiddenWindow()->Send(sent.message, sent.wParam, sent.lParam);
        return told.empty() ? Sent{} : told.back();
    }

    std::vector<Sent> told;
    bool started;
};

}  // namespace odentra::test
