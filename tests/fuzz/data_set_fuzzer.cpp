// Any bytes must give a status from the parser and from every query, and a data set that was read
// must be written with exactly the size it announced.

#include <cstdlib>

#include "dicom/data_set.h"
#include "dicom/dicom_file.h"
#include "header/header.h"
#include "platform/temporary.h"

namespace odentra {
namespace {

void RunQueries(CDicomTypeFile& file) {
    CAnatTeethList teeth;
    CPatient patient;
    file.CheckSOPClass(file.ReadImageType().value);
    file.ReadToothNumbers(teeth);
    file.ReadPatient(patient);
    file.ReadIsColor();
    file.ReadBitsStored();
    file.ReadImageSize();
    file.ReadSOPInstanceUID();
    file.ReadPrivateSubtype();
    file.ReadFlip();
    file.ReadAcquisitionSource();
    file.ReadReferencedSOPInstanceUID();
    file.ReadImageTypeValue4();
}

void ReadAndWrite(CDicomTypeFile& file, LoadMode mode) {
    CInfosDicomList set;
    if (set.Read(file, true, 0, CInfosDicomList::kToTheEnd, mode) != DicomStatus::Ok) return;
    set.FindPrivateBlock(kPrivateGroup);
    CDicomTypeFile sink;
    if (!sink.Open("/dev/null", File::Mode::Create)) std::abort();
    if (set.Write(sink, false) && sink.Position() != set.GetWrittenSize()) std::abort();
}

// The first byte chooses load mode and transfer syntax, so that the fuzzer need not find a valid
// file start; one choice leaves even that to it.
Bytes ComposeFile(uint8_t choice, ByteSpan rest) {
    constexpr std::string_view kSyntaxes[]{
        {}, kImplicitVrLittleEndian, kExplicitVrLittleEndian, kExplicitVrBigEndian};
    ByteWriter out;
    out.WriteText({}, kPreambleSize).Append(kDicomMark);
    if (const std::string_view syntax = kSyntaxes[choice % 4]; !syntax.empty()) {
        const auto length = static_cast<uint16_t>(syntax.size() + 1);
        out.Write(kFileMetaGroup).Write(tags::kTransferSyntaxUid.element).Append("UI");
        out.Write(length).WriteText(syntax, length);
    }
    return out.Append(rest).Release();
}

}  // namespace
}  // namespace odentra

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace odentra;
    static const TemporaryFile input;
    if (size == 0) return 0;

    CDicomTypeFile file;
    if (!WriteWholeFile(input.GetPath(), ComposeFile(data[0], {data + 1, size - 1})) ||
        !file.Open(input.GetPath()))
        std::abort();
    if (file.ReadTransferSyntax() == DicomStatus::Ok) RunQueries(file);
    ReadAndWrite(file, LoadMode{1 + data[0] / 4 % 4});
    return 0;
}
