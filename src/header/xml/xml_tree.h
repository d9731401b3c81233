#pragma once

// What the document and its nodes share of libxml2. Only their sources include this.

#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xpath.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace odentra {

template <auto kFree>
struct XmlDeleter {
    void operator()(auto* object) const { kFree(object); }
};

/// An object of libxml2 or libxslt, with the function that frees it.
template <typename T, auto kFree>
using XmlOwner = std::unique_ptr<T, XmlDeleter<kFree>>;
using XmlDocOwner = XmlOwner<xmlDoc, xmlFreeDoc>;

/// A document and the nodes that were removed from it, on which there may still be handles.
class XmlTree {
public:
    explicit XmlTree(XmlDocOwner document);

    xmlDoc* Document() const { return document_.get(); }

    /// The nodes that `xpath` selects from `origin`; nothing when it does not select nodes.
    std::optional<std::vector<xmlNode*>> Match(xmlNode* origin, std::string_view xpath);

    /// Unlinks `node` and keeps it for as long as the tree lives.
    void Remove(xmlNode* node);
    /// Makes `node`, removed or not, the last child of `parent`.
    void Move(xmlNode* node, xmlNode* parent);

private:
    XmlDocOwner document_;
    XmlOwner<xmlXPathContext, xmlXPathFreeContext> xpath_;
    std::vector<XmlOwner<xmlNode, xmlFreeNode>> removed_;
};

/// Keeps libxml2 from printing on this thread while it lives.
class QuietXml {
public:
    QuietXml();
    QuietXml(const QuietXml&) = delete;
    QuietXml& operator=(const QuietXml&) = delete;
    ~QuietXml();

    static void Ignore(void* /*context*/, const char* /*format*/, ...) {}

private:
    xmlGenericErrorFunc handler_;
    void* context_;
};

/// A code page 1252 text as libxml2 takes it: UTF-8, less the characters that XML forbids.
class XmlText {
public:
    explicit XmlText(std::string_view text);

    const xmlChar* Get() const { return reinterpret_cast<const xmlChar*>(utf8_.c_str()); }
    bool IsName() const { return xmlValidateName(Get(), 0) == 0; }

private:
    std::string utf8_;
};

/// The UTF-8 bytes of a libxml2 text, which may be null.
std::string_view Utf8View(const xmlChar* text);

}  // namespace odentra
