/*
 * Owns a libxml2 document with its XPath context, and runs queries and moves nodes on it without
 * invalidating handles. Removed nodes are parked in the tree until they are moved back or the tree
 * dies.
 */
#include "header/xml/xml_tree.h"

#include <libxml/globals.h>

#include <algorithm>

#include "platform/text.h"

namespace odentra {

XmlTree::XmlTree(XmlDocOwner document)
    : document_(std::move(document)), xpath_(xmlXPathNewContext(document_.get())) {}

std::optional<std::vector<xmlNode*>> XmlTree::Match(xmlNode* origin, std::string_view xpath) {
    const QuietXml quiet;
    const XmlOwner<xmlXPathObject, xmlXPathFreeObject> result{
        xmlXPathNodeEval(origin, XmlText{xpath}.Get(), xpath_.get())};
    // A valid path without a match still gives a node set, and so an empty vector.
    if (!result || result->type != XPATH_NODESET) return std::nullopt;
    std::vector<xmlNode*> nodes;
    for (int i = 0; i < xmlXPathNodeSetGetLength(result->nodesetval); ++i) {
        xmlNode* node = result->nodesetval->nodeTab[i];
        // A namespace node dies with the result; the document stands for it as something else that
        // is neither an element nor a child.
        nodes.push_back(node->type == XML_NAMESPACE_DECL ? reinterpret_cast<xmlNode*>(Document())
                                                         : node);
    }
    return nodes;
}

void XmlTree::Remove(xmlNode* node) {
    xmlUnlinkNode(node);
    // An unlinked node is no longer freed with the document, so the tree takes ownership here.
    removed_.emplace_back(node);
}

void XmlTree::Move(xmlNode* node, xmlNode* parent) {
    xmlUnlinkNode(node);
    const auto kept =
        std::ranges::find(removed_, node, [](const auto& owner) { return owner.get(); });
    // A parked node must be released, or both the document and `removed_` would free it.
    xmlAddChild(parent, kept == removed_.end() ? node : kept->release());
}

QuietXml::QuietXml() : handler_(xmlGenericError), context_(xmlGenericErrorContext) {
    xmlSetGenericErrorFunc(nullptr, Ignore);
}

// Restoring the saved handler lets these objects nest.
QuietXml::~QuietXml() { xmlSetGenericErrorFunc(context_, handler_); }

XmlText::XmlText(std::string_view text) : utf8_(Cp1252ToUtf8(text)) {
    // Bytes of multi-byte UTF-8 characters are 128 or more, so none is cut; a signed char would
    // make them negative and drop them.
    std::erase_if(utf8_, [](unsigned char byte) {
        return byte < ' ' && byte != '\t' && byte != '\n' && byte != '\r';
    });
}

std::string_view Utf8View(const xmlChar* text) {
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace odentra
