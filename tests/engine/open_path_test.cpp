#include <gtest/gtest.h>

#include "engine/application.h"
#include "header/xml/context_data.h"
#include "header/xml/image_data.h"
#include "header/xml/series_data.h"
#include "platform/folders.h"
#include "primitives/registry.h"
#include "support/image_records.h"
#include "support/legacy_files.h"
#include "support/native_images.h"
#include "support/sandbox.h"

namespace odentra {
namespace {

using namespace test;
using enum ImageState;
using enum ImageType;

constexpr OpenStatus kReadError{static_cast<int>(NativeStatus::ReadError)};

OpenedImages Open(const Path& name, ImageState mode = Full) {
    MOX_InitDriversAndReaders(nullptr, 0);
    return MOX_OpenImage(TestFolder() / name, mode);
}

NativeImage WriteNative(const char* name, ImageType type = ExtraOral) {
    NativeImage image = MakeNativeImage(type);
    image.header->fullPath = TestFolder() / name;
    EXPECT_EQ(image.Write(), NativeStatus::Ok);
    return image;
}

LegacyTiffImage LegacyGrey(uint32_t subfileType = 0, uint32_t page = 0) {
    return {.size = {5, 4},
            .strip = Noise(20),
            .description = LegacyRecord().bytes,
            .subfileType = subfileType,
            .page = page};
}

std::vector<ImageType> TypesOf(const OpenedImages& opened) {
    std::vector<ImageType> types;
    for (int i = 0; i < opened.count; ++i) types.push_back(opened.records[i].imageType);
    return types;
}

TEST(OpenImage, RefusesAllFilesUntilTheReadersAreBound) {
    EXPECT_EQ(CDllMOX_SDKApp{}.OpenImage(WriteNative("X1.dx").GetPath(), Full).status,
              OpenStatus::ReadersNotBound);
}

TEST(OpenImage, ModeDecidesStateAndPixels) {
    const NativeImage written = WriteNative("X1.dx");
    // Without an icon, a preview is the image itself.
    for (const ImageState mode : {Full, Preview, FullAlternate}) {
        const OpenedImages opened = Open("X1.dx", mode);
        ASSERT_EQ(opened.count, 1);
        EXPECT_EQ(opened.records[0].state, Full);
        EXPECT_EQ(opened.records[0].fileName, "X1.dx");
        EXPECT_TRUE(std::ranges::equal(opened.records[0].image.pixels.As(), written.pixels));
    }
    const OpenedImages information = Open("X1.dx", InformationOnly);
    EXPECT_EQ(information.records[0].image.width, 7);
    EXPECT_FALSE(information.records[0].image.pixels);
    EXPECT_EQ(DibGetSize(MOX_ExtractHGLOBALFromFile(written.GetPath(), Full).get()), (Size{7, 5}));
}

TEST(OpenImage, ProcessedLegacyImageOpensAsPreview) {
    WriteTestFile("R1.TIF", LegacyTiff({LegacyGrey()}));
    WriteTestFile("R1A.TIF", LegacyTiff({LegacyGrey()}));
    EXPECT_EQ(Open("R1.TIF").records[0].state, Full);
    OpenedImages processed = Open("R1A.TIF");
    EXPECT_EQ(processed.records[0].state, Preview);
    EXPECT_EQ(PictureOf(processed.records).levels, Noise(20));
}

TEST(OpenImage, FailureGivesAStatusAndNoRecords) {
    const std::string whole = ReadTestFile(WriteNative("X1.dx").GetPath());
    WriteTestFile("cut.dx", whole.substr(0, whole.size() - 9));
    for (const char* name : {"whole.dcm", "whole.png", "whole.fms"}) WriteTestFile(name, whole);
    ASSERT_TRUE(CFmsData{}.Save(TestFolder() / "no-icon.fms"));

    struct Case {
        const char* name;
        ImageState mode;
        OpenStatus status;
        int count;
    };
    const Case cases[]{
        {"cut.dx", Full, kReadError, 0},
        {"missing.dx", Full, OpenStatus::NotAnImage, 0},
        {"whole.dcm", Full, OpenStatus::NotAnImage, 1},
        {"whole.png", Full, OpenStatus::NotAnImage, 0},
        {"whole.fms", Full, OpenStatus::NotAnImage, 0},
        {"whole.fms", InformationOnly, OpenStatus::Ok, 0},
        {"no-icon.fms", Preview, OpenStatus::NotAnImage, 0},
        {"F1.TIF", Full, OpenStatus::NotAnImage, 0},
    };
    for (const Case& c : cases) {
        const OpenedImages opened = Open(c.name, c.mode);
        EXPECT_EQ(opened.status, c.status) << c.name;
        EXPECT_EQ(opened.count, c.count) << c.name;
        EXPECT_FALSE(opened.records) << c.name;
        EXPECT_FALSE(MOX_ExtractHGLOBALFromFile(TestFolder() / c.name, c.mode)) << c.name;
    }
}

TEST(OpenImage, SeriesGivesItsIconOrItsMembers) {
    WriteNative("X1.dx");
    WriteTestFile("old/R2.TIF", LegacyTiff({LegacyGrey()}));
    CFmsData series;
    for (const char* name : {"x1.DX", "missing.dx", "", "OLD\\r2.tif"}) {
        CFmsImageData* frame = series.AddFmsImage();
        frame->SetIdentifier(name);
        frame->frameType = name[0] != 0;
    }
    series.SetComments("Recall");
    series.SetCreationDateText("20091231");
    series.SetIcon(
        std::make_unique<SImage>(MakeGreyPixels(3, 1, 8, [](int x, int) { return 10 * x; })));
    ASSERT_TRUE(series.Save(TestFolder() / "F1.fms"));

    OpenedImages icon = Open("F1.fms");
    ASSERT_EQ(TypesOf(icon), std::vector{FullMouthSeries});
    EXPECT_EQ(icon.records[0].state, Preview);
    EXPECT_EQ(icon.records[0].comment.str(), "Recall");
    EXPECT_EQ(icon.records[0].acquisitionDate.str(), "20091231");
    EXPECT_EQ(PictureOf(icon.records).levels, (Bytes{0, 10, 20}));
    EXPECT_EQ(TypesOf(Open("F1.fms", InformationOnly)), (std::vector{ExtraOral, Generic, Sensor}));
}

TEST(OpenImage, ContextNamesASeriesWithoutReadingIt) {
    CCqzData context;
    context.AddContextImage()->SetIdentifier("F9.fms");
    context.SetIcon(SImageCreate(3, 2, 3, 8));
    ASSERT_TRUE(context.Save(TestFolder() / "view.cqz"));

    const OpenedImages members = Open("view.cqz", InformationOnly);
    ASSERT_EQ(TypesOf(members), std::vector{FullMouthSeries});
    EXPECT_EQ(members.records[0].patientSecondPath, TestFolder() / "F9.fms");
    EXPECT_TRUE(members.records[0].studyDate.empty() && members.records[0].acquisitionDate.empty());

    OpenedImages icon = Open("view.cqz");
    EXPECT_TRUE(MOX_RotateImage(icon.records[0], 90));
    EXPECT_EQ(DibGetSize(MOX_ConvertToHGlobal(icon.records, true).get()), (Size{2, 3}));
    EXPECT_FALSE(icon.records);
}

TEST(OpenImage, LegacySeriesHasARecordForEverySlot) {
    const Path path = WriteTestFile("F1.TIF", LegacyTiff({LegacyGrey(1), LegacyGrey(2, 1)}));
    EXPECT_EQ(Open(path).count, 1);
    EXPECT_EQ(Open(path).records[0].state, Preview);

    const auto types = TypesOf(Open(path, InformationOnly));
    EXPECT_EQ(std::ssize(types), GetFMSImageCount(V5Files_IsFMSFile(path)));
    EXPECT_EQ(std::ranges::count(types, Generic), std::ssize(types) - 1);
}

TEST(Application, WritesAMissingLinkSettingAndKeepsAnother) {
    const CDllMOX_SDKApp application;
    EXPECT_EQ(
        ReadRegistryString("BELVIX\\Shared\\Modalities\\NSQ\\Acquisition\\Settings", "SynchroLink")
            .value,
        "SI");
    EXPECT_TRUE(IsFolder(UserDataFolder() / "odentra/QZ"));
    ASSERT_TRUE(CDllMOX_SDKApp::WriteSynchroLink(true));
    EXPECT_TRUE(CDllMOX_SDKApp::ReadSynchroLink());
}

TEST(Records, AreFreedOnlyWithACount) {
    ImageRecords records = CDllMOX_SDKApp::AllocSMOXImages(2);
    EXPECT_NE(records[0].sopInstanceUID, records[1].sopInstanceUID);
    EXPECT_EQ(FreeSMOXImageArray(records, 0), 0);
    EXPECT_TRUE(records);
    EXPECT_EQ(FreeSMOXImageArray(records, 2), 0);
    EXPECT_EQ(FreeSMOXImageArray(records, 2), 10014);
}

}  // namespace
}  // namespace odentra
