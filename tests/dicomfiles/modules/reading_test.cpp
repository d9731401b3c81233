/*
 * Checks what the reading modules accept, which defaults they derive and how they turn a VOI LUT
 * into a table with one entry for each stored level. Tests start from a written Picture or from a
 * data set of a few elements, and often add one fault after another to the same set, so the order
 * of their steps matters. The helpers that take a data set by value keep reading apart from these
 * changes. The DX and CR modules follow different rules for rescaling and entry sizes, which is
 * why both are tried on the same data.
 */
#include <numeric>

#include "module_fixture.h"

namespace odentra::test {
namespace {

using namespace tags;
using enum ModuleStatus;

// Reads from a local copy and returns the finished object, so the modules are examined after that
// copy has gone.
CDicomIOD ReadAs(ImageType type, CInfosDicomList dataSet) { return {type, dataSet, false, {}}; }

// The descriptor holds the number of entries, the first mapped value and the bits of an entry, in
// that order. Nothing here makes the count agree with the data, which lets tests pass mismatched
// pairs.
CInfosDicomList WithVoiLut(int bits, std::vector<uint16_t> descriptor, std::vector<uint16_t> data) {
    CElementSequence item;
    Put<CElementUSMultiple>(item, kLutDescriptor, descriptor);
    Put<CElementOW>(item, kLutData, data);
    CInfosDicomList dataSet;
    PutUS(dataSet, kBitsStored, bits);
    Put<CElementSQ>(dataSet, kVoiLutSequence, std::vector{item});
    return dataSet;
}

template <class Module = CDXImageModule>
ModuleStatus StatusOf(CInfosDicomList dataSet) {
    return Module{dataSet, false}.GetStatus();
}

// Copies the table out because the module that holds it ends with this function.
std::vector<uint16_t> VoiTableOf(CInfosDicomList dataSet) {
    const CDXImageModule module{dataSet, false};
    EXPECT_EQ(module.GetStatus(), Ok);
    return {module.GetVoiTable().begin(), module.GetVoiTable().end()};
}

TEST(ModuleReading, UnknownVrIsParsedAndAnyOtherIsAbsent) {
    // The high byte 0x12 of the element numbers is kBlock, so the module finds these as its own
    // private elements. FE FF FF FF is -2 as a little-endian 32-bit integer, and the two
    // characters are the text 90. The four bytes of the third do not form a sequence, and the last
    // has a known VR that is not the expected one; both count as absent.
    CInfosDicomList dataSet;
    Put<CElementUN>(dataSet, {0x0009, 0x1217}, Bytes{0xFE, 0xFF, 0xFF, 0xFF});
    Put<CElementUN>(dataSet, {0x0009, 0x1247}, Bytes{'9', '0'});
    Put<CElementUN>(dataSet, {0x0009, 0x1243}, Bytes{1, 2, 3, 4});
    Put<CElementLOMultiple>(dataSet, {0x0009, 0x1218}, "text");
    const CSCImageModuleBelvix module{dataSet, kBlock, false};
    EXPECT_EQ(module.GetInteger(PrivateElement::Brightness), -2);
    EXPECT_EQ(module.GetDouble(PrivateElement::Rotation), 90);
    // A position past the single value gives no number instead of failing.
    EXPECT_EQ(module.GetDouble(PrivateElement::Rotation, 1), std::nullopt);
    EXPECT_FALSE(module.Has(PrivateElement::ToothSequence));
    EXPECT_FALSE(module.Has(PrivateElement::Contrast));
}

TEST(ModuleReading, WithoutABlockOtherCreatorsAreNotTakenForPrivateElements) {
    CInfosDicomList dataSet;
    // Elements 0010 to 00FF of an odd group hold the names of private creators, so this one names
    // a block and is no value. The text must not be taken for a value of the equipment module.
    Put<CElementLOMultiple>(dataSet, {0x0009, 0x0061}, "ANOTHER MAKER");
    const CGeneralEquipmentModuleBelvix module{dataSet, kNoPrivateBlock, true};
    EXPECT_FALSE(module.Has(PrivateElement::EquipmentText1));
    // The module was asked to mark what it consumes, so a clear mark shows that it left the
    // element alone.
    EXPECT_FALSE(dataSet.GetNodes().front().mark);
}

TEST(ModuleReading, IntentOrClassDecidesWhetherPrivateImageElementsCount) {
    constexpr ImageType kType = ImageType::ExtraOral;
    Picture picture{kType};
    // Gives the equipment a private text to find, so that the test can tell refused private image
    // elements from private elements refused altogether.
    picture.header->equipment.privateText1 = "ours";
    CInfosDicomList dataSet = picture.Write();
    EXPECT_TRUE(ReadAs(kType, dataSet).image->dxImage->Has(PrivateElement::Gamma));

    // With this intent the private image elements are ignored, though they are still in the data
    // set; the private equipment text is read as before.
    Put<CElementCSMultiple>(dataSet, kPresentationIntentType, "FOR PRESENTATION");
    const CDicomIOD presented = ReadAs(kType, dataSet);
    EXPECT_TRUE(presented.presentationOrForeign);
    EXPECT_FALSE(presented.image->dxImage->Has(PrivateElement::Gamma));
    EXPECT_EQ(presented.equipment->generalEquipment->GetText(PrivateElement::EquipmentText1),
              "ours");

    Put<CElementCSMultiple>(dataSet, kPresentationIntentType, "FOR FUN");
    EXPECT_EQ(ReadAs(kType, dataSet).status, BadContent);

    // Without an intent the private elements decide, and they count as long as the image class
    // matches the type.
    Remove(dataSet, kPresentationIntentType);
    EXPECT_FALSE(ReadAs(kType, dataSet).presentationOrForeign);
    // The class of another type gives Unsupported, but the image part is built and can still be
    // examined.
    const CDicomIOD otherClass = ReadAs(ImageType::IntraOral, dataSet);
    EXPECT_EQ(otherClass.status, Unsupported);
    EXPECT_NE(otherClass.image, nullptr);

    // Removes the creator element that reserves the block, after which the data set counts as
    // foreign.
    Remove(dataSet, {0x0009, kBlock});
    EXPECT_TRUE(ReadAs(ImageType::Panoramic, dataSet).presentationOrForeign);
    Remove(dataSet, kTransferSyntaxUid);
    EXPECT_EQ(ReadAs(kType, dataSet).status, BadContent);
}

// One and the same RGB data set is read as two types, so the refusal comes from the type and not
// from the pixels.
TEST(ModuleReading, ColourIsRefusedInGreyTypes) {
    const CInfosDicomList dataSet = Picture{ImageType::Scanned}.Shape(8, 3).Write();
    EXPECT_EQ(ReadAs(ImageType::Scanned, dataSet).status, Ok);
    EXPECT_EQ(ReadAs(ImageType::Scanned4, dataSet).status, BadContent);
}

TEST(ModuleReading, MarkRemovesWhatWasConsumed) {
    CInfosDicomList dataSet = Picture{ImageType::Sensor}.Write();
    // Here the data set itself is passed, not a copy, because the removal has to be visible in it
    // afterwards. The module keeps its values, so Rows is still 2 although its element has gone.
    const CDicomIOD iod{ImageType::Sensor, dataSet, true, {}};
    ASSERT_TRUE(iod.IsOk());
    EXPECT_EQ(iod.image->imagePixel->GetInteger(kRows), 2);
    ExpectElements(dataSet, {{kRows, "-"},
                             {kPixelData, "-"},
                             {PrivateElement::PixelSum, "-"},
                             {kModality, "CS IO"},
                             {kPixelRepresentation, "US 0"},
                             {Tag{0x0009, kBlock}, "LO BELVIX"}});
}

// An absent compression flag reads as 00. Once it says 01 the ratio is required, and the steps
// take it from missing to empty to a number with a plus sign, which is accepted.
TEST(ModuleReading, LossyImageNeedsItsRatio) {
    CInfosDicomList dataSet;
    EXPECT_EQ(CGeneralImageModule(dataSet, false).GetText(kLossyImageCompression), "00");
    Put<CElementCSMultiple>(dataSet, kLossyImageCompression, "01");
    EXPECT_EQ(StatusOf<CGeneralImageModule>(dataSet), Absent);
    Put<CElementDSMultiple>(dataSet, kLossyImageCompressionRatio, "");
    EXPECT_EQ(StatusOf<CGeneralImageModule>(dataSet), Empty);
    Put<CElementDSMultiple>(dataSet, kLossyImageCompressionRatio, "+10.0");
    EXPECT_EQ(StatusOf<CGeneralImageModule>(dataSet), Ok);
}

TEST(ModuleReading, WindowWithoutWidthSpansAllLevelsAndGoesBeforeAVoiLut) {
    CInfosDicomList dataSet = WithVoiLut(12, {1, 0, 16}, {7});
    Put<CElementDSMultiple>(dataSet, kWindowCenter, "100");
    const CDXImageModule module{dataSet, false};
    // The centre 100 is dropped: without a width the window covers all 2^12 = 4096 levels around
    // 2048. The VOI LUT is ignored too, so the table stays empty.
    EXPECT_EQ(module.GetDouble(kWindowCenter), 2048);
    EXPECT_EQ(module.GetDouble(kWindowWidth), 4096);
    EXPECT_EQ(module.GetInteger(kPixelIntensityRelationshipSign), 1);
    EXPECT_TRUE(module.GetVoiTable().empty());

    // Without Bits Stored the number of levels is unknown and no window can be derived. The next
    // two steps leave this fault in place, yet each has its own status: Empty for a width without
    // a value, Unsupported for a slope of 2 in a DX image.
    Remove(dataSet, kBitsStored);
    EXPECT_EQ(StatusOf(dataSet), BadContent);
    Put<CElementDSMultiple>(dataSet, kWindowWidth, "");
    EXPECT_EQ(StatusOf(dataSet), Empty);
    Put<CElementDSMultiple>(dataSet, kRescaleSlope, "2");
    EXPECT_EQ(StatusOf(dataSet), Unsupported);
}

TEST(ModuleReading, VoiLutCoversEveryLevel) {
    std::vector<uint16_t> ramp(4096);
    std::iota(ramp.begin(), ramp.end(), 0);
    // The count 0 is accepted because the data has a word for each of the 4096 levels, and the
    // table comes back unchanged.
    EXPECT_EQ(VoiTableOf(WithVoiLut(12, {0, 0, 16}, ramp)), ramp);

    std::vector<uint16_t> step(1024, 30);
    // The first mapped value is 50, so levels 0 to 50 take the first entry, 51 the second and 52
    // to 1023 the last. The fourth word lies beyond the count of 3 and must not take part, not
    // even in deciding whether to scale. Scaling from 16 to 10 bits divides by 64: 640, 1280 and
    // 1920 become 10, 20 and 30.
    std::fill_n(step.begin(), 51, 10);
    step[51] = 20;
    EXPECT_EQ(VoiTableOf(WithVoiLut(10, {3, 50, 16}, {10, 20, 30, 9999})), step);
    // True 16-bit entries are scaled to the depth.
    EXPECT_EQ(VoiTableOf(WithVoiLut(10, {3, 50, 16}, {640, 1280, 1920})), step);

    // Entries beyond the last level are dropped.
    std::vector<uint16_t> late(256, 1);
    // Level 254 takes the first entry and 255 the second, with no level left for the third.
    // Scaling to 8 bits divides by 256, so 0x0101 becomes 1.
    late[255] = 2;
    EXPECT_EQ(VoiTableOf(WithVoiLut(8, {3, 254, 16}, {0x0101, 0x0202, 0x0303})), late);
    // All 256 levels lie below the first mapped value 60000, so each takes the first entry.
    EXPECT_EQ(VoiTableOf(WithVoiLut(8, {2, 60000, 16}, {5, 6})), std::vector<uint16_t>(256, 5));
}

// The first mapped value of a signed image is signed, whether the descriptor says US or SS, and
// moves with the values by 2^(bits - 1).
TEST(ModuleReading, VoiLutOfSignedValuesStartsWhereItsFirstValueMovesTo) {
    using Words = std::vector<uint16_t>;
    std::vector<uint16_t> ramp(4096);
    std::iota(ramp.begin(), ramp.end(), 0);
    // Gives the table for entries 10, 20 and 30 whose first mapped level is the argument: 10 up to
    // and including it, 20 at the next level, 30 above.
    const auto startingAt = [](size_t first) {
        Words table(4096, 30);
        std::fill_n(table.begin(), first + 1, 10);
        table[first + 1] = 20;
        return table;
    };
    // At 12 bits the shift is 2048, so -2048 starts at level 0 and -1000 at 1048. The value -3000
    // moves to -952, which puts even level 0 past the last entry. In the last case the pixels are
    // unsigned, and 1048 stays where it is.
    const struct {
        int representation;
        bool ss;
        std::vector<int16_t> descriptor;
        Words data, expected;
    } cases[] = {
        {1, false, {3, -2048, 16}, {10, 20, 30}, startingAt(0)},
        {1, true, {3, -2048, 16}, {10, 20, 30}, startingAt(0)},
        {1, true, {3, -1000, 16}, {10, 20, 30}, startingAt(1048)},
        {1, true, {3, -3000, 16}, {10, 20, 30}, Words(4096, 30)},
        {1, true, {0, -2048, 16}, ramp, ramp},
        {0, true, {3, 1048, 16}, {10, 20, 30}, startingAt(1048)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.representation << (c.ss ? " SS " : " US ") << c.descriptor[1]);
        CInfosDicomList dataSet = WithVoiLut(12, {}, c.data);
        // FirstItem returns a copy, so the item has to be put back into the sequence after its
        // empty descriptor is replaced.
        CElementSequence item = FirstItem(dataSet, kVoiLutSequence);
        if (c.ss) {
            Put<CElementSSMultiple>(item, kLutDescriptor, c.descriptor);
        } else {
            // The conversion to unsigned wraps: -2048 is stored as 63488, which the module has to
            // read as signed again.
            Put<CElementUSMultiple>(
                item, kLutDescriptor,
                std::vector<uint16_t>(c.descriptor.begin(), c.descriptor.end()));
        }
        Put<CElementSQ>(dataSet, kVoiLutSequence, std::vector{item});
        Put<CElementCSMultiple>(dataSet, kPhotometricInterpretation, "MONOCHROME2");
        PutUS(dataSet, kPixelRepresentation, c.representation);
        EXPECT_EQ(VoiTableOf(dataSet), c.expected);
    }
}

TEST(ModuleReading, WindowWithoutWidthSpansAllSignedLevels) {
    CInfosDicomList dataSet;
    PutUS(dataSet, kBitsStored, 12);
    PutUS(dataSet, kPixelRepresentation, 1);
    Put<CElementCSMultiple>(dataSet, kPhotometricInterpretation, "MONOCHROME1");
    Put<CElementDSMultiple>(dataSet, kWindowCenter, "100");
    const CCRImageModule module{dataSet, false};
    // Signed 12-bit values run from -2048 to 2047, so the full window is centred on 0 and not on
    // 2048; the given centre 100 is dropped here too.
    EXPECT_EQ(module.GetDouble(kWindowCenter), 0);
    EXPECT_EQ(module.GetDouble(kWindowWidth), 4096);
}

// Level v of a plate takes the entry at trunc(s * v + b) - m, the fraction of the rescale dropped
// toward zero. The first mapped value m is signed, whatever the descriptor's VR, when the rescale
// of the lowest stored value is negative.
TEST(ModuleReading, VoiLutOfARescaledPlateIsIndexedByTheStoredValues) {
    // The entries are 1 to 5, so an expected value is the entry's index plus one. In the second
    // case 65436 stands for -100, since the lowest rescaled value is -100.5; in the third the
    // lowest is 39872, so 40000 is kept as an unsigned number.
    const struct {
        int representation;
        std::string_view slope, intercept;
        uint16_t firstMapped;
        std::vector<std::pair<size_t, uint16_t>> levels;  // level, entry
    } cases[] = {
        // 2v + 10 - 20: 0 up to v = 5, then 2, 4 and beyond
        {0, "2", "10", 20, {{0, 1}, {5, 1}, {6, 3}, {7, 5}, {8, 5}}},
        // 0.5v - 100.5 - (-100): trunc(-0.5) = 0 at v = 0 and 1, 1 at v = 2, 2 at v = 4
        {0, "0.5", "-100.5", 65436, {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {6, 4}}},
        // Signed values v = level - 128 over 40000 and up: m stays 40000, v = 0 is entry 0
        {1, "1", "40000", 40000, {{0, 1}, {128, 1}, {130, 3}, {255, 5}}},
        // Without a rescale as before: level v at entry v - m
        {0, "", "", 20, {{20, 1}, {22, 3}, {24, 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slope << " * v + " << c.intercept);
        CInfosDicomList dataSet = WithVoiLut(8, {5, c.firstMapped, 16}, {1, 2, 3, 4, 5});
        Put<CElementCSMultiple>(dataSet, kPhotometricInterpretation, "MONOCHROME2");
        PutUS(dataSet, kPixelRepresentation, c.representation);
        // An empty slope stands for a plate without rescale elements, and then neither of them is
        // written.
        if (!c.slope.empty()) {
            Put<CElementDSMultiple>(dataSet, kRescaleSlope, c.slope);
            Put<CElementDSMultiple>(dataSet, kRescaleIntercept, c.intercept);
        }
        const CCRImageModule module{dataSet, false};
        ASSERT_EQ(module.GetStatus(), Ok);
        // Stops the test before the loop below would index a table that is too short.
        ASSERT_EQ(module.GetVoiTable().size(), 256u);
        for (const auto& [level, entry] : c.levels) {
            EXPECT_EQ(module.GetVoiTable()[level], entry) << "level " << level;
        }
    }

    // A centre without a width still spans every stored level.
    CInfosDicomList centreOnly;
    PutUS(centreOnly, kBitsStored, 12);
    Put<CElementDSMultiple>(centreOnly, kWindowCenter, "100");
    Put<CElementDSMultiple>(centreOnly, kRescaleSlope, "2");
    // The element says 2, but the derived window is expressed in stored levels, so the module
    // reports a slope of 1.
    EXPECT_EQ(CCRImageModule(centreOnly, false).GetRescale().slope, 1);

    // The family's own plates are shown through their private elements, and read as before.
    CInfosDicomList ours = WithVoiLut(8, {5, 20, 16}, {1, 2, 3, 4, 5});
    Put<CElementDSMultiple>(ours, kRescaleSlope, "2");
    const CCRImageModuleBelvix module{ours, kBlock, false};
    // Level 22 takes entry 22 - 20 = 2, which is the value 3. If the slope of 2 were applied, 44 -
    // 20 would run past the end and give 5.
    EXPECT_EQ(module.GetVoiTable()[22], 3);
}

TEST(ModuleReading, PlateRefusesARescaleThatCannotBeTakenBack) {
    CInfosDicomList dataSet = WithVoiLut(12, {1, 0, 16}, {7});
    Put<CElementDSMultiple>(dataSet, kRescaleIntercept, "-1000");
    Put<CElementDSMultiple>(dataSet, kRescaleSlope, "");
    EXPECT_EQ(StatusOf<CCRImageModule>(dataSet), Ok) << "an empty slope is 1";
    // A slope of 0 maps all levels to one value, -1 reverses their order and x is no number. The
    // private variant of the module accepts all three.
    for (const std::string_view slope : {"0", "-1", "x"}) {
        Put<CElementDSMultiple>(dataSet, kRescaleSlope, slope);
        EXPECT_EQ(StatusOf<CCRImageModule>(dataSet), Unsupported) << slope;
        EXPECT_EQ((CCRImageModuleBelvix{dataSet, kBlock, false}.GetStatus()), Ok) << slope;
    }
    Remove(dataSet, kRescaleSlope);
    // One item without any content is enough: the presence of the sequence decides.
    Put<CElementSQ>(dataSet, kModalityLutSequence, std::vector{CElementSequence{}});
    EXPECT_EQ(StatusOf<CCRImageModule>(dataSet), Unsupported);
    EXPECT_EQ((CCRImageModuleBelvix{dataSet, kBlock, false}.GetStatus()), Ok);
}

// The data is two words in each case. Entries of 12 bits pass only in the CR module and only at a
// depth of 12, 8-bit entries and a depth of 11 pass in neither, and the counts 3 and 0 both ask
// for more entries than the two words supply.
TEST(ModuleReading, VoiLutEntrySizesDependOnTheModality) {
    struct Case {
        int bits;
        uint16_t count, entryBits;
        ModuleStatus dx, cr;
    };
    for (const Case& c : std::initializer_list<Case>{{14, 2, 16, Ok, Ok},
                                                     {12, 2, 12, Unsupported, Ok},
                                                     {10, 2, 12, Unsupported, Unsupported},
                                                     {8, 2, 8, Unsupported, Unsupported},
                                                     {11, 2, 16, Unsupported, Unsupported},
                                                     {12, 3, 16, Unsupported, Unsupported},
                                                     {12, 0, 16, Unsupported, Unsupported}}) {
        SCOPED_TRACE(testing::Message() << c.bits << ' ' << c.count << ' ' << c.entryBits);
        const CInfosDicomList dataSet = WithVoiLut(c.bits, {c.count, 0, c.entryBits}, {1, 2});
        EXPECT_EQ(StatusOf<CDXImageModule>(dataSet), c.dx);
        EXPECT_EQ(StatusOf<CCRImageModule>(dataSet), c.cr);
    }
}

}  // namespace
}  // namespace odentra::test
