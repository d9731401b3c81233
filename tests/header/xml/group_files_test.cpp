/*
 * Checks the files that group images into a series, a template or a viewing context, through
 * saving, loading and copying. Helpers build XML from fragments, and one richly filled series
 * serves the round trips. An outside XML tool reads a saved file, so writer and reader are not
 * just checked against each other. Other tests load handwritten or older XML with odd values. The
 * last tests read the chunked binary form of a context and save it again as XML under the same
 * name.
 */
#include <gtest/gtest.h>

#include "header/xml/context_data.h"
#include "header/xml/image_data.h"
#include "header/xml/series_data.h"
#include "platform/folders.h"
#include "platform/screen.h"
#include "support/binary_context.h"
#include "support/legacy_files.h"
#include "support/outside_tools.h"
#include "support/sandbox.h"

namespace odentra {
namespace {

using namespace test;

// The index counts from 0 here, while the Index attribute in the XML starts at 1. A wrong item
// class throws std::bad_cast; the index must be in range.
template <typename Item>
const Item& ItemOf(const CCoreGroupData& group, int index) {
    return dynamic_cast<const Item&>(*group.GetItemAt(index));
}

std::string Item(int index, int classID, const std::string& content = {}) {
    return "<ItemData Index='" + std::to_string(index) + "'><ClassID>" + std::to_string(classID) +
           "</ClassID>" + content + "</ItemData>";
}

// Each call writes the same F1.fms, so a later call in a test replaces the earlier content.
Path SeriesFile(const std::string& content) {
    return WriteTestFile("F1.fms", "<FMS_DATA>" + content + "</FMS_DATA>");
}

std::string Data(const std::string& base64) {
    return "<Data xmlns:dt='urn:schemas-microsoft-com:datatypes' dt:dt='bin.base64'>" + base64 +
           "</Data>";
}

// Each value is picked to be hard to store: a comment with a Latin-1 byte and a line break, a
// negative size, a centre outside the screen, a 12-bit icon, a tooth in a high slot, a table
// lookup and a group holding its own image.
CFmsData RichSeries() {
    CFmsData series;
    series.SetComments("contr\xF4le\r\nannuel");
    series.SetPixelSize(-1234.5);
    series.SetScreenSize({800, 600});
    series.SetCenterLocation({900, 300});
    series.seriesUID = "1.2.3";
    series.SetIcon(SImageCreate(2, 2, 1, 12));
    CFmsImageData& image = *series.AddFmsImage();
    image.SetIdentifier("R1.nsq");
    image.frame = {1, 2, 3, -4};
    image.acquisitionDate = {2004, 5, 6, 7, 8, 9};
    image.SetToothNumber(48, 5);
    image.filter.SetFilter(3, 8);
    image.lut.SetTable(std::vector<uint16_t>{0x4241, 0x4443});
    series.AddFmsGroup()->AddContextImage()->lut.SetParameters({-5, 6, 7, true, 1024});
    return series;
}

TEST(GroupFiles, XmllintReadsASavedSeries) {
    ASSERT_TRUE(RichSeries().Save(TestFolder() / "F1.fms"));
    // The centre was set to 900 on a screen 800 wide and is stored as 800. The comment becomes
    // UTF-8, and its carriage return survives, which needs a character reference, since XML
    // parsers turn a plain CR LF into LF. The 2 by 2 icon of 12 bits takes two bytes per pixel, so
    // 8 bytes in base64.
    for (const auto& [path, value] : {std::pair{"ClassID", "4"},
                                      {"Comments", "contrôle\r\nannuel"},
                                      {"PixelSize", "-1234.500000"},
                                      {"CenterLocation/X", "800"},
                                      {"FMSUID", "1.2.3"},
                                      {"IconImage/Data", "AAAAAAAAAAA="},
                                      {"ItemData[@Index=1]/FrameLocation/Y2", "-4"},
                                      {"ItemData/ImageInfos/AcquisitionDate", "20040506070809"},
                                      {"ItemData/TeethNumber/ToothNumber5", "48"},
                                      {"ItemData/FilterInfos/Parameter", "8"},
                                      {"ItemData[@Index=2]/ItemData/GrayLUTInfos/Inversed", "1"}}) {
        EXPECT_EQ(RunTool(std::string{"xmllint --xpath 'string(/FMS_DATA/"} + path + ")' F1.fms"),
                  value + std::string{"\n"});
    }
    // The table entries 0x4241 and 0x4443 are stored low byte first, giving the bytes 41 42 43 44,
    // which read as ABCD.
    EXPECT_EQ(RunTool("xmllint --xpath 'string(//GrayLUTInfos/Data)' F1.fms | base64 -d"), "ABCD");
}

TEST(GroupFiles, LoadingAndCopyingLoseNothing) {
    const Path first = TestFolder() / "F1.fms";
    const Path second = TestFolder() / "F2.fms";
    ASSERT_TRUE(RichSeries().Save(first));
    const CFmsData loaded{first};
    // The target already has items, so the assignment must replace them instead of adding to them.
    CFmsData assigned = RichSeries();
    assigned = CFmsData{loaded};
    // The items came from a temporary that no longer exists, so their parent must be the series
    // that now owns them.
    EXPECT_EQ(assigned.GetItemAt(1)->GetParent(), &assigned);
    ASSERT_TRUE(assigned.Save(second));
    EXPECT_EQ(ReadTestFile(second), ReadTestFile(first));

    ForEachDamagedCopy(*ReadWholeFile(first), [](ByteSpan damaged) {
        CFmsData series;
        const bool read = series.Load(WriteTestFile("F3.fms", damaged));
        // Damage may or may not spoil the file, but the returned value and the error code have to
        // agree.
        EXPECT_EQ(read, series.GetLastErrorCode() == XmlError::None);
    });
}

// Items are read by their Index and not by their place in the file: 1 and 2 are kept, 3 has an
// unknown class and is skipped, 4 is missing and ends the search, so 5 is not reached.
TEST(GroupFiles, AGapEndsTheItemsAndUnknownClassesAreSkipped) {
    const Path path =
        SeriesFile(Item(3, 7) + Item(1, 6, "<FrameType>0</FrameType>") + Item(2, 5) + Item(5, 6));
    CFmsData series{path};
    ASSERT_EQ(series.GetItemCount(), 2);
    EXPECT_FALSE(series.GetFirstItem()->HasImage());
    EXPECT_EQ(series.GetNextItem()->GetClassID(), GroupClassID::ContextImage);
    EXPECT_EQ(series.GetNextItem(), nullptr);
    // Loading again adds to the items already there, so 2 become 4.
    series.Load(path);
    EXPECT_EQ(series.GetItemCount(), 4);
    // Item 0 has no image, so the first part of the result is not the removed item.
    EXPECT_TRUE(series.RemoveItem(series.GetItemAt(0)).first->HasImage());
}

TEST(GroupFiles, OlderAndOddImageValuesReadSoundly) {
    const CFmsData series{SeriesFile(
        Item(1, 6,
             "<ToothNumber>36</ToothNumber><FrameNumber> 12px</FrameNumber>"
             "<ImageInfos><AcquisitionDate>20040506</AcquisitionDate></ImageInfos>"
             "<GrayLUTInfos><Entries>2</Entries>" +
                 Data("AQID") + "</GrayLUTInfos>") +
        Item(2, 6,
             "<GrayLUTInfos><UseSettings>1</UseSettings><Brightness>99999999999</Brightness>"
             "<Entries>65540</Entries></GrayLUTInfos>"))};
    const auto& image = ItemOf<CFmsImageData>(series, 0);
    EXPECT_EQ(image.toothNumbers, (std::array{36, 0, 0, 0, 0, 0}));
    EXPECT_EQ(image.GetToothNumber(6), 0);
    EXPECT_EQ(image.frameNumber, 12);
    EXPECT_EQ(image.GetAcquisitionDate(), (CInfosDateTime{2004, 5, 6}));
    EXPECT_TRUE(image.lut.IsParametric());
    // The huge brightness is limited to 127. An entry count of 65540 would look like 4 if cut to
    // 16 bits, but no table results.
    EXPECT_EQ(ItemOf<CFmsImageData>(series, 1).lut.GetParameters(),
              (CInfosLUTGray::Parameters{127}));
}

TEST(GroupFiles, IconNeedsExactlyItsBytes) {
    // Two by two pixels of 12 bits need 8 bytes, and the second text holds 9. The negative sides
    // multiply to a plausible 4, and 1073741825 * 4 is 4294967300, which would also be 4 in 32
    // bits, so the sides have to be checked before the product is trusted.
    for (const auto& [width, height, data, kept] : {std::tuple{"2", "2", "AAAAAAAAAAA=", true},
                                                    {"2", "2", "AAAAAAAAAAAA", false},
                                                    {"-2", "-2", "AAAAAAAAAAA=", false},
                                                    {"1073741825", "4", "AAAAAAAAAAA=", false}}) {
        const CFmsData series{SeriesFile(
            std::string{"<IconImage><Width>"} + width + "</Width><Height>" + height +
            "</Height><SamplesPerPixel>1</SamplesPerPixel><BitsPerSample>12</BitsPerSample>" +
            Data(data) + "</IconImage>")};
        EXPECT_EQ(series.GetIcon() != nullptr, kept) << width << " " << data;
    }
}

TEST(GroupFiles, OldTemplatesAreScaled) {
    // The scaled frames match a division by 25.4 with the fraction dropped toward zero: 100 gives
    // 3, 1000 gives 39 and -100 gives -3. It applies to versions 2 and 3, and to version 4 with a
    // pixel size of 0. After loading, the pixel size is 1 in all four cases.
    for (const auto& [version, pixelSize, frame, centreY] :
         {std::tuple{"2", "1", Rect{3, 39, -3, 0}, 65},
          {"3", "1", {3, 39, -3, 0}, 0},
          {"4", "0", {3, 39, -3, 0}, 0},
          {"4", "1", {100, 1000, -100, 0}, 0}}) {
        const CFmsTemplateData layout{WriteTestFile(
            "a.FMT",
            std::string{"<TEMPLATE_DATA><Name>FMS1</Name><Version>"} + version +
                "</Version><PixelSize>" + pixelSize + "</PixelSize>" +
                Item(1, 6,
                     "<FrameLocation><X1>100</X1><Y1>1000</Y1><X2>-100</X2></FrameLocation>") +
                "</TEMPLATE_DATA>")};
        EXPECT_EQ(layout.GetItemAt(0)->frame, frame) << version;
        EXPECT_EQ(layout.GetCenterLocation().y, centreY);
        EXPECT_EQ(layout.GetPixelSize(), 1);
    }
    // The root element decides what is a template, so this file is left out although its name
    // fits. The file a.FMT counts despite its capitals.
    WriteTestFile("b.fmt", "<FMS_DATA/>");
    EXPECT_EQ(LoadTemplateFolder(TestFolder()).size(), 1U);
    EXPECT_EQ(CFmsData{TestFolder() / "a.FMT"}.GetClassID(), GroupClassID::Series);
}

// Each failing call replaces the code of the one before, so the code has to be read right after
// its call. The constructor cannot return false and throws a long instead.
TEST(GroupFiles, FailuresLeaveTheirCode) {
    CFmsTemplateData layout;
    EXPECT_FALSE(layout.Load(SeriesFile("")));
    EXPECT_EQ(layout.GetLastErrorCode(), XmlError::WrongType);
    EXPECT_FALSE(layout.Save("  "));
    EXPECT_EQ(layout.GetLastErrorCode(), XmlError::EmptyPath);
    EXPECT_FALSE(layout.Save(TestFolder() / "none" / "a.fmt"));
    EXPECT_EQ(layout.GetLastErrorCode(), XmlError::CannotWrite);
    EXPECT_THROW(CFmsData{TestFolder() / "none.fms"}, long);
}

// An Identifier read from a file must not choose the target of Save without a path: it writes to
// the path that was loaded. An identifier set by the program does choose the target. A path given
// to Save is trimmed and becomes the identifier.
TEST(GroupFiles, AStoredIdentifierNeverSaysWhereToWrite) {
    const Path victim = WriteTestFile("victim", "precious");
    const Path path = SeriesFile("<Identifier>" + victim.string() + "</Identifier>");
    CFmsData series{path};
    series.SetName("saved");
    ASSERT_TRUE(series.Save());
    EXPECT_EQ(ReadTestFile(victim), "precious");
    EXPECT_EQ(CFmsData{path}.GetName(), "saved");

    series.SetIdentifier((TestFolder() / "chosen.fms").string());
    EXPECT_TRUE(series.Save() && FileExists(TestFolder() / "chosen.fms"));
    CFmsData fresh;
    ASSERT_TRUE(fresh.Save(" " + path.string() + " "));
    EXPECT_EQ(fresh.GetIdentifier(), path.string());
}

TEST(GroupFiles, IdentifiersFindTheirFilesWhateverTheCase) {
    CreateFolders(TestFolder() / "Sub");
    const Path file = WriteTestFile("Sub/ré1.NSQ", "");
    CFmsImageData image;
    // The literal is split because the digit 1 would otherwise be read as part of the hex escape.
    // The identifier has a backslash, other capitals and a Latin-1 byte, while the name on disk is
    // UTF-8.
    image.SetIdentifier(
        "SUB\\R\xE9"
        "1.nsq");
    EXPECT_EQ(image.GetFilePath(TestFolder()), file);
}

TEST(BinaryContext, LoadsAndSurvivesSavingAsXml) {
    SetPrimaryScreenSize({1024, 768});
    // The icon has 300 rows of 1200 bytes, and the bytes 1, 2, 3 start the last stored row. They
    // are expected as pixel 3, 2, 1 of row 0, so rows are stored from the bottom up and colours
    // with blue first.
    const std::string rows{AsText(StoredBytes{1200 * 300}.Text(1200 * 299, "\1\2\3").bytes)};
    const Path path =
        WriteTestFile("ctx7.cqz", BinaryContext() + ShortChunk("DBBP", 24) + Chunk("TDIB", rows));
    // Sets the file time, which the context read from the binary form has to report as its
    // creation date.
    RunTool("touch -d '2003-04-05 12:00' ctx7.cqz");
    // The first round reads the binary form and saves it as XML over the same file; the second
    // reads that XML. All checks but the first two must give the same result, so the saved file
    // has to carry the date too, as saving changes the file time.
    for (const bool binary : {true, false}) {
        CCqzDataQZ5 context{path};
        EXPECT_EQ(context.olderFormat, binary);
        // A binary file loads, yet the failed attempt to read it as XML leaves its error code
        // behind.
        EXPECT_EQ(context.GetLastErrorCode() != XmlError::None, binary);
        EXPECT_EQ(context.GetIdentifier(), "ctx7.cqz");
        EXPECT_EQ(context.GetName(), "ctx7");
        EXPECT_EQ(context.GetCreationDate().FormatDate(), "20030405");
        EXPECT_EQ(context.GetComments(), std::string(259, 'c'));
        EXPECT_EQ(context.controlPanelLocation, (Point{512, 386}));
        EXPECT_EQ(context.arcadeLocation, Point{});
        ASSERT_EQ(context.GetItemCount(), 2);
        const auto& first = ItemOf<CCqzImageData>(context, 0);
        const auto& second = ItemOf<CCqzImageData>(context, 1);
        EXPECT_EQ(first.frame, (Rect{0, 0, 1024, 0}));
        EXPECT_EQ(first.orientation.orientationAngle, 0);
        EXPECT_EQ(first.showState, ShowState::Maximised);
        EXPECT_EQ(second.GetIdentifier(), "R2.nsq");
        EXPECT_EQ(second.orientation.orientationAngle, 270);
        EXPECT_EQ(second.showState, ShowState::Normal);
        EXPECT_EQ(context.GetIcon()->View<ColourPixel>().Row(0)[0], (ColourPixel{3, 2, 1}));
        ASSERT_TRUE(context.Save());
    }
    EXPECT_EQ(LoadContextFolder(TestFolder()).size(), 1U);
}

TEST(BinaryContext, NeedsItsRequiredChunks) {
    const auto loads = [](const std::string& file, bool withIcon = true) {
        return CCqzDataQZ5{}.Load(WriteTestFile("a.cqz", file), withIcon);
    };
    const std::string comment = Chunk("COMM", "");
    const std::string images = Chunk("INFI", NameChunk("R1.nsq"));
    // An image count of 0 is accepted although one name is present. The later cases each break one
    // thing: no comment chunk, a count of 2 for one image, a count of one byte, and no image
    // names.
    EXPECT_TRUE(loads(comment + ShortChunk("NBIM", 0) + images));
    EXPECT_FALSE(loads(ShortChunk("NBIM", 1) + images));
    EXPECT_FALSE(loads(comment + ShortChunk("NBIM", 2) + images));
    EXPECT_FALSE(loads(comment + Chunk("NBIM", "\1") + images));
    EXPECT_FALSE(loads(comment + ShortChunk("NBIM", 0) + Chunk("INFI", "")));
    // An icon of 16 bits makes the load fail when the icon is wanted, while the same file loads
    // when it is not.
    EXPECT_FALSE(loads(BinaryContext() + ShortChunk("DBBP", 16)));
    EXPECT_TRUE(loads(BinaryContext() + ShortChunk("DBBP", 16), false));
    EXPECT_FALSE(loads(BinaryContext() + ShortChunk("DBBP", 8) + Chunk("TDIB", "short")));

    const std::string whole = BinaryContext();
    // No result is expected here, as damage can leave a file that still loads; the loop shows that
    // each load returns.
    ForEachDamagedCopy({whole.begin(), whole.end()},
                       [&](ByteSpan damaged) { loads(std::string{AsText(damaged)}); });
}

}  // namespace
}  // namespace odentra
