/*
 * Starts and stops the engine through short-lived Parent objects and checks what it tells them.
 * Parent starts the engine in its constructor and shuts it down in its destructor, so each block
 * or helper that makes one works on a fresh start of the shared application object. Driver
 * libraries are faked by copying one test library under several names.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>

#include "parent.h"
#include "support/sandbox.h"

namespace odentra {
namespace {

using namespace test;

// The start-up reports arrive while Parent is being constructed, so they can be read straight
// away. A message other than 0x900 becomes 99, which makes the comparison fail instead of slipping
// by.
std::vector<uintptr_t> FailureCodes() {
    const Parent parent;
    std::vector<uintptr_t> codes;
    for (const Sent& sent : parent.told) codes.push_back(sent.message == 0x900 ? sent.wParam : 99);
    return codes;
}

void Install(const char* name) { std::filesystem::copy_file(DRIVER_LIBRARY, TestFolder() / name); }

TEST(Drivers, WithoutAParentStartUpIsSilent) {
    EXPECT_EQ(MOX_InitDriversAndReaders(nullptr, 0), 0);
    EXPECT_EQ(CDllMOX_SDKApp::Instance().HiddenWindow(), nullptr);
    EXPECT_TRUE(ShownMessages().empty());
    EXPECT_TRUE(Parent{}.started);
}

TEST(Drivers, MissingLibrariesAndEntriesAreReportedInOrder) {
    for (const char* name : {"snsr.DLL", "Quil.dll", "EMUL_CAMRA.DLL"}) Install(name);
    const Path before = std::filesystem::current_path();
    std::filesystem::current_path(TestFolder());
    ::setenv("LD_LIBRARY_PATH", ":.", 1);
    // The empty entry and the dot both mean the current directory, which holds the copies at this
    // point. Codes 0 and 7 are still expected here, and disappear below once the folder is named
    // by its full path.
    EXPECT_EQ(FailureCodes(), (std::vector<uintptr_t>{0, 8, 2, 7}));
    std::filesystem::current_path(before);

    ::setenv("LD_LIBRARY_PATH", TestFolder().c_str(), 1);
    EXPECT_EQ(FailureCodes(), (std::vector<uintptr_t>{8, 2}));

    const Parent parent;
    const DriverLibraries& drivers = CDllMOX_SDKApp::Instance().Drivers();
    EXPECT_NE(drivers.Find("XRAYCancel"), nullptr);
    EXPECT_EQ(drivers.Find("XRAYGetSensorSerialNumber"), nullptr);
    EXPECT_EQ(drivers.Find("VideoOpen"), nullptr);
    ::unsetenv("LD_LIBRARY_PATH");
}

TEST(Drivers, MessagesWithoutAnImageArePassedOn) {
    // Each pair is a driver's message and what the parent should hear, with omitted fields zero.
    // For example, 0x65B turns 4 into 4 but 5 and -1 into 15, while 0x65C turns 6 into 5.
    const std::pair<Sent, Sent> cases[]{
        {{0x43C, 1, 2}, {0x905}},
        {{0x43D, 1, 2}, {0x915}},
        {{0x43E, 1, 2}, {0x916}},
        {{0x43F, 1, 2}, {0x43F, 1, 2}},
        {{0x65A, 1, 2}, {0x908, 1}},
        {{0x722, 1, 2}, {0x913, 2}},
        {{0x724, 1, 2}, {0x914, 1, 2}},
        {{0x721}, {0x912}},
        {{0x52D}, {0x902}},
        {{0x65B, 0, 4}, {0x906, 0, 4}},
        {{0x65B, 0, 5}, {0x906, 0, 15}},
        {{0x65C, 0, 6}, {0x906, 0, 5}},
        {{0x65C, 0, 15}, {0x906, 0, 14}},
        {{0x65C, 0, 16}, {0x906, 0, 15}},
        {{0x65B, 0, -1}, {0x906, 0, 15}},
        {{0x123, 1, 2}, {}},
    };
    Parent parent;
    for (const auto& [sent, answer] : cases)
        EXPECT_EQ(parent.AnswerTo(sent), answer) << std::hex << sent.message;

    // The driver sends the address of its own array, and the parent gets a global block that it
    // has to take over.
    const std::array values{7, 8, 9};
    const Sent answer = parent.AnswerTo({0x659, std::bit_cast<uintptr_t>(values.data())});
    EXPECT_EQ(answer.message, 0x907U);
    EXPECT_TRUE(std::ranges::equal(
        GlobalBlock::Adopt(std::bit_cast<void*>(answer.wParam)).As<int>(), values));
}

}  // namespace
}  // namespace odentra
