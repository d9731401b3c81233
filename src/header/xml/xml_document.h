#pragma once

// A narrow, text-based view of an XML document. Texts are code page 1252. Nothing throws: a failed
// operation gives false or nothing and leaves its reason in the document.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "header/xml/xml_error.h"
#include "platform/file.h"

struct _xmlNode;  // NOLINT(bugprone-reserved-identifier): libxml2's name.

namespace odentra {

class CXmlDocument;
class XmlTree;

/// A handle on an element. The document must outlive it.
///
/// Indentation is written as text: each added element starts a line one tab deeper than its parent,
/// and the writer ends an element that has children with `AddIndent(false)`.
class CXmlNode {
public:
    std::string GetName() const;
    /// The text of the element and of all its descendants.
    std::string GetText() const;
    /// The bytes of a base64 element. Any other element, or an empty one, records `WrongType`.
    std::optional<Bytes> GetBinary() const;
    /// Empty when there is no such attribute. Leaves the last error alone.
    std::string GetAttribute(std::string_view name) const;

    /// The first match of `xpath`. No match is no error, but a match that is no element is.
    std::optional<CXmlNode> SelectNode(std::string_view xpath) const;
    /// Every match, with an empty place for each one that is no element.
    std::vector<std::optional<CXmlNode>> SelectNodes(std::string_view xpath) const;

    void SetAttribute(std::string_view name, std::string_view value);
    void SetIntAttribute(std::string_view name, int32_t value);
    /// Removes the first match of `xpath`, which must be a child.
    void RemoveChild(std::string_view xpath);
    /// Moves an element of the same document behind the last child.
    bool AppendChild(const CXmlNode& child);

    /// Appends and returns this element's indentation, with one more tab when `deeper`.
    std::string AddIndent(bool deeper);
    std::optional<CXmlNode> AddElement(std::string_view name, std::string_view text = {});
    std::optional<CXmlNode> AddBinaryElement(std::string_view name, ByteSpan bytes);
    void WriteElement(std::string_view name, std::string_view text);
    void WriteBinaryElement(std::string_view name, ByteSpan bytes);
    void WriteIntElement(std::string_view name, int32_t value);
    void WriteByteElement(std::string_view name, uint8_t value);

private:
    friend class CXmlDocument;

    CXmlNode(std::string indentation, CXmlDocument& owner, std::shared_ptr<XmlTree> tree,
             _xmlNode* node);

    bool CheckResult(XmlError code) const;
    std::optional<std::vector<_xmlNode*>> Match(std::string_view xpath) const;
    std::optional<CXmlNode> ElementOf(_xmlNode* node) const;
    std::optional<CXmlNode> AppendElement(std::string_view name, std::string_view text,
                                          std::string indentation);

    std::string indentation_;
    CXmlDocument* owner_;
    std::shared_ptr<XmlTree> tree_;  // Shared, so that a handle survives the next `Load`.
    _xmlNode* node_;
};

/// A document. Loading keeps white space, and never touches the network, a DTD or an entity.
class CXmlDocument {
public:
    CXmlDocument();
    CXmlDocument(const CXmlDocument&) = delete;
    CXmlDocument& operator=(const CXmlDocument&) = delete;
    ~CXmlDocument();

    /// Starts again with an empty document.
    void CreateDocument();
    void ReleaseDocument();

    bool Load(const Path& path);
    /// Writes UTF-8. A failure leaves an existing file as it was.
    bool Save(const Path& path);
    /// Writes, in UTF-8, what an XSLT `stylesheet` makes of the document.
    bool SaveTransformed(const CXmlDocument& stylesheet, const Path& path);
    std::string GetXml();

    std::optional<CXmlNode> SelectNode(std::string_view xpath);
    std::optional<CXmlNode> GetRoot();

    void AddComment(std::string_view text);
    /// The target "xml" needs nothing: a saved file always starts with its declaration.
    void AddProcessingInstruction(std::string_view target, std::string_view data);
    std::optional<CXmlNode> CreateRoot(std::string_view name, std::string_view text = {});
    void AddRoot(std::string_view name, std::string_view text = {});

    XmlError GetLastErrorCode() const { return error_.code; }
    std::string GetLastErrorText() const { return error_.text; }
    void ClearError();
    /// Stores `text` as one line, or the code's own text when it is empty.
    void SetError(XmlError code, std::string_view text = {});
    void SetUnknownError();
    /// Makes the outcome of the last `Load` the last error.
    void CaptureParseError();
    /// Records any code but `None`, and returns whether it was `None`.
    bool CheckResult(XmlError code);

private:
    struct Error {
        XmlError code = XmlError::None;
        std::string text;
    };

    bool Begin();
    CXmlNode Top();
    void Append(_xmlNode* node);
    bool Write(const std::optional<std::string>& content, const Path& path);

    std::shared_ptr<XmlTree> tree_;
    Error error_;
    Error parseError_;
};

std::string IntToText(int32_t value);
/// The low 8 bits, as 0 to 255.
std::string ByteToText(int32_t value);

}  // namespace odentra
