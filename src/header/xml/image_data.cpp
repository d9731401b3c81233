/*
 * Reads, writes and resets the images of a group, with the display settings, series position or
 * window state that each kind adds. In ReadXml and WriteXml each class calls its base first and
 * then handles its own elements. Tables of element paths and member pointers serve both
 * directions, and an element that a file lacks leaves its member as it was. Reading begins in
 * CCoreItemData::ReadXml, which resets the object's own class before any field is filled. The
 * filter, the grey table and the acquisition date pass through local variables, since they are set
 * by calls.
 */
#include "header/xml/image_data.h"

#include <vector>

namespace odentra {
namespace {

constexpr std::string_view kLutElement = "GrayLUTInfos";
constexpr std::string_view kFirstTooth = "TeethNumber/ToothNumber";
constexpr std::string_view kAcquisitionDate = "ImageInfos/AcquisitionDate";
constexpr size_t kDateDigits = 8;
constexpr size_t kTimeDigits = 6;

// The table points into the caller's variables, so both must outlive the ReadFields or WriteFields
// call.
XmlFields CurveFields(bool& parametric, CInfosLUTGray::Parameters& curve) {
    return {
        {"GrayLUTInfos/UseSettings", &parametric},  {"GrayLUTInfos/Brightness", &curve.brightness},
        {"GrayLUTInfos/Contrast", &curve.contrast}, {"GrayLUTInfos/Gamma", &curve.gamma},
        {"GrayLUTInfos/Inversed", &curve.inverted}, {"GrayLUTInfos/Entries", &curve.tableSize}};
}

void ReadLut(const CXmlNode& node, CInfosLUTGray& lut) {
    bool parametric = false;
    CInfosLUTGray::Parameters curve = lut.GetParameters();
    curve.tableSize = 0;  // Keeps the LUT's own.
    ReadFields(node, CurveFields(parametric, curve));
    if (parametric) {
        // Too large a size, such as 65536, turns into 0 and so keeps the LUT's own size, while the
        // other parameters still apply.
        if (curve.tableSize > UINT16_MAX) curve.tableSize = 0;
        lut.SetParameters(curve);
        return;
    }

    const Bytes data = ReadBinaryField(node, "GrayLUTInfos/Data");
    std::vector<uint16_t> table(data.size() / sizeof(uint16_t));
    // Entries must match the data: 256 needs 512 bytes, and with 500 bytes, which make 250
    // entries, the LUT stays untouched.
    if (std::ssize(table) != curve.tableSize) return;
    ByteReader in{data};
    for (uint16_t& entry : table) entry = in.Read<uint16_t>();
    lut.SetTable(table);
}

void WriteLut(CXmlNode& node, const CInfosLUTGray& lut) {
    // A curve is stored by its parameters alone; the entries themselves are written only for a LUT
    // that is not parametric.
    bool parametric = lut.IsParametric();
    if (parametric) {
        CInfosLUTGray::Parameters curve = lut.GetParameters();
        WriteFields(node, CurveFields(parametric, curve));
        return;
    }

    int32_t entries = lut.GetTableSize();
    std::vector<uint16_t> table(entries);
    lut.GetTable(table);
    ByteWriter data;
    for (const uint16_t entry : table) data.Write(entry);
    WriteBlock(node, kLutElement, {{"UseSettings", &parametric}, {"Entries", &entries}},
               data.Written());
}

}  // namespace

void CCoreImageData::ReadXml(const CXmlNode& node) {
    CCoreItemData::ReadXml(node);
    // Starts from the present filter, so that a file with only one of the two elements keeps the
    // other value.
    FilterChoice choice = filter.GetFilter();
    bool filtered = filter.filtered;
    ReadFields(node, Fields(choice, filtered));
    filter.SetFilter(choice.kind, choice.parameter);
    // Comes after SetFilter so that the flag from the file, or the earlier one, has the last word.
    filter.filtered = filtered;
    // The element's presence counts, not its value: a stored false also marks the mirroring as
    // changed.
    if (node.SelectNode("OrientationInfos/Mirrored")) orientation.mirroredChanged = true;
    ReadLut(node, lut);
}

void CCoreImageData::WriteXml(CXmlNode& node) {
    CCoreItemData::WriteXml(node);
    FilterChoice choice = filter.GetFilter();
    WriteFields(node, Fields(choice, filter.filtered));
    WriteLut(node, lut);
}

void CCoreImageData::Reset(bool withBase) {
    if (withBase) CCoreItemData::Reset(true);
    // Assigns a default-built settings struct, so a member added there is reset without a change
    // here.
    GroupImageSettings::operator=({});
}

XmlFields CCoreImageData::Fields(FilterChoice& choice, bool& filtered) {
    return {{"SOPInstanceUID", &sopInstanceUID},
            {"FilterInfos/Filter", &choice.kind},
            {"FilterInfos/Parameter", &choice.parameter},
            {"FilterInfos/Filtered", &filtered},
            {"FilterInfos/Transformation", &transformation},
            {"OrientationInfos/Mirrored", &orientation.mirrored},
            {"OrientationInfos/Rotation", &orientation.orientationAngle},
            {"DisplayInfos/ColorLUT", &display.colorLUT},
            {"OverlayInfos/DisplayGraphicObject", &displayGraphicObjects}};
}

void CFmsImageData::ReadXml(const CXmlNode& node) {
    CCoreImageData::ReadXml(node);
    if (std::string text; ReadField(node, {kAcquisitionDate, &text})) {
        // The time is taken from the end: 8 digits, a separator and 6 digits make 15 characters
        // and split as well as a plain 14. Anything shorter than 14 passes an empty time.
        const bool hasTime = text.size() >= kDateDigits + kTimeDigits;
        acquisitionDate.Parse(text.substr(0, kDateDigits),
                              hasTime ? text.substr(text.size() - kTimeDigits) : "");
    }
    ReadFields(node, Fields());
    // Older files have one tooth, directly below the item.
    if (!node.SelectNode(kFirstTooth)) {
        toothNumbers = {};
        ReadField(node, {"ToothNumber", toothNumbers.data()});
    }
}

void CFmsImageData::WriteXml(CXmlNode& node) {
    CCoreImageData::WriteXml(node);
    // A named string, since the field table holds its address.
    std::string date = acquisitionDate.FormatDate() + acquisitionDate.FormatTime();
    WriteFields(node, {{kAcquisitionDate, &date}});
    WriteFields(node, Fields());
}

void CFmsImageData::Reset(bool withBase) {
    if (withBase) CCoreImageData::Reset(true);
    SeriesFrame::operator=({});
}

int32_t CFmsImageData::GetToothNumber(int index) const {
    return index >= 0 && index < kTeeth ? toothNumbers[index] : 0;
}

void CFmsImageData::SetToothNumber(int32_t number, int index) {
    if (index >= 0 && index < kTeeth) toothNumbers[index] = number;
}

// The first slot's element has no digit, so "ToothNumber1" belongs to slot 1, the second tooth.
XmlFields CFmsImageData::Fields() {
    return {{"FrameType", &frameType},
            {"FrameImageType", &frameImageType},
            {kFirstTooth, &toothNumbers[0]},
            {"TeethNumber/ToothNumber1", &toothNumbers[1]},
            {"TeethNumber/ToothNumber2", &toothNumbers[2]},
            {"TeethNumber/ToothNumber3", &toothNumbers[3]},
            {"TeethNumber/ToothNumber4", &toothNumbers[4]},
            {"TeethNumber/ToothNumber5", &toothNumbers[5]},
            {"FrameNumber", &frameNumber},
            {"TopAttachment", &topAttachment},
            {"TopFrame", &topFrame},
            {"BottomAttachment", &bottomAttachment},
            {"BottomFrame", &bottomFrame},
            {"LeftAttachment", &leftAttachment},
            {"LeftFrame", &leftFrame},
            {"RightAttachment", &rightAttachment},
            {"RightFrame", &rightFrame}};
}

void CCqzImageData::ReadXml(const CXmlNode& node) {
    CCoreImageData::ReadXml(node);
    // A number outside 1 to 3, say 7, is kept and written back as it came, so code that switches
    // on showState must expect it.
    if (int32_t state = 0; ReadField(node, {"ShowState", &state})) showState = ShowState{state};
}

void CCqzImageData::WriteXml(CXmlNode& node) {
    CCoreImageData::WriteXml(node);
    node.WriteIntElement("ShowState", static_cast<int32_t>(showState));
}

void CCqzImageData::Reset(bool withBase) {
    if (withBase) CCoreImageData::Reset(true);
    showState = ShowState::Normal;
}

}  // namespace odentra
