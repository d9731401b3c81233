#pragma once

// An entry table that counts its calls. Files are made up on the spot and pictures are plain.

#include <functional>

#include "support/image_records.h"
#include "viewer/image/entry_table.h"
#include "viewer/image/wrapper_image.h"

namespace odentra::test {

using RecordEdit = std::function<void(SMOXImage&)>;

class FakeEngine {
public:
    static inline int opened = 0;
    static inline int converted = 0;
    static inline int freed = 0;
    static inline bool convertible = true;
    /// What a conversion does to the record.
    static inline RecordEdit onConvert;
    /// What every file holds, but one named "bad", which does not open.
    static inline RecordEdit content;
    /// The record that was made last.
    static inline SMOXImage* record = nullptr;

    FakeEngine() {
        opened = converted = freed = 0;
        convertible = true;
        onConvert = content = [](SMOXImage&) {};
        ClearMOXEntryTable();
        InitMOXEntryTable();
        g_MOXEntryTable.openImage = OpenFile;
        g_MOXEntryTable.convertToDib = Convert;
        g_MOXEntryTable.freeImage = [](ImageRecords&, int count) { freed += count; };
    }
    FakeEngine(const FakeEngine&) = delete;
    FakeEngine& operator=(const FakeEngine&) = delete;
    ~FakeEngine() { ClearMOXEntryTable(); }

    static WrapperRef Wrap(
        ImageType type, const RecordEdit& edit = [](SMOXImage&) {}) {
        return CreateMOXWrapperImage(Make(type, edit));
    }

private:
    static ImageRecords Make(ImageType type, const RecordEdit& edit) {
        ImageRecords records = MakeRecord(type, 40, 30, 8, [](int x, int) { return x; });
        record = records.get();
        edit(*record);
        return records;
    }

    static OpenedImages OpenFile(const Path& path, ImageState /*mode*/) {
        ++opened;
        if (path.stem() == "bad") return {.status = OpenStatus::NotAnImage};
        return {.count = 1, .records = Make(ImageType::IntraOral, content)};
    }

    static UniqueDib Convert(ImageRecords& records, bool /*freeAfter*/) {
        ++converted;
        onConvert(records[0]);
        return convertible ? DibCreate(4, 3, kIndexedDibBits) : nullptr;
    }
};

/// A patient's name, date, teeth, exposure and comment.
inline void Describe(SImageMetadata& record) {
    record.patientFamilyName = "<b>M\xFCller";
    record.patientGivenName = "Jo";
    record.acquisitionDate = "20091231";
    record.toothNumbers = {"35", "36", "", "11"};
    record.kV100 = 7090;
    record.mA100 = 850;
    record.exposureTimeMs = 1300;
    record.comment = "Check the apex  ";
}

}  // namespace odentra::test
