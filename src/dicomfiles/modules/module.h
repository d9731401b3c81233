#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "dicomfiles/modules/attribute.h"

namespace odentra {

class CElementPN;
class CElementSQ;
class CHeader;
class CInfosDicomList;

/// The result of building a module, an entity or an image object.
enum class ModuleStatus : int32_t {
    Ok = 0,
    /// Such as pixels that cannot be decoded, or colour where the image type is grey.
    BadContent = 2,
    Absent = 3,  ///< A required attribute is not in the data set.
    Empty = 5,   ///< A required attribute has no value.
    /// A SOP class, transfer syntax, pixel format, rescale or VOI LUT that is not handled.
    Unsupported = 7,
    /// A header value is missing or does not fit its element, or a palette element is unusable.
    BadValue = 12,
    ReadError = 13,  ///< A deferred value cannot be loaded.
};

/// A group of attributes that belong together, with its own copies of their elements. Unless its
/// class says otherwise, a module is built in one of these ways:
///
///  - `(dataSet, mark)` reads a parsed data set, and leaves `mark` on the nodes that it looks up.
///    An element of unknown VR is parsed as its table says; one of any other VR counts as absent.
///  - `(header, implicitVr)` makes the elements for a file. The first failure ends it.
///  - The variants that add private elements take the private block as their second argument.
///
/// Elements are asked for by tag or `PrivateElement`, so a plain module answers for a private
/// element as a variant does for one that the file lacks.
class DicomModule {
public:
    DicomModule(const DicomModule&) = delete;
    DicomModule& operator=(const DicomModule&) = delete;
    virtual ~DicomModule();

    ModuleStatus GetStatus() const { return status_; }
    bool IsOk() const { return status_ == ModuleStatus::Ok; }

    /// Inserts a copy of every element, replacing those with the same tags.
    void AppendTo(CInfosDicomList& dataSet) const;

    /// The bytes that the elements take in a file.
    uint64_t GetEncodedSize() const;

    /// Null when the module does not hold the element.
    const CElementDICOM* Find(AttributeKey key) const;

    template <class Element>
    const Element* Get(AttributeKey key) const {
        return dynamic_cast<const Element*>(Find(key));
    }

    bool Has(AttributeKey key) const { return Find(key) != nullptr; }
    bool HasValue(AttributeKey key) const;

    /// The number of texts or numbers in a list; 0 for an absent or empty one.
    size_t GetValueCount(AttributeKey key) const;

    /// A value of a text element without its pad; empty when there is none.
    std::string_view GetText(AttributeKey key, size_t index = 0) const;

    /// A value of a US, SS, UL, SL or IS element.
    std::optional<int64_t> GetInteger(AttributeKey key, size_t index = 0) const;

    /// A value of a DS, FL or FD element. One of the last two need not be finite.
    std::optional<double> GetDouble(AttributeKey key, size_t index = 0) const;

    /// Whether the text is "01", which is how files say yes.
    bool GetFlag(AttributeKey key) const;

    /// The first name of a PN element, or null.
    const CElementPN* GetName(AttributeKey key) const;
    const CElementSQ* GetSequence(AttributeKey key) const;

protected:
    /// The VR form is that of the elements that the module makes.
    explicit DicomModule(bool implicitVr = false);

    /// With `kNoPrivateBlock`, no private element is read and none can be written.
    void SetPrivateBlock(uint16_t block) { privateBlock_ = block; }

    /// The first failure stays; `Ok` changes nothing.
    void Fail(ModuleStatus status);

    /// Copies the table's elements that the data set has. Does nothing after a failure.
    void Read(std::span<const Attribute> table, CInfosDicomList& dataSet, bool mark);

    /// Reads an attribute that must have a value. False after any failure.
    bool Require(const Attribute& attribute, CInfosDicomList& dataSet, bool mark);

    /// Replaces the element of the same tag.
    void Hold(std::unique_ptr<CElementDICOM> element);

private:
    friend class ModuleWriter;

    std::unique_ptr<CElementDICOM> CopyFrom(CInfosDicomList& dataSet, const Attribute& attribute,
                                            bool mark) const;
    bool CanName(AttributeKey key) const;

    std::map<Tag, std::unique_ptr<CElementDICOM>> elements_;
    Encoding encoding_;
    uint16_t privateBlock_ = kNoPrivateBlock;
    ModuleStatus status_ = ModuleStatus::Ok;
};

}  // namespace odentra
