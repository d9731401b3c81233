/*
 * Wraps a libxml2 document: loads and saves files, runs stylesheets and hands out nodes by XPath.
 * Operations on an existing tree go through Begin, which clears the last error and refuses to work
 * without a tree, so callers must read an error before the next call. The error of a failed load
 * is also kept in parseError_ until the document is created anew. Files are written as UTF-8, and
 * only after the whole text has been built in memory.
 */
#include "header/xml/xml_document.h"

#include <libxml/parser.h>
#include <libxml/xmlsave.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xsltutils.h>

#include <algorithm>
#include <climits>

#include "header/xml/xml_tree.h"
#include "platform/file.h"
#include "platform/text.h"

namespace odentra {
namespace {

constexpr const char* kRootIndentation = "\n";
constexpr const char* kEncoding = "UTF-8";

// Without further options the parser keeps blanks, loads no DTD, substitutes no entity and limits
// the depth to 256, which in turn limits every recursion over a loaded file.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

std::optional<std::string> Serialise(xmlDoc* document, int options) {
    const QuietXml quiet;
    const XmlOwner<xmlBuffer, xmlBufferFree> buffer{xmlBufferCreate()};
    xmlSaveCtxt* writer = xmlSaveToBuffer(buffer.get(), kEncoding, options | XML_SAVE_AS_XML);
    if (writer == nullptr) return std::nullopt;
    const bool written = xmlSaveDoc(writer, document) >= 0;
    // The writer is closed even after a failed write, since closing frees it, and before the
    // buffer is read, since closing flushes the rest into it.
    if (xmlSaveClose(writer) < 0 || !written) return std::nullopt;
    return std::string{Utf8View(xmlBufferContent(buffer.get()))};
}

// A stylesheet sees its document and nothing else: no files, no network, no console.
bool ConfineStylesheets() {
    // Static because libxslt keeps the pointer instead of a copy, and uses these rules as the
    // default for the whole process.
    static const XmlOwner<xsltSecurityPrefs, xsltFreeSecurityPrefs> rules{xsltNewSecurityPrefs()};
    for (const auto access :
         {XSLT_SECPREF_READ_FILE, XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY,
          XSLT_SECPREF_READ_NETWORK, XSLT_SECPREF_WRITE_NETWORK}) {
        // One rule that cannot be set is enough to refuse every stylesheet, as Transform remembers
        // the result.
        if (xsltSetSecurityPrefs(rules.get(), access, xsltSecurityForbid) != 0) return false;
    }
    xsltSetDefaultSecurityPrefs(rules.get());
    xsltSetGenericErrorFunc(nullptr, QuietXml::Ignore);
    return true;
}

XmlOwner<xsltStylesheet, xsltFreeStylesheet> Compile(xmlDoc* stylesheet) {
    // Compiling may alter the tree and takes it over, so it gets a copy and the caller's document
    // stays usable.
    XmlDocOwner copy{xmlCopyDoc(stylesheet, 1)};
    XmlOwner<xsltStylesheet, xsltFreeStylesheet> compiled{xsltParseStylesheetDoc(copy.get())};
    if (compiled) {
        // After success xsltFreeStylesheet frees the tree, so the copy gives it up here; after a
        // failure the copy's owner still frees it.
        compiled->doc = copy.release();
        xmlFree(compiled->encoding);
        // Overrides the encoding that the stylesheet asks for, because Transform reads the result
        // as UTF-8. The string must come from libxml2's allocator, as the stylesheet frees it.
        compiled->encoding = xmlCharStrdup(kEncoding);
    }
    return compiled;
}

std::optional<std::string> Transform(xmlDoc* document, xmlDoc* stylesheet) {
    static const bool confined = ConfineStylesheets();
    const QuietXml quiet;
    const auto compiled = confined ? Compile(stylesheet) : nullptr;
    if (!compiled) return std::nullopt;
    const XmlDocOwner source{xmlCopyDoc(document, 1)};  // A stylesheet may strip its white space.
    const XmlDocOwner result{xsltApplyStylesheet(compiled.get(), source.get(), nullptr)};
    xmlChar* bytes = nullptr;
    int length = 0;
    // Saved through the stylesheet, so that its output settings apply.
    if (!result || xsltSaveResultToString(&bytes, &length, result.get(), compiled.get()) != 0) {
        return std::nullopt;
    }
    std::string text{Utf8View(bytes)};
    xmlFree(bytes);
    return text;
}

}  // namespace

CXmlDocument::CXmlDocument() {
    xmlInitParser();
    CreateDocument();
}

CXmlDocument::~CXmlDocument() = default;

void CXmlDocument::CreateDocument() {
    // The old tree goes first. If no new one can be made, Begin fails until a later call succeeds
    // in making one.
    ReleaseDocument();
    ClearError();
    parseError_ = {};
    XmlDocOwner document{xmlNewDoc(nullptr)};
    if (!document) return SetUnknownError();
    tree_ = std::make_shared<XmlTree>(std::move(document));
}

void CXmlDocument::ReleaseDocument() { tree_.reset(); }

bool CXmlDocument::Load(const Path& path) {
    // Starts from an empty document, so a failed load leaves no earlier content behind.
    CreateDocument();
    const QuietXml quiet;
    const auto bytes = ReadWholeFile(path);
    const XmlOwner<xmlParserCtxt, xmlFreeParserCtxt> parser{xmlNewParserCtxt()};
    // The parser takes the size as an int, so a larger file must be refused before the cast.
    if (!parser || !bytes || bytes->size() > INT_MAX) {
        SetError(XmlError::CannotRead);
    } else if (XmlDocOwner document{xmlCtxtReadMemory(
                   parser.get(), reinterpret_cast<const char*>(bytes->data()),
                   static_cast<int>(bytes->size()), nullptr, nullptr, kParseOptions)}) {
        tree_ = std::make_shared<XmlTree>(std::move(document));
        return true;
    } else if (const xmlError* fault = xmlCtxtGetLastError(parser.get()); fault && fault->message) {
        // The code is the parser's own number, so callers may meet values straight from libxml2.
        SetError(XmlError{fault->code}, Utf8ToCp1252(fault->message));
    } else {
        SetUnknownError();
    }
    // Later calls clear error_; this copy lets CaptureParseError bring the reason back.
    parseError_ = error_;
    return false;
}

bool CXmlDocument::Save(const Path& path) {
    return Begin() && Write(Serialise(tree_->Document(), 0), path);
}

bool CXmlDocument::SaveTransformed(const CXmlDocument& stylesheet, const Path& path) {
    if (!Begin()) return false;
    const auto text = stylesheet.tree_ ? Transform(tree_->Document(), stylesheet.tree_->Document())
                                       : std::nullopt;
    // A stylesheet without a tree and a failed transformation both give CannotTransform and leave
    // the target file alone; a failed write gives CannotWrite.
    return text ? Write(text, path) : CheckResult(XmlError::CannotTransform);
}

std::string CXmlDocument::GetXml() {
    if (!Begin()) return {};
    // Written without a declaration, which would name UTF-8 while the returned text is in code
    // page 1252.
    return Utf8ToCp1252(Serialise(tree_->Document(), XML_SAVE_NO_DECL).value_or(""));
}

std::optional<CXmlNode> CXmlDocument::SelectNode(std::string_view xpath) {
    return Begin() ? Top().SelectNode(xpath) : std::nullopt;
}

std::optional<CXmlNode> CXmlDocument::GetRoot() { return SelectNode("/*"); }

void CXmlDocument::AddComment(std::string_view text) {
    if (!Begin()) return;
    const XmlText comment{text};
    const std::string_view utf8 = Utf8View(comment.Get());
    // XML forbids both in a comment, and libxml2 would write them unchecked. A refused text goes
    // on as null, which Append reports as BadArgument.
    const bool allowed = utf8.find("--") == std::string_view::npos && !utf8.ends_with('-');
    Append(allowed ? xmlNewDocComment(tree_->Document(), comment.Get()) : nullptr);
}

void CXmlDocument::AddProcessingInstruction(std::string_view target, std::string_view data) {
    // XML reserves this target in upper and lower case, and the serialiser writes the declaration
    // itself, so the request is dropped without an error.
    if (!Begin() || EqualsIgnoringCase(target, "xml")) return;
    const XmlText name{target};
    const XmlText content{data};
    // A "?>" in the data would end the instruction early and spill the rest into the document.
    const bool allowed =
        name.IsName() && Utf8View(content.Get()).find("?>") == std::string_view::npos;
    Append(allowed ? xmlNewDocPI(tree_->Document(), name.Get(), content.Get()) : nullptr);
}

std::optional<CXmlNode> CXmlDocument::CreateRoot(std::string_view name, std::string_view text) {
    if (!Begin()) return std::nullopt;
    // Only elements count here, so a comment may be added before the root, as a group's Save does.
    if (xmlDocGetRootElement(tree_->Document()) == nullptr) {
        return Top().AppendElement(name, text, kRootIndentation);
    }
    SetError(XmlError::BadArgument);
    return std::nullopt;
}

void CXmlDocument::AddRoot(std::string_view name, std::string_view text) { CreateRoot(name, text); }

void CXmlDocument::ClearError() { error_ = {}; }

void CXmlDocument::SetError(XmlError code, std::string_view text) {
    std::string line = text.empty() ? GetErrorText(code) : std::string{text};
    // Parser messages end with a line break, which becomes a blank here and is trimmed below.
    std::ranges::replace_if(
        line, [](char c) { return c == '\n' || c == '\r'; }, ' ');
    error_ = {code, std::string{Trim(line, kWhiteSpace)}};
}

void CXmlDocument::SetUnknownError() { SetError(XmlError::Unknown); }

void CXmlDocument::CaptureParseError() { error_ = parseError_; }

bool CXmlDocument::CheckResult(XmlError code) {
    // None leaves an earlier error as it is; clearing is left to Begin.
    if (code != XmlError::None) SetError(code);
    return code == XmlError::None;
}

// Every operation starts with a clear error, and needs a document.
bool CXmlDocument::Begin() {
    ClearError();
    return CheckResult(tree_ ? XmlError::None : XmlError::Unknown);
}

CXmlNode CXmlDocument::Top() {
    // The cast works because libxml2 gives documents and nodes the same leading members, and its
    // tree calls accept a document as the parent.
    return {kRootIndentation, *this, tree_, reinterpret_cast<xmlNode*>(tree_->Document())};
}

void CXmlDocument::Append(xmlNode* node) {
    // On success the tree owns the node. A null node from a refused text also fails here.
    if (xmlAddChild(Top().node_, node) == nullptr) SetError(XmlError::BadArgument);
}

bool CXmlDocument::Write(const std::optional<std::string>& content, const Path& path) {
    // Without content ReplaceFile is not called, so a failed serialisation leaves the target
    // alone. The text goes to the draft path, not to the target itself.
    const bool written = content && ReplaceFile(path, [&](const Path& draft) {
                             return WriteWholeFile(draft, AsBytes(*content));
                         });
    return CheckResult(written ? XmlError::None : XmlError::CannotWrite);
}

}  // namespace odentra
