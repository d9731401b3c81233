/*
 * Ties a viewing context's panel positions and UID to their XML elements. One field table serves
 * reading and writing, each time after the base class has handled the part that all groups share.
 */
#include "header/xml/context_data.h"

namespace odentra {

CCqzData::CCqzData(const Path& path) {
    // During construction a virtual call does not reach overrides in derived classes, so this
    // reads XML only.
    if (!Load(path)) throw long{kGroupLoadFailure};
}

void CCqzData::ReadXml(const CXmlNode& node) {
    CCoreGroupData::ReadXml(node);
    ReadFields(node, Fields());
}

void CCqzData::WriteXml(CXmlNode& node) {
    CCoreGroupData::WriteXml(node);
    WriteFields(node, Fields());
}

void CCqzData::Clear(bool withBase) {
    if (withBase) CCoreGroupData::Clear(true);
}

void CCqzData::Reset(bool withBase) {
    if (withBase) CCoreGroupData::Reset(true);
    // Assigns just the layout base, which also sets olderFormat back to false.
    ContextLayout::operator=({});
}

CCoreGroupData::FileFormat CCqzData::Format() const {
    return {"Belvix Context File", "CONTEXT_DATA"};
}

XmlFields CCqzData::Fields() {
    return {{"ArcadeLocation/X", &arcadeLocation.x},
            {"ArcadeLocation/Y", &arcadeLocation.y},
            {"CPanelLocation/X", &controlPanelLocation.x},
            {"CPanelLocation/Y", &controlPanelLocation.y},
            {"ContextUID", &contextUID}};
}

std::vector<std::unique_ptr<CCqzData>> LoadContextFolder(const Path& folder) {
    return LoadGroupFolder<CCqzData>(folder, ".cqz");
}

}  // namespace odentra
