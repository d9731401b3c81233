/*
 * Reads, queries and extends the elements of a libxml2 tree through light handles, converting
 * between code page 1252 and UTF-8 on the way. Queries run through `Match` and turn their hits
 * into handles with `ElementOf`; additions write indentation first and then go through
 * `AppendElement`. Failures are recorded in the owning document, and most calls clear its last
 * error first, so a caller must ask for the error before using a handle again. Handles share
 * ownership of the tree but hold only a plain pointer to the document.
 */
#include "header/xml/binary_text.h"
#include "header/xml/xml_document.h"
#include "header/xml/xml_tree.h"
#include "platform/text.h"

namespace odentra {
namespace {

// A binary element says so with the attribute dt:dt. Its text is in base64, which is what this
// program writes, or in hexadecimal.
constexpr std::string_view kDataTypes = "urn:schemas-microsoft-com:datatypes";
constexpr std::string_view kDataType = "dt";
constexpr std::string_view kBase64 = "bin.base64";
constexpr std::string_view kHex = "bin.hex";

// Entity references are passed over, never expanded.
void CollectText(const xmlNode* first, std::string& utf8) {
    // Visits `first` and the siblings behind it, going down into elements, so the pieces come out
    // in document order. Comments and processing instructions add nothing.
    for (const xmlNode* node = first; node != nullptr; node = node->next) {
        if (node->type == XML_ELEMENT_NODE) CollectText(node->children, utf8);
        if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
            utf8 += Utf8View(node->content);
        }
    }
}

// Elements and attributes both keep their text in child nodes, so one template serves both.
template <typename ElementOrAttribute>
std::string TextOf(const ElementOrAttribute& node) {
    std::string utf8;
    CollectText(node.children, utf8);
    return utf8;
}

// Gives the name as it is written in the file, such as "dt:dt". A default namespace has a null
// prefix and leaves the bare name.
template <typename ElementOrAttribute>
std::string QualifiedName(const ElementOrAttribute& node) {
    std::string name{Utf8View(node.ns != nullptr ? node.ns->prefix : nullptr)};
    if (!name.empty()) name += ':';
    return Utf8ToCp1252(name.append(Utf8View(node.name)));
}

using BinaryDecoder = std::optional<Bytes> (*)(std::string_view text);

// Null for an element of no binary data type.
BinaryDecoder DecoderOf(const xmlNode& element) {
    for (const xmlAttr* attribute = element.properties; attribute; attribute = attribute->next) {
        // Compares the namespace address and not the prefix, because a file may bind any prefix to
        // it.
        if (attribute->ns != nullptr && Utf8View(attribute->ns->href) == kDataTypes &&
            Utf8View(attribute->name) == kDataType) {
            const std::string type = TextOf(*attribute);
            if (type == kBase64) return DecodeBase64;
            return type == kHex ? DecodeHex : nullptr;
        }
    }
    return nullptr;
}

// A node counts as within itself, which is what lets `AppendChild` refuse to append an element to
// itself.
bool IsWithin(const xmlNode* node, const xmlNode* ancestor) {
    while (node != nullptr && node != ancestor) node = node->parent;
    return node != nullptr;
}

XmlError Require(bool condition) { return condition ? XmlError::None : XmlError::BadArgument; }

}  // namespace

CXmlNode::CXmlNode(std::string indentation, CXmlDocument& owner, std::shared_ptr<XmlTree> tree,
                   xmlNode* node)
    : indentation_(std::move(indentation)), owner_(&owner), tree_(std::move(tree)), node_(node) {}

std::string CXmlNode::GetName() const {
    owner_->ClearError();
    return QualifiedName(*node_);
}

std::string CXmlNode::GetText() const {
    owner_->ClearError();
    return Utf8ToCp1252(TextOf(*node_));
}

std::optional<Bytes> CXmlNode::GetBinary() const {
    owner_->ClearError();
    if (const BinaryDecoder decode = DecoderOf(*node_)) {
        // A missing decoder, text that does not decode and an empty result all end in the same
        // `WrongType`.
        if (auto bytes = decode(TextOf(*node_)); bytes && !bytes->empty()) return bytes;
    }
    owner_->SetError(XmlError::WrongType);
    return std::nullopt;
}

std::string CXmlNode::GetAttribute(std::string_view name) const {
    for (const xmlAttr* attribute = node_->properties; attribute; attribute = attribute->next) {
        // The name is compared with its prefix and in code page 1252, so a caller asks for
        // "dt:dt", not "dt".
        if (QualifiedName(*attribute) == name) return Utf8ToCp1252(TextOf(*attribute));
    }
    return {};
}

std::optional<CXmlNode> CXmlNode::SelectNode(std::string_view xpath) const {
    const auto nodes = Match(xpath);
    if (!nodes) return std::nullopt;
    if (!nodes->empty()) return ElementOf(nodes->front());
    // `Match` has cleared the last error. With no hit, the outcome of the last `Load` takes its
    // place, so a query on a document that failed to load reports that failure.
    owner_->CaptureParseError();
    return std::nullopt;
}

std::vector<std::optional<CXmlNode>> CXmlNode::SelectNodes(std::string_view xpath) const {
    std::vector<std::optional<CXmlNode>> elements;
    // A blank path returns before `Match` runs, so it neither clears nor sets the last error.
    if (Trim(xpath, kWhiteSpace).empty()) return elements;
    if (const auto nodes = Match(xpath)) {
        // One place per match keeps the positions in step with the query. A `NotAnElement`
        // recorded for one match stays the last error even when later matches are elements.
        for (xmlNode* node : *nodes) elements.push_back(ElementOf(node));
    }
    return elements;
}

void CXmlNode::SetAttribute(std::string_view name, std::string_view value) {
    owner_->ClearError();
    const XmlText attribute{name};
    // libxml2 does not check names itself, so `IsName` comes first; a name with a space would
    // otherwise spoil the saved file. An existing attribute gets the new value.
    CheckResult(
        Require(attribute.IsName() && xmlSetProp(node_, attribute.Get(), XmlText{value}.Get())));
}

void CXmlNode::SetIntAttribute(std::string_view name, int32_t value) {
    SetAttribute(name, IntToText(value));
}

void CXmlNode::RemoveChild(std::string_view xpath) {
    const auto nodes = Match(xpath);
    if (!nodes) return;
    if (nodes->empty()) return owner_->CaptureParseError();
    xmlNode* child = nodes->front();
    // The parent test turns down "." and deeper descendants. An attribute also has its element as
    // parent, though it is no child, hence the second test.
    if (CheckResult(Require(child->parent == node_ && child->type != XML_ATTRIBUTE_NODE))) {
        tree_->Remove(child);
    }
}

bool CXmlNode::AppendChild(const CXmlNode& child) {
    owner_->ClearError();
    // A node of another tree has another owner, and moving an element into itself or its own
    // descendant would close a loop in the tree.
    if (!CheckResult(Require(child.tree_ == tree_ && !IsWithin(node_, child.node_)))) return false;
    tree_->Move(child.node_, node_);
    return true;
}

std::string CXmlNode::AddIndent(bool deeper) {
    owner_->ClearError();
    std::string indentation = deeper ? indentation_ + '\t' : indentation_;
    xmlNodeAddContent(node_, XmlText{indentation}.Get());
    return indentation;
}

std::optional<CXmlNode> CXmlNode::AddElement(std::string_view name, std::string_view text) {
    // The argument is evaluated before the call, so the white space lands in front of the new
    // element. The returned text becomes that element's own indentation, from which its children
    // go one tab deeper.
    return AppendElement(name, text, AddIndent(true));
}

std::optional<CXmlNode> CXmlNode::AddBinaryElement(std::string_view name, ByteSpan bytes) {
    auto element = AddElement(name, EncodeBase64(bytes));
    if (element) {
        const XmlText dataType{kDataType};
        // Declares the namespace on the element itself, so it needs nothing from its ancestors.
        // Prefix and attribute name are the same text, giving dt:dt="bin.base64", which
        // `DecoderOf` recognises on reading.
        xmlNs* dataTypes = xmlNewNs(element->node_, XmlText{kDataTypes}.Get(), dataType.Get());
        xmlSetNsProp(element->node_, dataTypes, dataType.Get(), XmlText{kBase64}.Get());
    }
    return element;
}

void CXmlNode::WriteElement(std::string_view name, std::string_view text) {
    AddElement(name, text);
}

void CXmlNode::WriteBinaryElement(std::string_view name, ByteSpan bytes) {
    AddBinaryElement(name, bytes);
}

void CXmlNode::WriteIntElement(std::string_view name, int32_t value) {
    WriteElement(name, IntToText(value));
}

void CXmlNode::WriteByteElement(std::string_view name, uint8_t value) {
    WriteElement(name, ByteToText(value));
}

bool CXmlNode::CheckResult(XmlError code) const { return owner_->CheckResult(code); }

std::optional<std::vector<xmlNode*>> CXmlNode::Match(std::string_view xpath) const {
    owner_->ClearError();
    auto nodes = tree_->Match(node_, xpath);
    // Only a path that cannot be evaluated or gives no node set, such as "count(a)", is a
    // `BadArgument`. An empty vector passes as success, and callers handle it themselves.
    CheckResult(Require(nodes.has_value()));
    return nodes;
}

std::optional<CXmlNode> CXmlNode::ElementOf(xmlNode* node) const {
    if (node->type == XML_ELEMENT_NODE) return CXmlNode{indentation_, *owner_, tree_, node};
    owner_->SetError(XmlError::NotAnElement);
    return std::nullopt;
}

std::optional<CXmlNode> CXmlNode::AppendElement(std::string_view name, std::string_view text,
                                                std::string indentation) {
    const XmlText tag{name};
    // With a null namespace, `xmlNewChild` lets the element inherit its parent's.
    xmlNode* element = tag.IsName() ? xmlNewChild(node_, nullptr, tag.Get(), nullptr) : nullptr;
    if (!CheckResult(Require(element != nullptr))) return std::nullopt;
    // The text is added separately because `xmlNewChild` would read "&" in its content as the
    // start of an entity reference, while `xmlNodeAddContent` takes raw text.
    xmlNodeAddContent(element, XmlText{text}.Get());
    return CXmlNode{std::move(indentation), *owner_, tree_, element};
}

std::string IntToText(int32_t value) { return std::to_string(value); }

// The cast keeps the low 8 bits: 300 gives "44" and -1 gives "255".
std::string ByteToText(int32_t value) { return IntToText(static_cast<uint8_t>(value)); }

}  // namespace odentra
