/*
 * Drives the viewer's main frame, import dialog and printing from the outside, by opening files,
 * sending Qt events and pressing buttons, then reads back labels, pixels, messages and printed
 * pages. Viewer owns a started application; FakedViewer puts a fake engine beneath it, whose hooks
 * decide what an opened image holds and whose counters tell how often images were opened,
 * converted and freed. Qt does part of its work later, so Open, Click and DoubleClick settle the
 * event queue before they return, and tests that send events themselves do so where the outcome
 * needs it. The FileTypes tests check the desktop registration files with the system's own tools.
 */
#include <gmock/gmock.h>
#include <malloc.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QSlider>
#include <QStatusBar>
#include <QToolBar>

#include "platform/folders.h"
#include "primitives/registry.h"
#include "support/native_images.h"
#include "support/outside_tools.h"
#include "support/sandbox.h"
#include "viewer/application.h"
#include "viewer/application/file_types.h"
#include "viewer/application/viewer_app.h"
#include "viewer/fake_engine.h"
#include "viewer/windows/control_panel.h"
#include "viewer/windows/image_view.h"
#include "viewer/windows/import_dialog.h"
#include "viewer/windows/main_frame.h"
#include "viewer/windows/preview.h"
#include "viewer/windows/qt_conversions.h"

namespace odentra::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using Texts = std::vector<std::string>;

// Runs what is queued, and what that queues in turn.
void Settle() {
    // Outside a running event loop processEvents() leaves objects given to deleteLater() alive, so
    // their deletion is sent explicitly. Otherwise a replaced label or button would still be a
    // child of its window and turn up in findChildren().
    for (int round = 0; round < 3; ++round) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// QImage comparison takes the pixel format into account, so all grabs are brought to one format
// before tests compare them with each other or with a filled image.
QImage Grab(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Searches the whole tree below the widget and includes hidden labels. Tests take the first text
// of the status bar as the place of the patient's name.
Texts LabelsOf(const QWidget& widget) {
    Texts texts;
    for (const auto* label : widget.findChildren<QLabel*>()) {
        texts.push_back(label->text().toStdString());
    }
    return texts;
}

// The names of the visible picture buttons; a pushed one has a star.
Texts ButtonsOf(const QWidget& widget) {
    Texts names;
    for (const auto* button : widget.findChildren<QAbstractButton*>()) {
        // A button counts only while it is really on screen, so a hidden panel gives an empty list
        // even though its buttons still exist.
        if (!button->isVisible() || button->icon().isNull()) continue;
        names.push_back(button->accessibleName().toStdString() + (button->isChecked() ? "*" : ""));
    }
    return names;
}

// Finds a visible button by its accessible name and returns right after the click, because
// settling may delete the buttons the loop is walking over. A missing button fails the test but
// ends only this function; the caller carries on.
void Click(const QWidget& widget, const char* name) {
    for (auto* button : widget.findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->accessibleName() == name) {
            button->click();
            return Settle();
        }
    }
    FAIL() << "no button " << name;
}

// The program with its real engine.
class Viewer : public testing::Test {
protected:
    // The members, app_ among them, are constructed before this runs, but windows need a
    // QApplication, so that is ensured before InitInstance(). If the start fails, the test body is
    // skipped.
    void SetUp() override {
        EnsureApplication();
        ASSERT_TRUE(app_.InitInstance());
    }

    CMainFrame& Frame() const { return app_.GetMainFrame(); }
    QWidget& Panel() const { return Frame().GetControlPanel(); }
    QWidget& Toolbar() const { return *Frame().findChild<QToolBar*>(); }
    // A Qt scroll area paints and takes its mouse and drop events in its viewport, so that child
    // is both grabbed and used as the target of events.
    QWidget& View() const { return *Frame().GetView().viewport(); }
    QImage Shown() const { return Grab(View()); }

    // Settles after a failed opening too, so that tests can look at what the failure left on
    // screen.
    bool Open(const Path& path) {
        const bool opened = app_.OpenDocumentFile(path);
        Settle();
        return opened;
    }

    // Delivers the double-click event alone, with no press or release around it. The same call
    // enters full screen and leaves it again.
    void DoubleClick() const {
        QMouseEvent event{QEvent::MouseButtonDblClick, {}, {}, Qt::LeftButton, Qt::LeftButton, {}};
        QApplication::sendEvent(&View(), &event);
        Settle();
    }

    // Returns a value, so a failed write can only be noted with EXPECT; the ASSERT macros need a
    // void function.
    static Path WriteImage(int width, int height) {
        NativeImage image = MakeNativeImage(ImageType::IntraOral, 12, 1, width, height);
        EXPECT_EQ(image.Write(), NativeStatus::Ok);
        return image.GetPath();
    }

    // The hook writes into messages_ and is declared after it, so it is destroyed first and never
    // outlives the list. It is in place before SetUp(), so messages from the start are collected
    // as well.
    CAppliQZViewerApp app_;
    Texts messages_;
    ScopedMessageHook hook_{[this](const Message& message) { messages_.push_back(message.text); }};
};

// The order of the bases matters: FakeEngine is constructed before Viewer with its app_, and
// destroyed after it, so the application lives wholly within the lifetime of the fake.
class FakedViewer : protected FakeEngine, public Viewer {
protected:
    void OpenAs(ImageType type, int unit = 0) {
        // Captures by value because the hook stays in content after this function has returned and
        // its parameters are gone.
        content = [=](SMOXImage& r) {
            r.imageType = type;
            r.deviceSubType = unit;
            r.sensorPairPresent = true;
        };
        ASSERT_TRUE(Open("scan"));
    }
};

TEST_F(Viewer, ThePreviewShowsTheImageTheSameWayRound) {
    const Path path = WriteImage(60, 40);
    ASSERT_TRUE(Open(path));
    const Rect place = Frame().GetView().GetImageRect();
    const QImage inView = Shown().copy(place.left, place.top, place.Width(), place.Height());
    // Guards the test itself: if the picture equalled its own mirror image, a mirrored preview
    // would pass unnoticed.
    ASSERT_NE(inView, inView.mirrored(true, false));

    CImportDlgV2 dialog{path.parent_path(), "*", &Frame()};
    dialog.show();
    dialog.findChild<QLineEdit*>("fileNameEdit")->setText(FromPath(path.filename()));
    Settle();
    const auto previewPicture = [&dialog] {
        for (auto* child : dialog.findChildren<QWidget*>()) {
            if (dynamic_cast<CMOXPreview*>(child)) return Grab(*child);
        }
        return QImage{};
    };
    const QImage pane = previewPicture();
    // The preview must show the picture unscaled and centred. In a pane 200 wide and 160 high, the
    // 60 by 40 picture would be cut out from 70, 60.
    EXPECT_EQ(pane.copy((pane.width() - 60) / 2, (pane.height() - 40) / 2, 60, 40), inView);

    // Each call switches the preview over. Nothing is settled in between, so the preview widget
    // has to go and come back within the call itself; with no such widget the helper returns a
    // null image.
    dialog.OnPreviewCheck();
    EXPECT_TRUE(previewPicture().isNull());
    dialog.OnPreviewCheck();
    EXPECT_EQ(previewPicture(), pane);
}

// Another maker's plate stored the other way round prints as the same plate stored the usual way.
TEST_F(Viewer, AnotherMakersMonochrome1PrintsAsItsTwin) {
    NativeImage image = MakeNativeImage(ImageType::CR, 12, 1, 64, 48);
    std::vector<uint16_t> upright(image.pixels.size() / 2);
    std::vector<uint16_t> inverted(upright.size());
    // Two bytes make one value, low byte first: 0x34 and 0x02 give 0x0234, or 564. Its inverse
    // within 12 bits is 4095 - 564 = 3531, so 0 and 4095 change places.
    for (size_t i = 0; i < upright.size(); ++i) {
        upright[i] = static_cast<uint16_t>(image.pixels[2 * i] | image.pixels[2 * i + 1] << 8);
        inverted[i] = static_cast<uint16_t>(4095 - upright[i]);
    }
    ASSERT_EQ(image.Write(), NativeStatus::Ok);

    // Both runs rewrite the same file, each replacing the photometric interpretation and pixels of
    // the one before, so the two printouts can differ only through these.
    const auto printed = [&](std::string_view photometric, const std::vector<uint16_t>& values) {
        DicomEditor{image.GetPath()}
            .Remove({kPrivateGroup, kFirstPrivateBlock})
            .Remove(tags::kVoiLutSequence)
            .Text(tags::kImplementationVersionName, "OTHER_1")
            .Text(tags::kImplementationClassUid, "1.2.3.1.0.5.0")
            .Text(tags::kPhotometricInterpretation, photometric)
            .Set<CElementOW>(tags::kPixelData, values);
        EXPECT_TRUE(Open(image.GetPath()));
        QPrinter printer{QPrinter::HighResolution};
        printer.setOutputFileName(FromPath(TestFolder() / "page.pdf"));
        Frame().GetView().OnPreparePrinting(printer);
        EXPECT_TRUE(Frame().GetView().OnPrint(printer));
        // Compares the rendered pixels and not the PDF itself, whose bytes may vary with such
        // things as its creation date.
        return RunTool("pdftoppm -gray -r 40 page.pdf | md5sum");
    };
    EXPECT_EQ(printed("MONOCHROME1", inverted), printed("MONOCHROME2", upright));
}

TEST_F(Viewer, OpeningImageAfterImageTakesNoMoreMemory) {
    const Path path = WriteImage(300, 200);
    // Adds the bytes in use in the ordinary heap to those in separately mapped blocks, since
    // malloc maps large blocks on their own and a lost bitmap could otherwise escape the count.
    const auto heapAfterOpening = [&](int times) {
        for (int i = 0; i < times; ++i) EXPECT_TRUE(Open(path));
        const auto heap = mallinfo2();
        return heap.uordblks + heap.hblkhd;
    };
    // The first 20 openings let caches and lazily made objects fill up. The next 200 may then add
    // less than 200,000 bytes, under 1,000 for each opening, while the pixels of one 300 by 200
    // image at two bytes each already take 120,000.
    const size_t warm = heapAfterOpening(20);
    EXPECT_LT(heapAfterOpening(200), warm + 200'000);
}

TEST_F(Viewer, ThePanelShowsWhatTheFirstPictureLeftOfTheStoredLut) {
    NativeImage image = MakeNativeImage(ImageType::Panoramic, 12, 1, 170, 130);
    auto& header = image.As<CHeaderPano>();
    header.panoProcess.processingMode = 0;
    // These values all differ from the 0, 0 and 48 expected below, so a stored curve that was
    // carried through would show in the panel.
    header.lut.SetParameters({.brightness = 20, .contrast = 10, .gamma = 5});
    ASSERT_EQ(image.Write(), NativeStatus::Ok);
    ASSERT_TRUE(Open(image.GetPath()));
    // The display starts in another mode, so showing this one resets the curve.
    EXPECT_THAT(LabelsOf(Panel()), ElementsAre("B  0\nC  0\nG 48\n"));
}

TEST_F(FakedViewer, AFailedOpenLeavesNothingOfThePreviousPatient) {
    content = Describe;
    ASSERT_TRUE(Open("first.io"));
    EXPECT_EQ(Frame().windowTitle(), "first.io");
    EXPECT_EQ(LabelsOf(*Frame().statusBar()).front(), "<b>Müller");
    EXPECT_THAT(ButtonsOf(Toolbar()),
                ElementsAre("Open", "Print", "Flip", "Rotate", "Mirror", "Annotations", "Exit"));
    // Leaves a changed setting behind, so the failure below starts from an image that has been
    // worked on.
    Click(Panel(), "Negative");

    app_.OpenSelection(std::vector<Path>{"/images/good.io", "/images/bad.io", "/images/third.io"});
    Settle();
    EXPECT_THAT(messages_,
                ElementsAre("Read file error", "Not a Belvix image (incorrect file name)"));
    // The three are first.io, good.io and bad.io: the selection stops at the first failure and
    // third.io is not tried. The two images that did open have both been freed by then.
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(freed, 2);
    // The folder of the selection is remembered although the selection ended in an error.
    EXPECT_EQ(ReadRegistryString("BELVIX\\QZ\\Path", "Import").value, "/images/");

    EXPECT_EQ(Frame().windowTitle(), "Odentra Viewer");
    EXPECT_THAT(LabelsOf(*Frame().statusBar()), Each(""));
    EXPECT_EQ(Frame().findChild<QPlainTextEdit*>()->toPlainText(), "");
    EXPECT_THAT(ButtonsOf(Toolbar()), ElementsAre("Open", "Exit"));
    EXPECT_FALSE(Panel().isVisible());
    // Filling a grab of the view gives a black image of exactly the same size and format to
    // compare with.
    QImage black = Shown();
    black.fill(Qt::black);
    EXPECT_EQ(Shown(), black);
}

TEST_F(FakedViewer, ADroppedFileOpensAndIsNeverMoved) {
    QMimeData data;
    // The remote address comes first and must be passed over. The space in the local name checks
    // that the URL is decoded again on its way to a path.
    data.setUrls({QUrl{"https://example.org/remote.io"}, QUrl::fromLocalFile("/images/x y.io")});
    // Shift together with an offered move asks for a move, after which a drag source may delete
    // its original. The view must therefore answer with a copy.
    const Qt::DropActions offered = Qt::MoveAction | Qt::CopyAction;
    QDragEnterEvent enter{{}, offered, &data, Qt::LeftButton, Qt::ShiftModifier};
    QDropEvent drop{{}, offered, &data, Qt::LeftButton, Qt::ShiftModifier};
    // Qt hands a drop to the widget that accepted the preceding enter event, so without this one
    // the drop would not arrive.
    QApplication::sendEvent(&View(), &enter);
    QApplication::sendEvent(&View(), &drop);
    Settle();
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Frame().windowTitle(), "x y.io");
}

TEST_F(FakedViewer, APromptNeverReplacesThePatientsName) {
    QStatusTipEvent prompt{"Open an image"};
    QApplication::sendEvent(&Frame(), &prompt);
    // With no image open the first status label is free for prompts; once an image has filled it
    // with a name, the same event must leave it alone.
    EXPECT_EQ(LabelsOf(*Frame().statusBar()).front(), "Open an image");
    content = Describe;
    ASSERT_TRUE(Open("scan"));
    QApplication::sendEvent(&Frame(), &prompt);
    EXPECT_EQ(LabelsOf(*Frame().statusBar()).front(), "<b>Müller");
}

TEST_F(FakedViewer, AnImageWithoutAPictureIsReportedOnceUntilItChanges) {
    // The file still opens, and only turning it into a picture fails. The repaint must neither try
    // again nor report again, while switching the annotations changes the image and so leads to a
    // second attempt.
    convertible = false;
    ASSERT_TRUE(Open("scan"));
    View().repaint();
    Settle();
    EXPECT_THAT(messages_, ElementsAre("Read file error"));
    EXPECT_EQ(converted, 1);
    Click(Toolbar(), "Annotations");
    EXPECT_EQ(converted, 2);
}

TEST_F(FakedViewer, ThePanelOffersTheFiltersOfTheImage) {
    const auto filters = [&](ImageType type, int unit = 0) {
        OpenAs(type, unit);
        const Texts all = ButtonsOf(Panel());
        // The first four buttons are common to the image types that have a panel, so the filters
        // start at the fifth. Exactly four buttons give an empty list, as for ExtraOral, and fewer
        // mean that the panel is hidden.
        return all.size() < 4 ? Texts{"no panel"} : Texts{all.begin() + 4, all.end()};
    };
    const auto contrasts = ElementsAre("Linear contrast*", "Best contrast", "High contrast");
    EXPECT_THAT(filters(ImageType::Sensor), contrasts);
    EXPECT_THAT(filters(ImageType::Panoramic), contrasts);
    // The same image type offers different filters depending on the unit that took it.
    EXPECT_THAT(filters(ImageType::Cephalometric, 2),
                ElementsAre("Linear contrast*", "Best contrast"));
    EXPECT_THAT(filters(ImageType::Cephalometric, 3),
                ElementsAre("Linear contrast*", "Bone", "Edges", "Strong edges"));
    EXPECT_THAT(filters(ImageType::ExtraOral), ElementsAre());
    EXPECT_THAT(filters(ImageType::CR), ElementsAre("no panel"));
}

TEST_F(FakedViewer, ThePanelShowsWhatIsInForce) {
    // Changes the contrast during conversion, after the file has been read, so a panel filled in
    // too early would show 0 instead of 21.
    onConvert = [](SMOXImage& r) { r.lut.contrast = 21; };
    OpenAs(ImageType::Panoramic);
    EXPECT_THAT(LabelsOf(Panel()), ElementsAre("B  0\nC 21\nG  0\n"));
    // Cleared so that the conversions caused by the filter buttons below do not set the contrast
    // to 21 again.
    onConvert = [](SMOXImage&) {};

    Panel().findChild<QSlider*>()->setValue(-100);
    Click(Panel(), "Heat colours");
    EXPECT_EQ(record->lut.brightness, -100);
    EXPECT_EQ(record->colorMap, 2);
    // Brightness and colour map are applied without converting the image again, so the count stays
    // at the one conversion from opening.
    EXPECT_EQ(converted, 1);
    Click(Panel(), "Heat colours");
    EXPECT_EQ(record->colorMap, 0);

    // Each of these clicks replaces the very button that was clicked.
    const int height = Panel().height();
    Click(Panel(), "High contrast");
    // Choosing another contrast also discards the brightness of -100 set above. High contrast has
    // no gamma line, which makes the panel one line of 16 pixels lower.
    EXPECT_THAT(LabelsOf(Panel()), ElementsAre("B  0\nC  0\n"));
    EXPECT_EQ(Panel().height(), height - 16);
    Click(Panel(), "Linear contrast");
    EXPECT_THAT(LabelsOf(Panel()), ElementsAre("B  0\nC  0\nG 48\n"));

    // A colour map stored in the file is not taken over: the image opens with 0.
    content = [](SMOXImage& r) { r.colorMap = 3; };
    ASSERT_TRUE(Open("blue"));
    EXPECT_EQ(record->colorMap, 0);
}

TEST_F(FakedViewer, FullScreenSurvivesChangesAndRestoresTheSameBars) {
    content = [](SMOXImage& r) { r.image = MakeGreyPixels(900, 600, 8, std::plus{}); };
    ASSERT_TRUE(Open("scan"));
    // Hides the status bar first, so that leaving full screen has to restore the earlier state of
    // each bar and cannot simply show them all.
    Frame().OnCommand(Command::StatusBar);
    Settle();
    const QSize normal = Frame().size();
    EXPECT_EQ(View().size(), QSize(600, 400));  // Three quarters of the offscreen display.

    DoubleClick();
    const QSize full = Frame().size();
    // A change to the image updates the frame, which must not shrink the window or bring back the
    // panel while full screen lasts.
    Frame().OnCommand(Command::Annotations);
    Settle();
    EXPECT_EQ(Frame().size(), full);
    EXPECT_EQ(Frame().GetView().size(), full);
    EXPECT_EQ(Frame().GetView().GetImageRect().Extent(), (Size{900, 600}));
    EXPECT_FALSE(Panel().isVisible());

    DoubleClick();
    EXPECT_EQ(Frame().size(), normal);
    EXPECT_TRUE(Toolbar().isVisible() && Frame().menuBar()->isVisible() && Panel().isVisible());
    EXPECT_FALSE(Frame().statusBar()->isVisible());

    DoubleClick();
    // The failure happens in full screen. The next double click must still lead out of it, but the
    // panel stays hidden because there is no image for it.
    EXPECT_FALSE(Open("bad"));
    DoubleClick();
    EXPECT_FALSE(Frame().isFullScreen());
    EXPECT_FALSE(Panel().isVisible());
}

TEST_F(FakedViewer, AWideImagePrintsOnOneLandscapePage) {
    content = Describe;
    ASSERT_TRUE(Open("scan"));
    QPrinter printer{QPrinter::HighResolution};
    printer.setOutputFileName(FromPath(TestFolder() / "page.pdf"));
    // A4 is 595 by 842 points upright, so the 842 x 595 found below shows that preparing the
    // printer turned the page.
    printer.setPageSize(QPageSize::A4);
    Frame().GetView().OnPreparePrinting(printer);
    ASSERT_TRUE(Frame().GetView().OnPrint(printer));

    EXPECT_THAT(RunTool("pdfinfo page.pdf"), testing::ContainsRegex("Pages: +1\n.*842 x 595"));
    const std::string text = RunTool("pdftotext page.pdf -");
    // The name must be printed with its angle brackets, as plain text and not as markup.
    for (const char* line : {"<b>Müller", "Image Date : 12/31/2009", "Tooth Numbers : 35 36",
                             "70KV 8mA 1300ms", "Odentra Viewer V6.13.0.0"}) {
        EXPECT_THAT(text, HasSubstr(line));
    }
}

TEST(FileTypes, AreRewrittenAlsoByAStartOnAFileThatDoesNotOpen) {
    EnsureApplication();
    const Path data = std::getenv("XDG_DATA_HOME");
    constexpr std::array kFiles{"mime/packages/odentra-viewer.xml",
                                "applications/odentra-viewer.desktop",
                                "icons/hicolor/scalable/apps/odentra-viewer.svg"};
    for (const char* file : kFiles) {
        ASSERT_TRUE(CreateFolders((data / file).parent_path()));
        // Old content in each file makes it visible whether the start really wrote it again or
        // merely found it present.
        ASSERT_TRUE(WriteWholeFile(data / file, AsBytes("stale")));
    }
    CAppliQZViewerApp app;
    Texts messages;
    const ScopedMessageHook hook{[&](const Message& message) { messages.push_back(message.text); }};
    // The start itself must fail, since no such image was written, yet the files have to be
    // renewed all the same.
    EXPECT_FALSE(app.InitInstance(TestFolder() / "maria.pano"));
    EXPECT_THAT(messages, ElementsAre("Read file error"));

    // As a first start would have written them.
    ASSERT_TRUE(WriteFileTypes(TestFolder(), ToPath(QApplication::applicationFilePath())));
    for (const char* file : kFiles) {
        EXPECT_EQ(ReadWholeFile(data / file), ReadWholeFile(TestFolder() / file)) << file;
    }
}

TEST(FileTypes, EachNativeExtensionIsATypeDescribedByItsName) {
    ASSERT_TRUE(WriteFileTypes(TestFolder(), "/usr/bin/odentra-viewer"));
    RunTool("XDG_DATA_HOME=$PWD update-mime-database mime");
    const std::string globs = ReadTestFile(TestFolder() / "mime/globs2");
    for (const std::string name :
         {"BelvixImage.qz", "BelvixImage.dx", "BelvixImage.io", "BelvixImage.sc", "BelvixImage.vl",
          "BelvixImage.nsq", "BelvixImage.pano", "BelvixImage.ceph", "BelvixImage.kmv",
          "BelvixImage.cr", "BelvixImage.crio", "BelvixImage.crpano", "BelvixImage.crceph"}) {
        // Keeps the dot: BelvixImage.qz gives .qz and the type application/x-belviximage.qz.
        const std::string extension = name.substr(name.find('.'));
        const std::string type = "application/x-belviximage" + extension;
        // A line of globs2 reads weight, type and pattern, parted by colons. The closing line
        // break keeps .cr from being found within .crio.
        EXPECT_THAT(globs, HasSubstr(":" + type + ":*" + extension + "\n"));
        EXPECT_THAT(ReadTestFile(TestFolder() / "mime" / (type + ".xml")),
                    HasSubstr("<comment>" + name + "</comment>"));
    }
}

TEST(FileTypes, TheDesktopAcceptsThemWhateverTheProgramsPath) {
    ASSERT_TRUE(WriteFileTypes(TestFolder(), "/opt/my \"$viewer\" 100%/run"));
    EXPECT_EQ(RunTool("desktop-file-validate applications/odentra-viewer.desktop"), "");
    RunTool("XDG_DATA_HOME=$PWD update-mime-database mime");

    const std::string entry = ReadTestFile(TestFolder() / "applications/odentra-viewer.desktop");
    // The entry is escaped twice, once for the quoted argument and once for the string value, so a
    // quote or dollar sign gets two backslashes. A percent sign is doubled, because a single one
    // starts a field code such as %f.
    EXPECT_THAT(entry, HasSubstr(R"(Exec="/opt/my \\"\\$viewer\\" 100%%/run" --open %f)"));
    const std::string types = ReadTestFile(TestFolder() / "mime/types");
    // The last line break is cut off first, as splitting would otherwise add an empty name to the
    // thirteen.
    const auto names = Split(TrimRight(types, "\n"), '\n');
    EXPECT_EQ(names.size(), 13U);
    for (const std::string_view name : names)
        EXPECT_THAT(entry, HasSubstr(std::string{name} + ";"));
}

}  // namespace
}  // namespace odentra::test
