#pragma once

// How the exported functions and the converters reach a native file.

#include <exception>

#include "dicom/dicom_file.h"
#include "dicom/elements/element.h"
#include "dicomfiles/native_files.h"

namespace odentra {

/// Opens a file for queries: checks its "DICM" mark and reads its transfer syntax.
NativeStatus OpenNativeFile(CDicomTypeFile& file, const Path& path);

/// What the result of reading a file's mark, transfer syntax or data set means to a caller.
NativeStatus ToNativeStatus(DicomStatus status);

/// Loads a value that was left in its file. False when that cannot be opened.
bool LoadIfDeferred(CElementDICOM& element, const Path& path);

/// Runs an exported function's work, so that a lack of memory ends in a status.
template <class Work>
NativeStatus WithoutThrowing(NativeStatus failure, const Work& work) {
    try {
        return work();
    } catch (const std::exception&) {
        return failure;
    }
}

}  // namespace odentra
