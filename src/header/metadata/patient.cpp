/*
 * Moves a patient and study between the record and their objects, tidying values on the way in.
 * Loading a patient resets it, passes the sex and image folder through their setters and then
 * loads the exam; saving writes both back. Folders are stored without a trailing slash so that the
 * folder list can be compared with the image directory, which has to be set before the list. That
 * list and the exam's caller value are neither loaded from the record nor saved to it.
 */
#include "header/metadata/patient.h"

#include <algorithm>

#include "header/metadata/uid.h"
#include "platform/folders.h"
#include "platform/text.h"
#include "records/image_record.h"

namespace odentra {
namespace {

// The root folder is nothing but its slash, and keeps it.
Path WithoutTrailingSlash(const Path& folder) {
    std::string text = folder.native();
    // Just one slash goes: "/a/b/" becomes "/a/b". An empty path stays empty.
    if (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

}  // namespace

CExam::CExam() { Set({}); }

void CExam::Set(const ExamValues& values) {
    referringPhysician_ = values.referringPhysician;
    description_ = values.description;
    // The present time comes first, as the default that an empty date or time leaves standing. In
    // the other order it would overwrite the parsed values.
    dateTime_.SetNow();
    dateTime_.Parse(values.date, values.time);
    studyInstanceUID_ = values.studyInstanceUID.empty() ? MakeStudyUID() : values.studyInstanceUID;
    accessionNumber_ = values.accessionNumber;
    studyID_ = values.studyID;
    callerValue_ = values.callerValue;
}

ExamValues CExam::Get() const {
    return {.referringPhysician = referringPhysician_,
            .description = description_,
            .date = dateTime_.FormatDate(),
            .time = dateTime_.FormatTime(),
            .studyInstanceUID = studyInstanceUID_,
            .accessionNumber = accessionNumber_,
            .studyID = studyID_,
            .callerValue = callerValue_};
}

// The caller value is not given here, so loading sets it to 0.
void LoadExamFromStructure(const SMOXImage& record, CExam& exam) {
    exam.Set({.referringPhysician = record.referringPhysician.str(),
              .description = record.studyDescription.str(),
              .date = record.studyDate.str(),
              .time = record.studyTime.str(),
              .studyInstanceUID = record.studyInstanceUID.str(),
              .accessionNumber = record.accessionNumber.str(),
              .studyID = record.studyID.str()});
}

void SaveExamToStructure(const CExam& exam, SMOXImage& record) {
    const ExamValues values = exam.Get();
    record.referringPhysician = values.referringPhysician;
    record.studyDescription = values.description;
    record.studyDate = values.date;
    record.studyTime = values.time;
    record.studyInstanceUID = values.studyInstanceUID;
    record.accessionNumber = values.accessionNumber;
    record.studyID = values.studyID;
}

// Copying the exam here spares the member a default construction, which would make a new UID only
// to have it overwritten.
CPatient::CPatient(const CPatient& other) : exam{other.exam} { *this = other; }

CPatient& CPatient::operator=(const CPatient& other) {
    if (this == &other) return *this;
    name = other.name;
    birthDate = other.birthDate;
    SetSex(other.sex);
    // Written directly, because `SetImageDirectory` ignores an empty path and would keep the
    // former folder. It must precede `SetDirectoryList`, which leaves out the image directory.
    imageDirectory = WithoutTrailingSlash(other.imageDirectory);
    SetDirectoryList(other.directoryList);
    patientID = other.patientID;
    otherPatientID1 = other.otherPatientID1;
    otherPatientID2 = other.otherPatientID2;
    otherPatientID3 = other.otherPatientID3;
    secondPath = other.secondPath;
    exam = other.exam;
    return *this;
}

void CPatient::Reset() {
    *this = CPatient();
    // The assignment runs `SetSex` on an empty text and so leaves "O"; clearing it afterwards
    // makes the sex unset again.
    sex.clear();
}

void CPatient::SetSex(std::string_view text) {
    sex = ToUpper(text);
    if (sex != "M" && sex != "F") sex = 'O';
}

void CPatient::SetImageDirectory(const Path& directory) {
    if (!directory.empty()) imageDirectory = WithoutTrailingSlash(directory);
}

void CPatient::SetDirectoryList(const std::vector<Path>& directories) {
    // A separate list is built so that `directories` may be `directoryList` itself.
    std::vector<Path> kept;
    for (const Path& directory : directories) {
        const Path folder = WithoutTrailingSlash(directory);
        const auto isSame = [&folder](const Path& other) {
            return EqualsIgnoringCase(folder.native(), other.native());
        };
        // Case is ignored, so "/Scans/" after "/scans" is dropped and the first spelling stays.
        // Whether the folder exists is asked last, for those that pass the other tests.
        const bool known = isSame(imageDirectory) || std::any_of(kept.begin(), kept.end(), isSame);
        if (!known && !folder.empty() && IsFolder(folder)) kept.push_back(folder);
    }
    directoryList = std::move(kept);
}

void LoadPatientFromStructure(const SMOXImage& record, CPatient& patient) {
    // Needed because the image directory setter ignores an empty path: without the reset, the
    // former patient's folder would remain, and so would the folder list.
    patient.Reset();
    patient.SetName({.family = record.patientFamilyName.str(),
                     .given = record.patientGivenName.str(),
                     .middle = record.patientMiddleName.str(),
                     .prefix = record.patientNamePrefix.str(),
                     .suffix = record.patientNameSuffix.str()});
    patient.SetSex(record.patientSex);
    patient.birthDate.ParseDate(record.patientBirthDate);
    patient.SetImageDirectory(record.patientDirectory);
    patient.patientID = record.patientID;
    patient.otherPatientID1 = record.otherPatientID1;
    patient.otherPatientID2 = record.otherPatientID2;
    patient.otherPatientID3 = record.otherPatientID3;
    patient.secondPath = record.patientSecondPath;
    LoadExamFromStructure(record, patient.exam);
}

void CPatient::SaveToStructure(SMOXImage& record) const {
    record.patientFamilyName = name.family;
    record.patientGivenName = name.given;
    record.patientMiddleName = name.middle;
    record.patientNamePrefix = name.prefix;
    record.patientNameSuffix = name.suffix;
    record.patientSex = sex;
    record.patientBirthDate = birthDate.FormatDate();
    record.patientDirectory = imageDirectory.native();
    record.patientID = patientID;
    record.otherPatientID1 = otherPatientID1;
    record.otherPatientID2 = otherPatientID2;
    record.otherPatientID3 = otherPatientID3;
    record.patientSecondPath = secondPath.native();
    SaveExamToStructure(exam, record);
}

}  // namespace odentra
