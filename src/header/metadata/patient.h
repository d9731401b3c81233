#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "header/metadata/date_time.h"
#include "header/metadata/person_name.h"

namespace odentra {

struct SMOXImage;

/// A study as texts: the form in which it is given to and taken from a `CExam`.
struct ExamValues {
    std::string referringPhysician{};
    std::string description{};
    std::string date{};  ///< YYYYMMDD
    std::string time{};  ///< HHMMSS
    std::string studyInstanceUID{};
    std::string accessionNumber{};
    std::string studyID{};
    int callerValue = 0;  ///< Only stored and copied.
};

/// The study an image belongs to. A new one is dated now and has a new UID.
class CExam {
public:
    CExam();

    void Reset() { *this = CExam(); }
    /// Replaces every value. An empty date or time becomes now, an empty UID a new one.
    void Set(const ExamValues& values);
    ExamValues Get() const;
    void ClearDateTime() { dateTime_.Clear(); }

private:
    std::string referringPhysician_;
    std::string description_;
    CInfosDateTime dateTime_;
    std::string studyInstanceUID_;
    std::string accessionNumber_;
    std::string studyID_;
    int callerValue_ = 0;
};

/// Who an image belongs to, and where that patient's images live.
struct CPatient {
    NameComponents name;
    CInfosDateTime birthDate;
    std::string sex;  ///< "M", "F" or "O" once `SetSex` has set it.
    std::vector<std::filesystem::path> directoryList;  ///< Further image folders.
    std::string patientID;
    std::string otherPatientID1;
    std::string otherPatientID2;
    std::string otherPatientID3;
    CExam exam;
    /// For a native image, the file that holds its pixels and its template data set.
    std::filesystem::path secondPath;
    std::filesystem::path imageDirectory;

    CPatient() = default;
    /// Copies go through the setters: an unset sex becomes "O", and vanished folders are dropped.
    CPatient(const CPatient& other);
    CPatient& operator=(const CPatient& other);

    void Reset();

    void SetName(NameComponents components) { name = std::move(components); }
    const NameComponents& GetName() const { return name; }
    /// "M" or "F" for that letter in either case, "O" for any other text.
    void SetSex(std::string_view text);
    void SetPatientID(std::string_view text) { patientID = text; }
    void SetOtherPatientID1(std::string_view text) { otherPatientID1 = text; }
    void SetOtherPatientID2(std::string_view text) { otherPatientID2 = text; }
    void SetOtherPatientID3(std::string_view text) { otherPatientID3 = text; }
    void SetSecondPath(const std::filesystem::path& path) { secondPath = path; }
    /// Stores the folder without its trailing slash; an empty path is ignored.
    void SetImageDirectory(const std::filesystem::path& directory);
    /// Keeps those of the folders that exist, each once, and not the image directory.
    void SetDirectoryList(const std::vector<std::filesystem::path>& directories);

    /// Writes the patient and the study into the record.
    void SaveToStructure(SMOXImage& record) const;
};

void LoadPatientFromStructure(const SMOXImage& record, CPatient& patient);
void LoadExamFromStructure(const SMOXImage& record, CExam& exam);
void SaveExamToStructure(const CExam& exam, SMOXImage& record);

}  // namespace odentra
