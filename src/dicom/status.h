#pragma once

#include <cstdint>

namespace odentra {

/// The state of an element, and the result of parsing or querying a DICOM file.
enum class DicomStatus : int32_t {
    Ok = 0,
    EmptySequence = 2,      ///< Of an element: a sequence of length 0.
    NoDicomMark = 2,        ///< Of a file: no "DICM" after the preamble.
    NotFound = 3,           ///< The element is not in the file.
    EmptyValue = 5,         ///< The element is empty although a value is required.
    Unsupported = 7,        ///< A transfer syntax, SOP class or bit depth that is not accepted.
    ValueNotSet = 9,        ///< A value is required and none has been given yet.
    NoTransferSyntax = 12,  ///< (0002,0010) is missing or empty.
    ReadError = 13,
    WriteError = 14,
};

/// The answer of a query that can fail. `value` is empty or zero unless `status` is `Ok`.
template <class T>
struct DicomResult {
    DicomStatus status = DicomStatus::Ok;
    T value{};

    bool IsOk() const { return status == DicomStatus::Ok; }
};

}  // namespace odentra
