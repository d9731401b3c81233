/*
 * Checks the wrapped image and the code built on it, from properties, bitmap and lifetime to
 * placement, status texts, printed page and document, without opening a window. Wrap() makes an
 * image from the fake engine, with a callback filling in the record where a test needs special
 * content. Drawing goes to a RecordingContext, which keeps texts and boxes for comparison, and the
 * fake's counters show when the engine opened or freed an image.
 */
#include <gmock/gmock.h>

#include "support/recording_context.h"
#include "support/sandbox.h"
#include "viewer/document/document.h"
#include "viewer/document/image_texts.h"
#include "viewer/fake_engine.h"
#include "viewer/image/image_painting.h"
#include "viewer/printing/page_layout.h"

namespace odentra::test {
namespace {

using enum ImageType;
using Id = PropertyId;
using testing::ElementsAre;

class WrapperImage : public testing::Test, protected FakeEngine {
protected:
    // Painting is what gives the image its bitmap, so tests call this to have one that a later
    // change can drop. What was drawn is thrown away.
    static bool Paint(CMOXWrapperImage& image) {
        RecordingContext dc;
        return PaintMOXImage({0, 0, 8, 6}, image, dc);
    }
};

struct CountingListener final : CMOXWrapperImage::IListener {
    void OnImageChanged(CMOXWrapperImage& /*image*/, int /*hint*/) override { ++calls; }
    int calls = 0;
};

TEST_F(WrapperImage, TheFamilyDecidesWhichPropertiesThereAre) {
    struct Case {
        ImageType type;
        uint32_t mask;
        std::string_view available;  // By property number.
    };
    // The character at index n stands for property n, so the dot at index 2 of the Sensor row
    // means that property 2 is missing. Masks of the combined CR types contain those of their
    // parts: 0xA088 is Panoramic's 0x88, CR's 0x2000 and a bit 0x8000 of its own.
    for (const auto& [type, mask, available] : {
             Case{Sensor, 0x182, "xx.xxxxxxxxxxxx..xxxxxxxxxx."},
             Case{Camera, 0x204, ".....xxxxxxxxx......xx...xx."},
             Case{Panoramic, 0x88, "xxxxxxxxxxxxxxx..xxx..xxxxx."},
             Case{Cephalometric, 0xC0, "xxxxxxxxxxxxxx...xx...xxxxx."},
             Case{ExtraOral, 0x80, "xx.xxxxxxxxxxx........xxxxx."},
             Case{IntraOral, 0x180, "xx.xxxxxxxxxxx......xxxxxxx."},
             Case{CR, 0x2000, ".....xxxxxxxxx......xx...xxx"},
             Case{CRIntraOral, 0x6182, "xx.xxxxxxxxxxxx.....xxxxxxxx"},
             Case{CRPanoramic, 0xA088, "xxxxxxxxxxxxxxx..xxx.xxxxxxx"},
             Case{CRCephalometric, 0x120C0, "xxxxxxxxxxxxxx.xxxx.x.xxxxxx"},
         }) {
        // The flag is set alike for every type, so the differences between the rows come from the
        // type alone.
        const auto image = Wrap(type, [](SMOXImage& r) { r.sensorPairPresent = true; });
        std::string found;
        for (int id = 0; id < kPropertyCount; ++id) found += image->IsAvailable(Id{id}) ? 'x' : '.';
        EXPECT_EQ(FamilyMask(type), mask);
        EXPECT_EQ(found, available) << "type " << static_cast<int>(type);
    }
}

TEST_F(WrapperImage, OnlySetsThatChangeThePixelsDropTheBitmap) {
    struct Step {
        Id id;
        int32_t number;
        bool drops;
    };
    const auto run = [](ImageType type, std::initializer_list<Step> steps) {
        const auto image = Wrap(type);
        // The steps share one image, so each starts from the settings the earlier ones left.
        // Painting before each step restores a dropped bitmap, and the result then belongs to that
        // step alone.
        for (const Step& step : steps) {
            ASSERT_TRUE(Paint(*image));
            EXPECT_TRUE(image->Set(step.id, step.number));
            EXPECT_EQ(!image->HasDib(), step.drops) << "step " << &step - steps.begin();
        }
    };
    // Brightness, negative and colour map work on top of the finished bitmap and keep it. A filter
    // or mode drops it only when its value really changes, which is why setting the same one twice
    // gives true, then false.
    run(CRCephalometric, {{Id::Brightness, 5, false},
                          {Id::Negative, kToggle, false},
                          {Id::ColourMap, 2, false},
                          {Id::CephBoneFilter, kOn, true},
                          {Id::CephBoneFilter, kOn, false},
                          {Id::CephBoneFilter, kOff, true},
                          {Id::ProcessingMode1, kOn, true},
                          {Id::ProcessingMode0, kOn, true},
                          {Id::ProcessingMode0, kOn, false},
                          {Id::CRProcessing, kOn, true},
                          {Id::CRProcessing, kOn, false}});
    // Mode 0 is already in force here, so setting it changes nothing. The toggle turns the filter
    // on, and the kOn after it finds it so.
    run(Panoramic, {{Id::ProcessingMode0, kOn, false},
                    {Id::ProcessingMode2, kOff, true},
                    {Id::FilterOn, kToggle, true},
                    {Id::FilterOn, kOn, false}});
    run(IntraOral, {{Id::Mirrored, kToggle, true},
                    {Id::Mirrored, kOn, false},
                    {Id::Mirrored, kOff, true},
                    {Id::Rotate, 90, true},
                    // The engine takes it as no turn, and the wrapper drops what it accepts.
                    {Id::Rotate, 45, true}});
}

TEST_F(WrapperImage, AStoredTableHasNoParametersUntilOneIsSet) {
    const auto image = Wrap(ExtraOral, [](SMOXImage& r) { r.lut.lutParametric = false; });
    EXPECT_EQ(image->GetNumber(Id::Contrast), std::nullopt);
    // Setting one parameter turns the table into a parametric one, in which the contrast, absent
    // until now, reads as 0.
    EXPECT_TRUE(image->Set(Id::Brightness, -7));
    EXPECT_EQ(image->GetNumber(Id::Contrast), 0);
    EXPECT_EQ(image->GetNumber(Id::Brightness), -7);
}

TEST_F(WrapperImage, RefusedSetsNotifyAndTheLastReferenceFreesOnce) {
    CountingListener listener;
    ImageLink link{listener};
    auto image = Wrap(Panoramic);
    // The link gets a reference of its own, so the image lives until both it and the local pointer
    // have let go, in whichever order.
    link.Reset(image->AddRef());

    PropertyValue value = 90;
    EXPECT_FALSE(image->Property(Id::Rotate, value, Access::Set));
    // A refused set leaves the caller's value as it was. It still notifies the listener once,
    // while linking and asking for availability do not.
    EXPECT_EQ(std::get<int32_t>(value), 90);
    EXPECT_TRUE(image->IsAvailable(Id::Negative));
    EXPECT_EQ(listener.calls, 1);

    image.reset();
    EXPECT_EQ(freed, 0);
    link.Reset();
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(CreateMOXWrapperImage(nullptr), nullptr);
}

TEST_F(WrapperImage, IsFittedAndCentred) {
    const auto fit = [](Size size, int limit) {
        const auto image = Wrap(ExtraOral, [size](SMOXImage& r) {
            r.image.width = size.width;
            r.image.height = size.height;
        });
        return GetFitRect({0, 0, 1000, 800}, *image, limit);
    };
    // Halving fits 2000 by 1000 into the width as 1000 by 500, and the 300 left over put the top
    // at 150. Enlarging 400 by 300 is limited by the width, 2.5 against 2.67, which gives 1000 by
    // 750 and a top of 25. An image without size gives an empty rectangle.
    EXPECT_EQ(fit({2000, 1000}, kNeverEnlarge), (Rect{0, 150, 1000, 650}));
    EXPECT_EQ(fit({400, 300}, kNeverEnlarge), (Rect{300, 250, 700, 550}));
    EXPECT_EQ(fit({400, 300}, kEnlargeFreely), (Rect{0, 25, 1000, 775}));
    EXPECT_EQ(fit({0, 0}, kNeverEnlarge), Rect{});
}

TEST_F(WrapperImage, GivesTheStatusTexts) {
    // Texts at this level hold one byte per character, with \xFC for the u umlaut. The exposure of
    // 1300 ms is given in seconds, while exactly 1000 below stays in milliseconds.
    EXPECT_THAT(MakeStatusTexts(*Wrap(Sensor, Describe)),
                ElementsAre("<b>M\xFCller", "12/31/2009", "# 35", "70 KV", "8 mA", "1.3 s"));
    EXPECT_THAT(MakeStatusTexts(*Wrap(Sensor, [](SMOXImage& r) { r.exposureTimeMs = 1000; })),
                ElementsAre("", "", "# ", "NA", "NA", "1000 ms"));
    // A plain CR image leaves the exposure fields empty, where a sensor image without values says
    // NA.
    EXPECT_THAT(MakeStatusTexts(*Wrap(CR)), ElementsAre("", "", "# ", "", "", ""));
}

TEST_F(WrapperImage, ThePageLeavesOutWhatTheImageLacks) {
    RecordingContext full;
    ASSERT_TRUE(PrintPage(full, *Wrap(Sensor, Describe), {600, 800}));
    EXPECT_THAT(
        full.Texts(),
        ElementsAre("Jo  <b>M\xFCller", "Image Date : 12/31/2009  (MM/DD/YYYY)",
                    "Tooth Numbers : 35 36 ", "Comments : Check the apex",
                    "70KV 8mA 1300ms  Image Enhancement : B0 C0 ", "Odentra Viewer V6.13.0.0"));

    // A line is 16 high, so on this page the head is cut to a third.
    RecordingContext bare;
    const auto picture = Wrap(Camera, [](SMOXImage& r) { r.comment = "Note"; });
    // A third of 120 is 40, where the picture area begins. The third line would run from 32 to 48
    // and is therefore cut at 40.
    EXPECT_EQ(PrintImageInfo(bare, *picture, {200, 120}), (Rect{2, 40, 198, 86}));
    const auto lines = bare.OfKind(Primitive::Kind::BoxedText);
    EXPECT_EQ(lines.at(1).text, "Image Date : //  (MM/DD/YYYY)");
    EXPECT_EQ(lines.at(2).box, (Rect{2, 32, 200, 40}));
    EXPECT_EQ(lines.at(3).text, "");
}

TEST_F(WrapperImage, TheDocumentRefusesANameWithAnABeforeADot) {
    CAppliQZViewerDoc document;
    // Upper and lower case count alike, and any dot in the name will do, as photo.A.io shows. The
    // name is checked before the engine is asked, so nothing is opened.
    for (const char* name : {"T0001234a.dx", "photo.A.io", "maria.pano"}) {
        EXPECT_FALSE(document.OnOpenDocument(name));
    }
    EXPECT_EQ(opened, 0);
    EXPECT_THAT(ShownMessages(), testing::Each(Message{"Read file error", "Error"}));
    EXPECT_EQ(document.OnUpdateToolsCommand(Command::Mirror), CommandState{});

    // Only the file name is looked at: the folder x.a.b has an a before a dot and does no harm.
    ASSERT_TRUE(document.OnOpenDocument("/x.a.b/scan.dx"));
    EXPECT_EQ(document.OnUpdateToolsCommand(Command::Annotations), (CommandState{true, false}));
    document.OnToolsCommand(Command::Annotations);
    EXPECT_EQ(document.OnUpdateToolsCommand(Command::Annotations), (CommandState{true, true}));
}

}  // namespace
}  // namespace odentra::test
