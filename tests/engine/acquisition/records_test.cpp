/*
 * Builds driver messages byte by byte, sends them through the engine and checks the image records
 * that come back. StoredBytes holds a description whose fields are put at fixed byte offsets,
 * Given moves it and the image into global blocks, and Acquire sends both and wraps the answer in
 * ImageRecords. Some tests go on to build a header from the record, and one writes that to disk
 * and reads it with an outside tool.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "header/codes/sensor_models.h"
#include "header/headers.h"
#include "parent.h"
#include "platform/settings.h"
#include "support/image_records.h"
#include "support/legacy_files.h"
#include "support/outside_tools.h"
#include "support/sandbox.h"

namespace odentra {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr uint32_t kSensor = 0x52D, kPanoramic = 0x65B, kCeph = 0x65C, kPlate = 0x721;

// Release gives up ownership, so the block outlives this function and belongs to whoever receives
// the number.
uintptr_t Given(ByteSpan bytes) {
    GlobalBlock block = GlobalBlock::Allocate(bytes.size());
    std::ranges::copy(bytes, block.data());
    return std::bit_cast<uintptr_t>(block.Release());
}

// Two blocks travel here: the samples, released from the image, and a small shell that holds their
// address with the dimensions. The shell is sent as its raw bytes, so SDriverImage must stay
// trivially copyable.
intptr_t Given(SImage image) {
    const SDriverImage shell{image.width, image.height, image.samples, image.bits,
                             image.pixels.Release()};
    return static_cast<intptr_t>(Given(std::bit_cast<std::array<uint8_t, sizeof shell>>(shell)));
}

// 1 2 3 over 4 5 6.
SImage Counting(int bits = 12) {
    return MakeGreyPixels(3, 2, bits, [](int x, int y) { return 1 + x + 3 * y; });
}

// The Parent is a temporary that is gone at the end of the statement, so the engine has already
// been shut down when the record is examined. The record must therefore not depend on a running
// engine.
ImageRecords Acquire(uint32_t message, const StoredBytes& description, SImage image = Counting()) {
    const Sent answer =
        Parent{}.AnswerTo({message, Given(description.bytes), Given(std::move(image))});
    // The panoramic and cephalometric messages are answered with 14 in lParam even when the record
    // is null, as the unusable input below shows.
    EXPECT_EQ(answer.lParam, message == kPanoramic || message == kCeph ? 14 : 0);
    return ImageRecords{std::bit_cast<SMOXImage*>(answer.wParam)};
}

// The span points into the record's own samples, so the records must outlive it. It suits images
// of more than 8 and up to 16 bits, which take two bytes a sample.
std::span<const uint16_t> SamplesOf(const ImageRecords& records) {
    return records[0].image.pixels.As<uint16_t>();
}

TEST(AcquiredImage, SensorArrivesMirroredThenTurnedWithItsSettings) {
    StoredBytes description{193};
    description.Put(0, 14)
        .Put(8, 0.02)
        .Put(16, 0.03)
        .Text(24, "0123456789ABCDEF2009123100")
        .Put<uint16_t>(50, 200)
        .Put<uint16_t>(52, 3900)
        .Put(56, 7)
        .Put(60, 7)
        .Put(88, 90)
        .Put(112, 66)
        .Text(116, "11")
        .Text(122, "48")
        .Put<uint8_t>(156, 1)
        .Put(168, 5)
        .Put(172, -6)
        .Put<uint8_t>(180, 1)
        .Put(188, 2);
    const ImageRecords records = Acquire(kSensor, description);
    ASSERT_TRUE(records);
    SMOXImage& record = records[0];
    // Mirroring 1 2 3 over 4 5 6 gives 3 2 1 over 6 5 4. A quarter turn clockwise then reads each
    // column from the bottom up: 6 3, 5 2, 4 1. Turning first would give another order.
    EXPECT_THAT(SamplesOf(records), ElementsAre(6, 3, 5, 2, 4, 1));
    // The quarter turn swaps the axes, so the sizes put in as 0.02 and 0.03 come out in reverse.
    EXPECT_EQ(std::pair(record.measurePixelSizeX, record.measurePixelSizeY), std::pair(0.03, 0.02));
    EXPECT_THAT(record.corners, ElementsAre(0, 0, 0, 0, 7, 7, 0, 0));
    // The serial number and the date share one run of text without a separator: 16 characters,
    // then 8 for the date. The last two zeros are dropped.
    EXPECT_EQ(record.deviceSerialNumber.str(), "0123456789ABCDEF");
    EXPECT_EQ(record.calibrationDate.str(), "20091231");
    // The tooth numbers lie six bytes apart, at 116 and 122, and slots left empty come out as
    // empty strings.
    EXPECT_THAT(record.toothNumbers, ElementsAre("11", "48", "", "", "", ""));
    EXPECT_EQ(std::tuple(record.lut.brightness, record.lut.contrast, record.lut.negative,
                         record.sensorMode),
              std::tuple(5, -6, true, 2));

    const auto header = CDllMOX_SDKApp::BuildCHeaderFromStructure(record);
    EXPECT_FALSE(header->modified);
    // The cast is to a reference, so a header of another class throws and fails the test.
    EXPECT_EQ(dynamic_cast<CHeaderNsq&>(*header).sensor.GetSensorPair(), (SensorPair{200, 3900}));
    EXPECT_EQ(record.sensorParameters[5], 66);
}

TEST(AcquiredImage, EverySensorCodeCanBeReadBackFromItsRecord) {
    for (int code = 1; code <= 15; ++code) {
        // Codes 1 to 4 are sent with 8 bits and the others with 12, because a depth that does not
        // suit the sensor gives a null record, as code 14 with 8 bits does below.
        const ImageRecords records =
            Acquire(kSensor, StoredBytes{193}.Put(0, code), Counting(code <= 4 ? 8 : 12));
        ASSERT_TRUE(records) << code;
        EXPECT_EQ(GetSensorTypeFromModel(records[0].modelName, records[0].deviceSubType),
                  SensorType{code});
    }
}

TEST(AcquiredImage, PanoramicIsClampedAndCanBeWritten) {
    StoredBytes description{215};
    description.Put<uint16_t>(0, 180)
        .Put(33, 64.1F)
        .Put(37, 1e9F)
        .Put(41, std::nanf(""))
        .Put<int16_t>(49, 32767)
        .Put<uint16_t>(89, 77)
        .Put(95, 2.5F)
        .Put(103, 0.1)
        .Put(111, 0.2)
        .Put(119, 0.08)
        .Put(127, 0.09)
        .Text(135, "S1");
    const ImageRecords records = Acquire(
        kPanoramic, description, MakeGreyPixels(2, 1, 12, [](int x, int) { return 5000 * x; }));
    ASSERT_TRUE(records);
    SMOXImage& record = records[0];
    // The second pixel is 5000, above the 12-bit maximum, and is cut to 4095. The image as a whole
    // causes a single message to the user.
    EXPECT_THAT(SamplesOf(records), ElementsAre(0, 4095));
    EXPECT_EQ(ShownMessages().size(), 1U);
    // Values are kept as whole numbers in a limited range: 64.1 becomes 6410 hundredths, 1e9 stops
    // at 65535, and a value that is not a number becomes 0.
    EXPECT_EQ(std::tuple(record.kV100, record.mA100, record.exposureTimeMs),
              std::tuple(6410, 65535, 0));
    ASSERT_EQ(record.panoPairs.size(), 10U);
    EXPECT_EQ(record.panoPairs[9].second, 77);
    EXPECT_EQ(std::tuple(record.exposureValue1, record.measurePixelSizeY, record.lut.gamma),
              std::tuple(2.5F, 0.09, 48));

    record.patientFamilyName = "DOE";
    const auto header = CDllMOX_SDKApp::BuildCHeaderFromStructure(record);
    header->fullPath = TestFolder() / "P1.pano";
    ASSERT_EQ(nWriteImage(*header, record.image.pixels.As(), nullptr, {}), NativeStatus::Ok);
    // The 6410 hundredths of the record are written to the file as 64.1 again. The tool is given a
    // bare file name, so it has to run in the test folder.
    EXPECT_THAT(RunTool("dcmdump +P KVP P1.pano"), HasSubstr("[64.1"));
}

TEST(AcquiredImage, SimulatedUnitKeepsTheGammaOfTheRealOne) {
    ASSERT_TRUE(WriteSetting(SettingsPlace::User, "BELVIX\\PANO", "EnableSimuBPPLUS", 1));
    // The gamma has to equal the 48 of the panoramic test above, although the setting changes the
    // sub type to 19.
    const ImageRecords records = Acquire(kPanoramic, StoredBytes{215}.Put<uint16_t>(0, 180));
    ASSERT_TRUE(records);
    EXPECT_EQ(std::tuple(records[0].deviceSubType, records[0].panoProgram, records[0].lut.gamma),
              std::tuple(19, 180, 48));
}

TEST(AcquiredImage, CephalometricUnitGoesByItsOwnNames) {
    StoredBytes description{293};
    description.Put<uint16_t>(0, 194)
        .Put(40, 0.5F)
        .Put<int16_t>(48, 90)
        .Put<int16_t>(64, -3)
        .Put(66, 1.5)
        .Put(186, 2.5)
        .Put<int16_t>(194, 4)
        .Put<uint8_t>(288, 1)
        .Put(289, 8);
    const ImageRecords records = Acquire(kCeph, description);
    ASSERT_TRUE(records);
    const SMOXImage& r = records[0];
    EXPECT_EQ(r.manufacturer.str() + '|' + r.modelName.str() + '|' + r.detectorModel.str(),
              "Zentrovale|ZT 5748 Select|CEPH_V3");
    EXPECT_EQ(std::tuple(r.exposureTimeMs, r.cephShort2, r.cephShort4, r.cephSide, r.cephByte),
              std::tuple(500, -3, 90, 4, 1));
    // Offset 186 is 66 + 15 * 8, so 2.5 is put fifteen doubles after 1.5 and comes out as the last
    // one checked of the second array.
    EXPECT_EQ(std::tuple(r.cephValues1[0], r.cephValues2[7], r.pixelSizeY, r.measurePixelSizeX),
              std::tuple(1.5, 2.5, 0.0195, 0.0));
}

TEST(AcquiredImage, PlateIsMirroredOnlyAsAPanoramaAndNeverStamped) {
    for (const int type : {14, 15, 16}) {
        StoredBytes description{496};
        // The 64 letters fill the given name up to offset 154, where the family name begins, with
        // no terminator between them. Reading has to stop at the field's length or the names would
        // run together.
        description.Put(4, type)
            .Put(8, 0.05)
            .Text(90, std::string(64, 'g') + "Family")
            .Text(346, type == 14 ? "ZT 2893" : "ZT 2851")
            .Put(436, 256)
            .Put(444, 1)
            .Put(468, 70.0F)
            .Put(488, Given(AsBytes("No terminator")));
        // The comment is a block of its own, whose address lies at 488 in the description. It has
        // no terminator either, so its end has to come from the size of the block.
        const ImageRecords records = Acquire(kPlate, description);
        ASSERT_TRUE(records) << type;
        const SMOXImage& r = records[0];
        // Mirroring brings the 3 of the first row to the front, which is expected for type 15
        // alone.
        EXPECT_EQ(SamplesOf(records)[0], type == 15 ? 3 : 1);
        EXPECT_EQ(r.patientGivenName.str() + r.patientFamilyName.str(),
                  std::string(64, 'g') + "Family");
        EXPECT_EQ(r.comment.str(), "No terminator");
        EXPECT_EQ(std::tuple(r.kV100, r.measurePixelSizeX),
                  std::tuple(type == 14 ? 7000 : 0, type == 16 ? 0 : 0.05));
        EXPECT_EQ(std::tuple(r.lut.negative, r.headerVariant), std::tuple(true, 1));
    }
}

TEST(AcquiredImage, UnusableInputGivesANullRecord) {
    // One byte short of the 193 that the sensor tests use is enough to refuse the description.
    EXPECT_FALSE(Acquire(kSensor, StoredBytes{192}.Put(0, 14)));
    EXPECT_FALSE(Acquire(kSensor, StoredBytes{193}.Put(0, 16)));
    EXPECT_FALSE(Acquire(kSensor, StoredBytes{193}.Put(0, 14), Counting(8)));
    EXPECT_FALSE(Acquire(kPanoramic, StoredBytes{215}, Counting(32)));
    EXPECT_FALSE(Acquire(kPlate, StoredBytes{496}.Put(4, 13)));
    EXPECT_FALSE(
        Acquire(kPlate, StoredBytes{496}.Put(4, 14).Put(488, Given(AsBytes("freed"))), SImage{}));
    // Without a description the plate message is answered by 0x911 instead of a record. A
    // cephalometric message without an image still gets its usual answer, with a null record.
    EXPECT_EQ(Parent{}.AnswerTo({kPlate, 0, Given(Counting())}), Sent{0x911});
    EXPECT_EQ(Parent{}.AnswerTo({kCeph, Given(Bytes(293)), 0}), (Sent{0x906, 0, 14}));
}

}  // namespace
}  // namespace odentra
