#pragma once

// Small native image files: made, read, and changed as other writers or damage would.

#include <memory>

#include "dicom/elements.h"
#include "dicomfiles/native_files.h"
#include "header/headers.h"

namespace odentra::test {

struct NativeImage {
    std::unique_ptr<CHeader> header;
    Bytes pixels;
    NativeStatus status = NativeStatus::Ok;  ///< Of reading it.

    template <class Class>
    Class& As() const {
        return dynamic_cast<Class&>(*header);
    }
    const Path& GetPath() const { return header->fullPath; }
    NativeStatus Write() { return nWriteImage(*header, pixels, nullptr, {}); }
};

/// An image of varied samples, with the least that its type needs to be written, whose path is in
/// the test's folder.
NativeImage MakeNativeImage(ImageType type, int bits = 12, int samples = 1, int width = 7,
                            int height = 5);

/// Reads the information and then the image, as the engine does.
NativeImage ReadNativeImage(const Path& path, ImageType type, ImageState state = ImageState::Full);

/// A file that holds only its transfer syntax, to serve as a template.
Path WriteEmptyDicomFile(std::string_view transferSyntax);

CInfosDicomList ReadDataSet(const Path& path);

/// Changes the elements of a file, which is written again when the editor ends.
class DicomEditor {
public:
    explicit DicomEditor(const Path& path) : path_{path}, dataSet_{ReadDataSet(path)} {}
    DicomEditor(const DicomEditor&) = delete;
    DicomEditor& operator=(const DicomEditor&) = delete;
    ~DicomEditor();

    template <class Element, class Value>
    DicomEditor& Set(Tag tag, const Value& value) {
        Element element{AttributeType::Type3, tag, EncodingOf(tag)};
        element.SetValue(value);
        dataSet_.InsertSorted(element);
        return *this;
    }
    /// In the VR that the dictionary gives, and split at backslashes.
    DicomEditor& Text(Tag tag, std::string_view values);
    DicomEditor& Number(Tag tag, uint16_t value) { return Set<CElementUSMultiple>(tag, value); }
    DicomEditor& Remove(Tag tag);

    CInfosDicomList& DataSet() { return dataSet_; }

private:
    Encoding EncodingOf(Tag tag) const {
        return tag.group == kFileMetaGroup ? Encoding{} : dataSet_.GetEncoding();
    }

    Path path_;
    CInfosDicomList dataSet_;
};

}  // namespace odentra::test
