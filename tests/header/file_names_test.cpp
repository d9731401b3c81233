/*
 * Checks what is read from a file name alone: its kind, image type, variant mark and number, and
 * then the next free name in a folder. The first two tests need no files, while the last fills a
 * test folder whose entries decide the expected names.
 */
#include "header/file_names.h"

#include <gtest/gtest.h>

#include "support/sandbox.h"

namespace odentra {
namespace {

TEST(FileNames, AreClassified) {
    // Case does not matter, and just the last part of a path counts: vol_3 as a parent folder
    // changes nothing, and neither does a.nsq. A final A makes a variant in some kinds of file but
    // not in X1A.dcm or DATA.qz.
    const struct {
        const char* path;
        int kind, type;
        bool variant;
    } cases[] = {{"/img/t000123.TIF", 2, 0, false},
                 {"T123a.tif", 3, 0, true},
                 {"T123B.tif", 4, 0, false},
                 {"Q123.tif", 4, 0, false},
                 {"T.tif", 2, 0, false},
                 {".tif", 4, 0, false},
                 {"R12A.nsq", 0, 1, true},
                 {"CR12A.cr", 0, 13, true},
                 {"A.nsq", 0, 1, true},
                 {"DATA.qz", 0, 0, false},
                 {"X1A.dcm", 1, 19, false},
                 {"image.cqz", 4, 12, false},
                 {"scan.SC", 0, 10, false},
                 {"P1.dxfp", 0, 7, false},
                 {"CR1.crfp", 4, 0, false},
                 {"/cases/vol_3", 4, 17, false},
                 {"/vol_3/x.nsq", 0, 1, false},
                 {"a.nsq/b", 4, 0, false},
                 {"", 4, 0, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(GetFileNameKind(c.path), FileNameKind{c.kind}) << c.path;
        EXPECT_EQ(GetImageTypeFromPath(c.path), ImageType{c.type}) << c.path;
        EXPECT_EQ(IsAVariantFileName(c.path), c.variant) << c.path;
    }
}

// The number is the first run of digits in the stem, so a.7 has none. One too large for 32 bits
// gives 0.
TEST(FileNames, CarryANumber) {
    for (const auto& [title, number] :
         {std::pair{"R0042.nsq", 42}, {"R12a3", 12}, {"a.7", 0}, {"R99999999999", 0}, {"", 0}}) {
        EXPECT_EQ(GetFileNumber(title), number) << title;
    }
}

TEST(FileNames, NextNameIsAboveAllUnderItsPrefix) {
    const Path folder = test::TestFolder();
    for (const char* name : {"R7.nsq", "r12A.NSQ", "R30.txt", "CR12.cr", "VOL_50",
                             "P2147483647.pano", "p2147483648.pano"}) {
        test::WriteTestFile(name, "x");
    }
    // VOL_50 is a plain file and does not count, so this folder leads to VOL_10.
    create_directory(folder / "VOL_9");
    // r12A.NSQ counts despite its case and its A. R30.txt has a foreign extension, and CR12.cr
    // belongs to another prefix.
    EXPECT_EQ(BuildNextFileName(ImageType::Sensor, folder), "R13");
    EXPECT_EQ(BuildNextFileName(ImageType::Scanned4, folder), "C13");
    EXPECT_EQ(BuildNextFileName(ImageType::Folder, folder), "VOL_10");
    // The count goes past the 32-bit signed range here.
    EXPECT_EQ(BuildNextFileName(ImageType::Panoramic, folder), "P2147483649");
    // A missing folder starts at 1, whereas an empty path gives no name.
    EXPECT_EQ(BuildNextFileName(ImageType::Sensor, folder / "missing"), "R1");
    EXPECT_EQ(BuildNextFileName(ImageType::Sensor, ""), "");
}

}  // namespace
}  // namespace odentra
