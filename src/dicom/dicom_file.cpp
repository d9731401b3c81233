/*
 * Opens a DICOM file and finds out how to read it: whether the mark is there, which encoding the
 * transfer syntax implies and which character set the top level declares. `ReadTransferSyntax` has
 * to come before `GetCharacterSet`, whose scan uses the encoding found. The character set is
 * looked for once and kept until the transfer syntax is read again.
 */
#include "dicom/dicom_file.h"

#include <array>
#include <chrono>
#include <thread>

#include "dicom/element_header.h"
#include "dicom/elements/element_factory.h"
#include "dicom/elements/text_list.h"

namespace odentra {
namespace {

struct TransferSyntax {
    std::string_view uid;
    Encoding encoding;
};

// A row that names no encoding is in explicit VR little endian, as the compressed syntaxes are.
constexpr std::array kAcceptedSyntaxes{
    TransferSyntax{kImplicitVrLittleEndian, {.implicitVr = true}},
    TransferSyntax{kExplicitVrLittleEndian},
    TransferSyntax{kExplicitVrBigEndian, {.littleEndian = false}},
    TransferSyntax{kJpegBaseline},
    TransferSyntax{kJpegExtended},
    TransferSyntax{kJpegLossless},
    TransferSyntax{kJpegLosslessFirstOrder},
    TransferSyntax{kJpeg2000Lossless},
    TransferSyntax{kJpeg2000},
};

}  // namespace

bool CDicomTypeFile::Open(const Path& path, Mode mode) {
    constexpr int kAttempts = 50;
    constexpr std::chrono::milliseconds kPause{50};

    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const OpenResult result = File::Open(path, mode);
        // Only a busy file is tried again; any other failure is reported at once.
        if (result != OpenResult::Busy) return result == OpenResult::Opened;
        std::this_thread::sleep_for(kPause);
    }
    return false;
}

DicomStatus CDicomTypeFile::CheckDicomMark() {
    std::array<uint8_t, kDicomMark.size()> mark{};
    if (!Seek(kPreambleSize) || !ReadExactly(mark)) return DicomStatus::ReadError;
    return AsText(mark) == kDicomMark ? DicomStatus::Ok : DicomStatus::NoDicomMark;
}

DicomStatus CDicomTypeFile::ReadTransferSyntax() {
    // The set kept from before was found with the old encoding.
    characterSet_.reset();
    // Group 0002 is in explicit VR little endian in every file, so `encoding_` plays no part here.
    const CElementUIMultiple uid{AttributeType::Type1, tags::kTransferSyntaxUid, *this, Encoding{},
                                 kFirstElementOffset};
    if (uid.GetStatus() == DicomStatus::ReadError) return DicomStatus::ReadError;
    if (!uid.IsOk()) return DicomStatus::NoTransferSyntax;
    for (const TransferSyntax& syntax : kAcceptedSyntaxes) {
        if (syntax.uid == uid.GetText()) {
            encoding_ = syntax.encoding;
            return DicomStatus::Ok;
        }
    }
    return DicomStatus::Unsupported;
}

// Only the declaration of the top level counts: one inside an item speaks for that item alone. It
// is taken in whatever VR the data set reader takes it.
const CharacterSet& CDicomTypeFile::GetCharacterSet() {
    if (characterSet_) return *characterSet_;
    // The code page stands from the start, so a file without a usable declaration is not scanned
    // again at each query.
    characterSet_.emplace();
    ScanElements(*this, kFirstElementOffset, encoding_,
                 [&](const ElementHeader& header, int depth) {
                     if (depth != 0 || header.tag != tags::kSpecificCharacterSet) return true;
                     auto declaration =
                         MakeElement(header.vr, AttributeType::Type3, header.tag, header.encoding);
                     if (declaration && declaration->ReadAt(*this, header, {encoding_, Length()})) {
                         if (auto declared = GetDeclaredSet(*declaration)) {
                             characterSet_ = std::move(*declared);
                         }
                     }
                     // Ends the scan at the first declaration of the top level, even one that
                     // could not be read.
                     return false;
                 });
    return *characterSet_;
}

}  // namespace odentra
