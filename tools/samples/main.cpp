// odentra-samples FOLDER: writes one native file of each modality, a legacy image and a full-mouth
// series, all of one invented patient.

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "annotations.h"
#include "dicomfiles/native_files.h"
#include "header/headers.h"
#include "older_formats.h"
#include "platform/version.h"
#include "scenes.h"

namespace odentra::samples {
namespace {

// One painted subject with all that the headers say about it. Several samples share a scene, so
// nothing here depends on the file type. A scene without teeth counts as extra-oral in Write, and
// a scene without an exposure, like the photograph, keeps the default one.
struct Scene {
    Picture picture;
    SDrawingList annotations;
    std::vector<const char*> teeth;
    RegionKind region;
    CInfosExp exposure;
    const char* comment;
};

// One file to write. The scene is held by reference, so it must outlive the sample; WriteAll
// declares its scenes before the table for that reason.
struct Sample {
    const char* fileName;
    ImageType type;
    const Scene& scene;
    const char* modelName;  // for sensors and plate scanners it chooses the processing,
    int unitCode = 0;       // as this does for panoramic and cephalometric units
};

constexpr CInfosDateTime kVisit{2024, 3, 14, 9, 26, 53};
// An upper limit for the longer side, not an exact size, because Reduced shrinks by whole steps.
constexpr int kIconSide = 160;
constexpr int kSeriesFrameSide = 320;
constexpr int kLegacySensorSide = 800;
constexpr uint16_t kStandardPanoramicProgram = 180;
constexpr uint16_t kLateralSkullProgram = 194;
constexpr SensorPair kSensorWindow{200, 3900};

// The annotations are made from the painted picture, so `annotate` must run before the picture is
// moved into the result. `facts` brings the remaining fields and leaves these two empty.
Scene MakeScene(Picture picture, SDrawingList (*annotate)(const Picture&), Scene facts) {
    facts.annotations = annotate(picture);
    facts.picture = std::move(picture);
    return facts;
}

// The scene as a device with another response records it. `response` maps 0..1 onto 0..1.
Scene Recorded(Scene scene, double (*response)(double)) {
    // The highest level at this depth: 4095 for 12 bits, 255 for 8.
    const double top = (1 << scene.picture.bits) - 1;
    for (uint16_t& value : scene.picture.values) {
        // The cast drops the fraction. With AbsorbedShare, 12-bit level 0 becomes 409 and 4095
        // becomes 3870, so black and white both move inwards. A response above 1 would leave the
        // range of the bit depth. The scene came in by value, so the caller's copy keeps its
        // levels, and the annotations still fit because no pixel moves.
        value = static_cast<uint16_t>(top * response(value / top));
    }
    return scene;
}

// Cephalometric units and intra-oral receptors store the share of the beam that was absorbed. Their
// tone curves darken the middle levels again.
double AbsorbedShare(double brightness) { return 1 - 0.9 * std::exp(-2.8 * brightness); }

// A plain plate is shown through a logarithm that spans signals from 2 % to 93 %.
double PlateSignal(double brightness) { return 0.93 * std::exp(4 * (brightness - 1)); }

// The picture at 8 bits and a fraction of its size, each pixel the mean of those it stands for.
Picture Reduced(const Picture& picture, int longestSide) {
    // Rounded up, so that the longer side never exceeds the limit. A 2600 x 1300 picture with a
    // limit of 160 gives (2600 + 159) / 160 = 17 and an icon of 152 x 76. A picture already small
    // enough gets step 1 and keeps its size. The picture needs at least one pixel, or step would
    // be 0.
    const int step = (std::max(picture.width, picture.height) + longestSide - 1) / longestSide;
    // The pixel size grows with the step, so lengths in millimetres stay the same in the smaller
    // picture.
    Picture icon{picture.width / step, picture.height / step, picture.samples, 8,
                 picture.pixelSize * step};
    std::vector<int> sums(static_cast<size_t>(icon.width) * icon.height * icon.samples);
    // The loops end at the last whole block. Columns and rows left over, such as the last 16 of
    // 2600 at step 17, are dropped; they would otherwise index past the end of `sums`.
    for (int y = 0; y < icon.height * step; ++y) {
        for (int x = 0; x < icon.width * step; ++x) {
            for (int c = 0; c < icon.samples; ++c) {
                sums[(y / step * icon.width + x / step) * icon.samples + c] +=
                    picture.values[(y * picture.width + x) * icon.samples + c];
            }
        }
    }
    for (const int sum : sums) {
        // Division binds tighter than the shift, so the mean is taken at full depth and then cut
        // to 8 bits: a 12-bit mean of 3000 becomes 187. The source must have at least 8 bits, or
        // the shift count would be negative.
        icon.values.push_back(static_cast<uint16_t>(sum / (step * step) >> (picture.bits - 8)));
    }
    return icon;
}

// Values are held in 16 bits whatever the depth. At 8 bits each is narrowed to one byte, so it
// must not exceed 255; at greater depths the memory is taken as it stands, two bytes a value in
// the machine's own byte order.
Bytes RawPixels(const Picture& picture) {
    if (picture.bits == 8) return {picture.values.begin(), picture.values.end()};
    const auto* bytes = reinterpret_cast<const uint8_t*>(picture.values.data());
    return {bytes, bytes + picture.values.size() * sizeof(uint16_t)};
}

// The part of a header that follows from the pixels alone. Write uses it for both the full picture
// and its icon, so that each states its own size, depth and pixel size.
std::unique_ptr<CHeader> HeaderOf(const Picture& picture, ImageType type, ImageState state) {
    auto header = CreateHeader(type);
    // Reset comes before the assignments, so it cannot undo them.
    header->Reset();
    header->state = state;
    header->width = static_cast<uint16_t>(picture.width);
    header->height = static_cast<uint16_t>(picture.height);
    header->samplesPerPixel = picture.samples;
    header->bitsPerSample = picture.bits;
    header->pixelSize.Set(picture.pixelSize, picture.pixelSize);
    header->secondPixelSize = header->pixelSize;
    return header;
}

// What is the same in every sample. The fixed study identifiers and times make all the files one
// examination of one patient.
void DescribeVisit(CHeader& header) {
    header.patient.SetName({.family = "SPECIMEN", .given = "Alex"});
    header.patient.SetPatientID("SYNTHETIC-0001");
    header.patient.SetSex("O");
    header.patient.birthDate = {1985, 6, 21};
    header.patient.exam.Set({.referringPhysician = "EXAMPLE^Robin",
                             .description = "Synthetic sample, not a real patient",
                             .date = kVisit.FormatDate(),
                             .time = kVisit.FormatTime(),
                             .studyInstanceUID = std::string{kOrganisationRoot} + ".1.0.1",
                             .studyID = "1"});
    header.imageGroup.seriesDateTime = kVisit;
    header.imageInfo.acquisition = kVisit;

    CEquipment& equipment = header.equipment;
    equipment.institutionName = "Example Dental Practice";
    equipment.deviceSerialNumber = "0001";
    // Both names get the same text, and the next line does the same for the versions.
    // DescribeModality later empties one of the two versions for scanned files.
    equipment.softwareName = equipment.creatorName = "QZ";
    equipment.softwareVersion = equipment.creatorVersion = ProgramVersion();
}

// Fills the fields that only some header classes have, chosen by the class that CreateHeader
// returned. It copies the model name and pixel size out of the header and undoes a setting of
// DescribeVisit, so it must run after those are set.
void DescribeModality(CHeader& header, const Scene& scene) {
    if (auto* xray = dynamic_cast<CHeaderDX*>(&header)) {
        xray->exposure = scene.exposure;
        xray->measurePixelSize = header.pixelSize;
        xray->detector.modelName = header.equipment.modelName;
        xray->detector.type =
            IsCR(header.imageType) ? DetectorType::Storage : DetectorType::Scintillator;
    }
    // This chain is separate from the test above, so a header can get the X-ray fields and also
    // those of its own class. Within the chain the first match wins, and a header that matches
    // nothing is left as it is.
    if (auto* sensor = dynamic_cast<CHeaderNsq*>(&header)) {
        sensor->sensor.SetSensorPair(kSensorWindow.first, kSensorWindow.second);
        sensor->sensor.SetSensorMode(1);
    } else if (auto* plate = dynamic_cast<CHeaderCRIO*>(&header)) {
        plate->sensor.SetSensorPair(kSensorWindow.first, kSensorWindow.second);
        plate->sensor.SetSensorMode(1);
    } else if (auto* panoramic = dynamic_cast<CHeaderPano*>(&header)) {
        panoramic->pano.programNumber = kStandardPanoramicProgram;
    } else if (auto* skull = dynamic_cast<CHeaderCeph*>(&header)) {
        skull->ceph.unitProgramCode = kLateralSkullProgram;
        skull->ceph.leftSide = true;
        skull->ceph.primaryAngle = 90;
        header.equipment.moduleVersions = "Sample maker#1#0#Synthetic picture\\";
    } else if (auto* scan = dynamic_cast<CHeaderSC*>(&header)) {
        scan->scanSource = ScanSource::Twain;
        // DescribeVisit wrote the program's version here a moment ago; the creator's version keeps
        // it.
        header.equipment.softwareVersion.clear();  // here it would be the scanner's
    }
}

// Builds the complete header first, then the icon, and hands both with their pixels to
// nWriteImage. The result is passed on unchanged.
NativeStatus Write(const Sample& sample, const Path& folder) {
    const Scene& scene = sample.scene;
    const auto header = HeaderOf(scene.picture, sample.type, ImageState::Full);
    header->fullPath = folder / sample.fileName;
    DescribeVisit(*header);
    header->equipment.modelName = sample.modelName;
    header->equipment.processingCode = sample.unitCode;
    header->imageInfo.SetComment(scene.comment);
    header->region.kind = scene.region;
    // The photograph lists teeth, so the type has to be checked too: as VisibleLight it counts as
    // extra-oral, but the same scene as Camera counts as intra-oral.
    header->region.siteKind = scene.teeth.empty() || sample.type == ImageType::VisibleLight
                                  ? SiteKind::ExtraOral
                                  : SiteKind::IntraOral;
    for (const char* tooth : scene.teeth) header->teeth.AddNumber(CAnatToothNumber{tooth});
    header->drawings.SetDrawings(scene.annotations);
    DescribeModality(*header, scene);

    // The icon comes from the same levels as the full picture, so a sample with a recorded
    // response has that response in its icon as well.
    const Picture icon = Reduced(scene.picture, kIconSide);
    const auto iconHeader = HeaderOf(icon, sample.type, ImageState::Preview);
    Bytes pixels = RawPixels(scene.picture);
    return nWriteImage(*header, pixels, iconHeader.get(), RawPixels(icon));
}

// Paints each subject once, derives the recorded variants, then writes the files. It stops at the
// first failure and leaves the files already written in place.
bool WriteAll(const Path& folder) {
    const Scene periapical =
        MakeScene(PaintPeriapical(), AnnotatePeriapical,
                  {.teeth = {"35", "36", "37"},
                   .region = RegionKind::Mandible,
                   .exposure = {6500, 700, 125, 7.5F, 0, DoseUnit::Area},
                   .comment = "Root filling of 36, with a small lucency at the mesial apex."});
    const Scene panoramic = MakeScene(
        PaintPanoramic(), AnnotatePanoramic,
        {.region = RegionKind::Jaw,
         .exposure = {7300, 1000, 13900, 98.5F, 0, DoseUnit::Area},
         .comment = "Implant planned for 46, clear of the canal. Review the apex of 36."});
    const Scene skull = MakeScene(PaintCephalometric(), AnnotateCephalometric,
                                  {.region = RegionKind::Skull,
                                   .exposure = {8000, 1000, 500, 21.25F, 0, DoseUnit::Area},
                                   .comment = "Lateral view before orthodontic treatment."});
    // Copies, because other samples still need the scenes as painted.
    const Scene rawPeriapical = Recorded(periapical, AbsorbedShare);
    const Scene rawPanoramic = Recorded(panoramic, AbsorbedShare);
    const Scene rawSkull = Recorded(skull, AbsorbedShare);
    const Scene skullPlate = Recorded(skull, PlateSignal);
    const Scene photograph = MakeScene(PaintPhotograph(), AnnotatePhotograph,
                                       {.teeth = {"11", "21"},
                                        .region = RegionKind::Maxilla,
                                        .comment = "Front teeth in occlusion."});

    // The viewer refuses a name with the letter a before its dot.
    using enum ImageType;
    // Samples without a last number keep unit code 0.
    const Sample samples[] = {
        {"sensor.nsq", Sensor, rawPeriapical, "Quenz NSQ 4271", 1},
        {"intraoral.io", IntraOral, periapical, "Generic sensor"},
        {"extraoral.dx", ExtraOral, panoramic, "Generic detector"},
        {"panoramic.pano", Panoramic, rawPanoramic, "BelvixPAN"},
        {"panoramic-enhanced.pano", Panoramic, rawPanoramic, "Quenz 6481 Pano", 19},
        {"cephalometric.ceph", Cephalometric, rawSkull, "Quenz 6481 Ceph", 4},
        {"camera-picture.kmv", Camera, photograph, "KMV"},
        {"visible-light.vl", VisibleLight, photograph, "Generic camera"},
        {"scanned.sc", Scanned, periapical, "Generic film scanner"},
        {"plate.cr", CR, skullPlate, "ZT 2851"},
        {"plate-intraoral.crio", CRIntraOral, rawPeriapical, "ZT 2851"},
        {"plate-panoramic.crpano", CRPanoramic, rawPanoramic, "ZT 2851"},
        {"plate-cephalometric.crceph", CRCephalometric, rawSkull, "ZT 2851"},
    };
    for (const Sample& sample : samples) {
        if (const NativeStatus status = Write(sample, folder); status != NativeStatus::Ok) {
            std::fprintf(stderr, "cannot write %s: status %d\n", (folder / sample.fileName).c_str(),
                         static_cast<int>(status));
            return false;
        }
    }
    // The series is written only if the legacy image succeeds. The limits turn the 1200 x 1600
    // periapical into 600 x 800 and 240 x 320. The member name must stay equal to the first entry
    // of the table, which shows the same subject.
    return WriteLegacySensorImage(Reduced(periapical.picture, kLegacySensorSide),
                                  folder / "R1.TIF") &&
           WriteFullMouthSeries(Reduced(periapical.picture, kSeriesFrameSide), "sensor.nsq", kVisit,
                                folder / "full-mouth.fms");
}

}  // namespace
}  // namespace odentra::samples

// Exits with 0 when every file was written, 1 when one failed and 2 for wrong arguments.
int main(int argc, char** argv) {
    // A name that begins with "-", such as --help, is an option, and there is none.
    if (argc != 2 || argv[1][0] == '-') {
        std::fputs("usage: odentra-samples FOLDER\n", stderr);
        return 2;
    }
    std::error_code ignored;  // a folder that cannot be made shows in the first write
    // With an error code as argument the call reports a failure there instead of throwing, and a
    // folder that already exists is no error.
    std::filesystem::create_directories(argv[1], ignored);
    return odentra::samples::WriteAll(argv[1]) ? 0 : 1;
}
