#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "dicomfiles/modules/entities.h"
#include "platform/file.h"

namespace odentra {

/// A DICOM image object: the attributes that the program understands, grouped into entities and
/// modules. It stands between a data set and a header, in either direction, and needs neither once
/// it is built. With the status `Ok` every entity is there; otherwise those after the first failure
/// may be null.
class CDicomIOD {
public:
    /// Reads a parsed data set as an image of `type`. With `mark`, the elements that the modules
    /// consumed are removed from the data set.
    CDicomIOD(ImageType type, CInfosDicomList& dataSet, bool mark, Path path);

    /// Makes the elements of a file in `encoding`, with private elements in `privateBlock`. The
    /// header receives the sum of the pixels, and the pixels of a modified raw radiograph its mark.
    /// A header that is not of its image type's class gives `BadValue`, as does `kNoPrivateBlock`.
    CDicomIOD(CHeader& header, std::span<uint8_t> pixels, Icon icon, uint16_t privateBlock,
              Encoding encoding);

    bool IsOk() const { return status == ModuleStatus::Ok; }

    /// Inserts copies of all elements. An object that failed inserts nothing.
    void AppendTo(CInfosDicomList& dataSet) const;

    ModuleStatus status = ModuleStatus::Ok;
    Path sourcePath;
    ImageType imageType;
    /// The pixels are ready for presentation, or the file is not ours. Private elements count only
    /// when this is false.
    bool presentationOrForeign = false;
    /// Where the maker's private elements are, or `kNoPrivateBlock` when the file has none. Such a
    /// block means that the family's software wrote the image, whoever wrote the file last.
    uint16_t privateBlock = kNoPrivateBlock;

    std::unique_ptr<CFileMetaInformation> fileMeta;
    std::unique_ptr<CSOPCommonModule> sopCommon;
    std::unique_ptr<CStudyIE> study;
    std::unique_ptr<CEquipmentIE> equipment;
    std::unique_ptr<CSeriesIE> series;
    std::unique_ptr<CPatientIE> patient;
    std::unique_ptr<CImageIE> image;
};

}  // namespace odentra
