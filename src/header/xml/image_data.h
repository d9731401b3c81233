#pragma once

// The images that a group lists, each with the settings under which the group shows it.

#include <array>
#include <cstdint>
#include <string>

#include "header/metadata/date_time.h"
#include "header/metadata/grey_lut.h"
#include "header/metadata/orientation.h"
#include "header/metadata/presentation.h"
#include "header/xml/item_data.h"

namespace odentra {

struct GroupImageSettings {
    bool displayGraphicObjects = false;
    std::string sopInstanceUID;
    CInfosFilter filter;
    CInfosLUTGray lut;
    CInfosOrient orientation;
    CInfosDisplay display;
    int32_t transformation = 0;
};

class CCoreImageData : public CCoreItemData, public GroupImageSettings {
public:
    void ReadXml(const CXmlNode& node) override;
    void WriteXml(CXmlNode& node) override;
    void Reset(bool withBase) override;
    GroupClassID GetClassID() const override { return GroupClassID::Image; }

    void SetFilter(const CInfosFilter& record) { filter = record; }
    void SetGrayLUT(const CInfosLUTGray& record) { lut = record; }
    void SetOrientation(const CInfosOrient& record) { orientation = record; }
    void SetDisplay(const CInfosDisplay& record) { display = record; }

private:
    XmlFields Fields(FilterChoice& choice, bool& filtered);
};

/// A frame's place in a series: its teeth, and the frames that it is attached to.
struct SeriesFrame {
    static constexpr int kTeeth = 6;

    CInfosDateTime acquisitionDate;
    int32_t frameType = 1;  ///< 0 for a frame without an image.
    int32_t frameImageType = 1;
    std::array<int32_t, kTeeth> toothNumbers{};  ///< Two-digit numbers; 0 for none.
    int32_t frameNumber = 0;
    int32_t topAttachment = 0;
    int32_t topFrame = 0;
    int32_t bottomAttachment = 0;
    int32_t bottomFrame = 0;
    int32_t leftAttachment = 0;
    int32_t leftFrame = 0;
    int32_t rightAttachment = 0;
    int32_t rightFrame = 0;
};

/// One frame of a full-mouth series.
class CFmsImageData : public CCoreImageData, public SeriesFrame {
public:
    void ReadXml(const CXmlNode& node) override;
    void WriteXml(CXmlNode& node) override;
    void Reset(bool withBase) override;
    GroupClassID GetClassID() const override { return GroupClassID::SeriesImage; }
    bool HasImage() const override { return frameType != 0; }

    /// An index outside 0 to 5 reads as 0 and cannot be set.
    int32_t GetToothNumber(int index) const;
    void SetToothNumber(int32_t number, int index);
    CInfosDateTime GetAcquisitionDate() const { return acquisitionDate; }

private:
    XmlFields Fields();
};

enum class ShowState : int32_t { Normal = 1, Minimised = 2, Maximised = 3 };

/// One image of a viewing context.
class CCqzImageData : public CCoreImageData {
public:
    ShowState showState = ShowState::Normal;

    void ReadXml(const CXmlNode& node) override;
    void WriteXml(CXmlNode& node) override;
    void Reset(bool withBase) override;
    GroupClassID GetClassID() const override { return GroupClassID::ContextImage; }
};

}  // namespace odentra
