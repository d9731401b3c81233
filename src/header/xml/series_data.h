#pragma once

// A full-mouth series lays images out in frames on a reference screen. A template is the layout
// alone.

#include <memory>
#include <string>
#include <vector>

#include "header/xml/group_data.h"

namespace odentra {

struct TemplateOptions {
    bool fitImageToFrame = false;
    /// Until the flag above has been read from a file or copied.
    bool fitUnset = true;
    bool freeFormat = false;
    bool userDefined = true;
    bool extraOral = false;
    bool superimposition = false;
    /// The template that a series was made from. Only a series stores it.
    std::string templateIdentifier;
};

/// A ".fmt" file.
class CFmsTemplateData : public CCoreGroupData, public TemplateOptions {
public:
    CFmsTemplateData() = default;
    /// Throws `kGroupLoadFailure` when the file does not load.
    explicit CFmsTemplateData(const Path& path);
    CFmsTemplateData(const CFmsTemplateData& other);
    CFmsTemplateData& operator=(const CFmsTemplateData& other);

    void ReadXml(const CXmlNode& node) override;
    void WriteXml(CXmlNode& node) override;
    void Clear(bool withBase) override;
    void Reset(bool withBase) override;
    GroupClassID GetClassID() const override { return GroupClassID::Template; }

    /// Brings a layout from before version 4, or without a pixel size, to the present units.
    virtual void ConvertLegacyUnits();

    Point GetCenterLocation() const { return centre_; }
    /// Limited to the screen size, as is the centre of a copy.
    void SetCenterLocation(Point centre);

protected:
    FileFormat Format() const override;

private:
    void CopyLayout(const CFmsTemplateData& other);
    XmlFields Fields();

    Point centre_;
};

/// A ".fms" file. It also loads a template, to start a series from.
class CFmsData : public CFmsTemplateData {
public:
    std::string seriesUID;

    CFmsData() = default;
    /// Throws `kGroupLoadFailure` when the file does not load.
    explicit CFmsData(const Path& path);

    void ReadXml(const CXmlNode& node) override;
    void WriteXml(CXmlNode& node) override;
    void Reset(bool withBase) override;
    GroupClassID GetClassID() const override { return GroupClassID::Series; }

protected:
    FileFormat Format() const override;

private:
    XmlFields Fields();
};

/// Every ".fms", or ".fmt", file in the folder that loads.
std::vector<std::unique_ptr<CFmsData>> LoadFmsFolder(const Path& folder);
std::vector<std::unique_ptr<CFmsTemplateData>> LoadTemplateFolder(const Path& folder);

}  // namespace odentra
