/*
 * Reads, converts, copies and saves full-mouth templates and the series built on them.
 * CFmsTemplateData reads the group part, then its options, and scales an old layout last, because
 * the scaling needs the version, name and items. CFmsData reads two identifiers after its base; it
 * accepts both root names but writes its own. A copy limits the centre to the screen, so the group
 * part must be copied first.
 */
#include "header/xml/series_data.h"

#include <algorithm>

namespace odentra {
namespace {

constexpr std::string_view kTemplateRoot = "TEMPLATE_DATA";
constexpr std::string_view kFitElement = "FitImageToFrame";

// Rounded to single precision first: stored layouts were converted with this value.
constexpr double kOldUnit = 0.039F;

// One old template has its centre replaced.
constexpr int32_t kFirstTemplateVersion = 2;
constexpr std::string_view kFirstTemplateName = "FMS1";
constexpr int kFirstTemplateCentreY = 1690;

// Cuts toward zero: 1000 becomes 39, while 25 gives 0.975 and so 0.
int FromOldUnits(int value) { return static_cast<int>(value * kOldUnit); }

}  // namespace

CFmsTemplateData::CFmsTemplateData(const Path& path) {
    if (!Load(path)) throw long{kGroupLoadFailure};
}

CFmsTemplateData::CFmsTemplateData(const CFmsTemplateData& other)
    : CCoreGroupData{other}, TemplateOptions{} {
    CopyLayout(other);
}

CFmsTemplateData& CFmsTemplateData::operator=(const CFmsTemplateData& other) {
    if (this != &other) {
        CCoreGroupData::operator=(other);
        CopyLayout(other);
    }
    return *this;
}

void CFmsTemplateData::ReadXml(const CXmlNode& node) {
    CCoreGroupData::ReadXml(node);
    ReadFields(node, Fields());
    // Lets callers tell a stored false from a missing element.
    if (node.SelectNode(kFitElement)) fitUnset = false;
    ConvertLegacyUnits();
}

void CFmsTemplateData::WriteXml(CXmlNode& node) {
    CCoreGroupData::WriteXml(node);
    WriteFields(node, Fields());
}

void CFmsTemplateData::Clear(bool withBase) {
    if (withBase) CCoreGroupData::Clear(true);
}

void CFmsTemplateData::Reset(bool withBase) {
    if (withBase) CCoreGroupData::Reset(true);
    // Keeps the identifier, which belongs to the series: CFmsData::Reset clears it on its own.
    TemplateOptions::operator=({.templateIdentifier = templateIdentifier});
    centre_ = {};
}

// Scales unless the version is current and a pixel size is set: version 3 converts, and so does
// the current one with pixel size 0. The version is not raised here, so a second call would scale
// an older layout again.
void CFmsTemplateData::ConvertLegacyUnits() {
    if (GetVersion() == kFirstTemplateVersion && GetName() == kFirstTemplateName) {
        // Still in old units, so it must be set before the scaling below, which turns 1690 into
        // 65.
        centre_.y = kFirstTemplateCentreY;
    }
    if (GetVersion() >= kCurrentVersion && GetPixelSize() != 0) return;

    for (int i = 0; i < GetItemCount(); ++i) {
        Rect& area = GetItemAt(i)->frame;
        area = {FromOldUnits(area.left), FromOldUnits(area.top), FromOldUnits(area.right),
                FromOldUnits(area.bottom)};
    }
    SetScreenSize({FromOldUnits(GetScreenSize().width), FromOldUnits(GetScreenSize().height)});
    centre_ = {FromOldUnits(centre_.x), FromOldUnits(centre_.y)};
    SetPixelSize(1);
}

// Limits only the upper side: on a 1000 by 800 screen (1200, 400) becomes (1000, 400), and
// negative values pass. The screen size must be set first.
void CFmsTemplateData::SetCenterLocation(Point centre) {
    const Size screen = GetScreenSize();
    centre_ = {std::min(centre.x, screen.width), std::min(centre.y, screen.height)};
}

CCoreGroupData::FileFormat CFmsTemplateData::Format() const {
    return {"Belvix FMS Template File", kTemplateRoot};
}

void CFmsTemplateData::CopyLayout(const CFmsTemplateData& other) {
    TemplateOptions::operator=(other);
    fitUnset = false;
    SetCenterLocation(other.centre_);
}

XmlFields CFmsTemplateData::Fields() {
    return {{"CenterLocation/X", &centre_.x},        {"CenterLocation/Y", &centre_.y},
            {kFitElement, &fitImageToFrame},         {"FreeFormat", &freeFormat},
            {"UserDefined", &userDefined},           {"ExtraOralFMS", &extraOral},
            {"SuperimpositionFMS", &superimposition}};
}

CFmsData::CFmsData(const Path& path) {
    // Load runs here and not in the base constructor, where virtual calls would stop at the
    // template class: FMS_DATA would be refused and the series members never read.
    if (!Load(path)) throw long{kGroupLoadFailure};
}

void CFmsData::ReadXml(const CXmlNode& node) {
    CFmsTemplateData::ReadXml(node);
    ReadFields(node, Fields());
}

void CFmsData::WriteXml(CXmlNode& node) {
    CFmsTemplateData::WriteXml(node);
    WriteFields(node, Fields());
}

void CFmsData::Reset(bool withBase) {
    if (withBase) CFmsTemplateData::Reset(true);
    // Runs before each reading too, so a template loaded here leaves no identifiers of an earlier
    // series.
    templateIdentifier.clear();
    seriesUID.clear();
}

CCoreGroupData::FileFormat CFmsData::Format() const {
    return {"Belvix FMS File", "FMS_DATA", kTemplateRoot};
}

XmlFields CFmsData::Fields() {
    return {{"TemplateIdentifier", &templateIdentifier}, {"FMSUID", &seriesUID}};
}

std::vector<std::unique_ptr<CFmsData>> LoadFmsFolder(const Path& folder) {
    return LoadGroupFolder<CFmsData>(folder, ".fms");
}

std::vector<std::unique_ptr<CFmsTemplateData>> LoadTemplateFolder(const Path& folder) {
    return LoadGroupFolder<CFmsTemplateData>(folder, ".fmt");
}

}  // namespace odentra
