/*
 * Opens native files, turns the results of reading them into the callers' status codes, and loads
 * values left in a file.
 */
#include "dicomfiles/native_file_access.h"

namespace odentra {

NativeStatus ToNativeStatus(DicomStatus status) {
    switch (status) {
        case DicomStatus::Ok: return NativeStatus::Ok;
        case DicomStatus::NoDicomMark: return NativeStatus::BadFormat;
        case DicomStatus::Unsupported: return NativeStatus::Unsupported;
        case DicomStatus::NoTransferSyntax: return NativeStatus::BadContent;
        default: return NativeStatus::ReadError;
    }
}

NativeStatus OpenNativeFile(CDicomTypeFile& file, const Path& path) {
    if (!file.Open(path)) return NativeStatus::CannotOpen;
    const DicomStatus mark = file.CheckDicomMark();
    // The transfer syntax is read only after a good mark; otherwise the mark's own result is
    // reported.
    return ToNativeStatus(mark == DicomStatus::Ok ? file.ReadTransferSyntax() : mark);
}

bool LoadIfDeferred(CElementDICOM& element, const Path& path) {
    // Offset 0 means nothing was deferred, so no file is opened.
    if (element.GetDeferredOffset() == 0) return true;
    CDicomTypeFile file;
    if (!file.Open(path)) return false;
    element.LoadDeferredValue(file);
    return true;
}

}  // namespace odentra
