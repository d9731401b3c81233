#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dicom/character_set.h"
#include "dicom/encoding.h"
#include "dicom/status.h"
#include "dicom/tag.h"
#include "dicom/vr.h"

namespace odentra {

class CElementUN;
class File;
struct ElementHeader;

/// Whether an attribute must be present and have a value. Types 1 and 1C require a value.
enum class AttributeType : int32_t { Type1 = 0, Type1C = 1, Type2 = 2, Type2C = 3, Type3 = 4 };

/// Where in a file an element is being read.
struct ParseScope {
    Encoding encoding;
    uint64_t limit = 0;  ///< The end of the enclosing item, sequence or file: no value may pass it.
    int depth = 0;       ///< The number of enclosing sequences.
    LoadMode mode = LoadMode::Everything;
    /// That of the data set being read, which takes the set of the one around it unless its own
    /// (0008,0005) names another.
    CharacterSet characterSet;
};

/// Reverse the bytes of one word in place.
void SwapBytes16(uint16_t& word);
void SwapBytes32(uint32_t& word);

/// One DICOM data element. There is a class for each VR, and each has these constructors:
///
///  - `(type, tag, encoding)`, for writing; lists also take a value count before the encoding. The
///    status is `ValueNotSet` until `SetValue` if a value is required, else `Ok`.
///  - `(type, tag, file, encoding, start)`, which searches the file from `start` and reads the
///    element. The status is `Ok`, `NotFound`, `EmptyValue` or `ReadError`.
///  - `(const CElementUN&)`, which parses the bytes of an element of unknown VR (all but SQ).
///
/// Tag and numbers are held in the host's byte order, whatever the encoding says.
class CElementDICOM {
public:
    virtual ~CElementDICOM() = default;
    virtual std::unique_ptr<CElementDICOM> Clone() const = 0;

    AttributeType GetType() const { return type_; }
    Tag GetTag() const { return tag_; }
    Vr GetVr() const { return vr_; }
    Encoding GetEncoding() const { return encoding_; }
    DicomStatus GetStatus() const { return status_; }
    bool IsOk() const { return status_ == DicomStatus::Ok; }
    bool IsValueRequired() const;

    /// The bytes of the value as it was last read, set or written.
    uint32_t GetValueLength() const { return valueLength_; }

    /// Whether the element is usable and not empty.
    bool HasValue() const { return IsOk() && valueLength_ != 0; }

    /// The value length plus the header.
    uint64_t GetLength() const;

    /// The exact number of bytes that `Write` gives, after trimming and padding.
    uint64_t GetWrittenSize() const;

    /// Writes the element if its status is `Ok`; a failure, or a value too long for its length
    /// field, gives `WriteError`. Tag and value go out as held: call `SwapBytes` first for big
    /// endian.
    void Write(File& file);

    /// Turns the tag and the value, or only the value, into the opposite byte order in place.
    void SwapBytes();
    virtual void SwapValue() {}

    /// Chooses the byte order in which the element is to be written.
    virtual void SetByteOrder(bool littleEndian) { encoding_.littleEndian = littleEndian; }

    /// The offset at which this element's tag and VR stand in `file`; see `FindElementHeader`. A
    /// damaged file gives the status `ReadError`.
    std::optional<uint64_t> FindElement(File& file, uint64_t start);

    /// Reads the length field at the file's position and gives the size of that element with its
    /// header; for a sequence, the distance to the first element inside it. Leaves the file after
    /// the length field. A failure gives 0 and the status `ReadError`.
    uint64_t ReadLength(Vr vr, File& file, Encoding encoding);

    /// Reads the value that follows `header` into this empty element. Gives the end of the value;
    /// nothing, with the status `ReadError`, when it cannot be read.
    std::optional<uint64_t> ReadAt(File& file, const ElementHeader& header,
                                   const ParseScope& scope);

    /// As a file constructor, with the texts in `characterSet`: searches `file` from `start` and
    /// reads the element.
    void ReadFrom(File& file, uint64_t start, const CharacterSet& characterSet);

    /// Takes over the header of `unknown` and parses its bytes, which are little endian in every
    /// file.
    void ConvertFrom(const CElementUN& unknown, const CharacterSet& characterSet = {});

    /// A text decoded as it was read is written as it was stored while it keeps the value read, so
    /// that a data set is written back in the set that it declares. From now on it is written as
    /// its value says, in the code page.
    virtual void ForgetStoredText() {}

    /// Where in the source file a value still waits to be loaded; 0 when it is in memory. Only OB,
    /// OW and LT can be deferred, with `DeferValue`; the parser never does so.
    virtual uint64_t GetDeferredOffset() const { return 0; }

    /// Loads a deferred value. A short read gives the status `ReadError`.
    virtual void LoadDeferredValue(File& /*file*/) {}

protected:
    CElementDICOM(Vr vr, AttributeType type, Tag tag, Encoding encoding);
    /// Not yet usable: Type 3, tag (0000,0000), status `ValueNotSet`.
    explicit CElementDICOM(Vr vr);
    CElementDICOM(const CElementDICOM&) = default;
    CElementDICOM(CElementDICOM&&) = default;
    CElementDICOM& operator=(const CElementDICOM&) = default;
    CElementDICOM& operator=(CElementDICOM&&) = default;

    /// The body of every file constructor.
    void FindAndRead(File& file, uint64_t start, LoadMode mode = LoadMode::Everything,
                     const CharacterSet& characterSet = {});

    void SetStatus(DicomStatus status) { status_ = status; }
    void SetValueLength(uint64_t length);

    /// Records that a value of `length` bytes has been given.
    void AcceptValue(uint64_t length);

private:
    /// Reads a value whose length field is not 0 and, if defined, stays within the scope.
    virtual std::optional<uint64_t> ReadValue(File& file, const ElementHeader& header,
                                              const ParseScope& scope) = 0;
    virtual void ReadUnknownValue(const CElementUN& unknown, const CharacterSet& characterSet) = 0;
    virtual DicomStatus GetStatusWhenEmpty() const;

    /// Whether the value is written with an undefined length and ends in a delimiter.
    virtual bool IsDelimited() const { return false; }
    virtual uint64_t GetWrittenValueSize() const = 0;
    virtual bool WriteValue(File& file) = 0;

    bool WriteHeader(File& file, uint32_t length) const;

    AttributeType type_ = AttributeType::Type3;
    Tag tag_;
    Vr vr_;
    Encoding encoding_;
    uint32_t valueLength_ = 0;
    DicomStatus status_ = DicomStatus::ValueNotSet;
};

/// Base of the text and number classes, whose value is parsed from and encoded to one run of bytes.
/// A text is decoded into the code page before it is parsed, whole.
class ShortElement : public CElementDICOM {
public:
    void ForgetStoredText() override { stored_.reset(); }

protected:
    using CElementDICOM::CElementDICOM;

private:
    /// A text that decoding changed, as it was read.
    struct StoredValue {
        std::string bytes;  ///< as the file holds them
        std::string read;   ///< `Encode` of the value decoded from them
    };

    /// Replaces the value by what `bytes` hold, and sets the value length.
    virtual void Parse(std::string_view bytes, Endian endian) = 0;

    /// The value as it is written, of even length.
    virtual std::string Encode() const = 0;

    void ReadText(std::string_view bytes, Endian endian, const CharacterSet& characterSet);
    std::string GetWrittenValue() const;

    std::optional<uint64_t> ReadValue(File& file, const ElementHeader& header,
                                      const ParseScope& scope) final;
    void ReadUnknownValue(const CElementUN& unknown, const CharacterSet& characterSet) final;
    uint64_t GetWrittenValueSize() const final { return GetWrittenValue().size(); }
    bool WriteValue(File& file) final;

    std::optional<StoredValue> stored_;
};

/// One value of a list class, as an element of its own in explicit VR little endian.
template <class List>
class SingleValue : public List {
public:
    SingleValue() = default;
    SingleValue(AttributeType type, Tag tag) : List(type, tag, 1, Encoding{}) {}
};

}  // namespace odentra
