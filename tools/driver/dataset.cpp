// dataset IN OUT: reads a DICOM data set whole and writes it back.

#include "dicom/data_set.h"
#include "dicom/dicom_file.h"
#include "verbs.h"

namespace odentra::driver {

ExitCode RunDataset(Arguments arguments) {
    // As the native file functions report a file that cannot be opened.
    constexpr int kCannotOpen = 1;
    if (arguments.size() != 2) return ExitCode::Usage;

    CDicomTypeFile input;
    if (!input.Open(arguments[0])) return ReportStatus(kCannotOpen);
    CInfosDicomList dataSet;
    if (const DicomStatus status = dataSet.Read(input); status != DicomStatus::Ok) {
        return ReportStatus(static_cast<int>(status));
    }

    const bool written = ReplaceFile(arguments[1], [&dataSet](const Path& draft) {
        CDicomTypeFile output;
        return output.Open(draft, File::Mode::Create) && dataSet.Write(output) && output.Close();
    });
    return ReportStatus(static_cast<int>(written ? DicomStatus::Ok : DicomStatus::WriteError));
}

}  // namespace odentra::driver
