#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "dicom/elements/element.h"
#include "dicom/encoding.h"
#include "dicom/status.h"
#include "platform/file.h"
#include "records/image_type.h"

namespace odentra {

class CAnatTeethList;
struct CPatient;
enum class ScanSource : int32_t;

/// Rows and Columns of an image.
struct DicomImageSize {
    int rows = 0;
    int columns = 0;
};

/// An open DICOM file with the encoding of its transfer syntax, and the queries that read single
/// attributes without parsing the data set. Call `ReadTransferSyntax` before any query. A query
/// finds an element only under the VR it expects, so no private one in an implicit VR file.
class CDicomTypeFile : public File {
public:
    /// As `File::Open`, but waits up to 2.5 s while another process holds the file.
    bool Open(const Path& path, Mode mode = Mode::Read);

    /// `Ok` when "DICM" follows the preamble, `ReadError` for a shorter file, else `NoDicomMark`.
    DicomStatus CheckDicomMark();

    /// Sets the encoding from (0002,0010): `Ok`, `Unsupported`, `NoTransferSyntax` or `ReadError`.
    DicomStatus ReadTransferSyntax();
    Encoding GetEncoding() const { return encoding_; }

    /// The set in which the texts of the top level are stored.
    const CharacterSet& GetCharacterSet();

    /// Reads one attribute as the class `Element`, whose status tells how that went. A text is
    /// read into the code page.
    template <class Element>
    Element ReadElement(Tag tag, AttributeType type = AttributeType::Type3) {
        Element element{type, tag, encoding_};
        element.ReadFrom(*this, kFirstElementOffset, GetCharacterSet());
        return element;
    }

    /// The number of our private block in group 0009, or `kNoPrivateBlock`.
    uint16_t FindPrivateBlock();

    /// Whether the Media Storage SOP Class is one in which images of `type` are stored.
    bool CheckSOPClass(ImageType type);

    /// The type by SOP class, refined by model name and plate type; `Unsupported` for another
    /// class.
    DicomResult<ImageType> ReadImageType();

    /// Appends the teeth that the anatomic sequences name. `Ok` or `ReadError`.
    DicomStatus ReadToothNumbers(CAnatTeethList& teeth);

    /// Sets name, birth date, ID and sex; what the file lacks stays as it was.
    void ReadPatient(CPatient& patient);

    // These fail with the status of the element they need.
    DicomResult<bool> ReadIsColor();
    DicomResult<int> ReadBitsStored();  ///< `Unsupported` unless 8, 10, 12, 14 or 16.
    DicomResult<DicomImageSize> ReadImageSize();
    DicomResult<std::string> ReadSOPInstanceUID();

    // These give 0, false or an empty text for an absent element, and fail only with `ReadError`.
    DicomResult<int> ReadPrivateSubtype();
    DicomResult<bool> ReadFlip();
    DicomResult<ScanSource> ReadAcquisitionSource();
    DicomResult<std::string> ReadModelName();
    DicomResult<std::string> ReadReferencedSOPInstanceUID();
    DicomResult<std::string> ReadSOPClassUID();
    DicomResult<std::string> ReadPlateType();

    /// The fourth value of Image Type; empty when there is none.
    std::string ReadImageTypeValue4();

private:
    Encoding encoding_;
    std::optional<CharacterSet> characterSet_;  // read at the first query that needs it
};

}  // namespace odentra
