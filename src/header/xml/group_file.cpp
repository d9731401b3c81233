// The file level of the groups: one way to load and save series, templates and contexts.

#include <new>

#include "header/xml/group_data.h"
#include "platform/folders.h"
#include "platform/text.h"

namespace odentra {
namespace {

// A path of blanks alone becomes empty, which both Load and Save refuse with EmptyPath.
Path Trimmed(const Path& path) { return Trim(path.native(), kWhiteSpace); }

}  // namespace

// The checks all come before ReadXml, so a file that is missing, malformed or of another kind
// changes only the last error.
bool CCoreGroupData::Load(const Path& path, bool withIcon) try {
    CXmlDocument document;
    if (document.GetLastErrorCode() != XmlError::None) return false;
    const Path source = Trimmed(path);
    if (source.empty()) return Fail(XmlError::EmptyPath);
    // GetRoot clears the document's error on its way in, so it must not run after a failed Load,
    // or Fail would lose the reason.
    const auto root = document.Load(source) ? document.GetRoot() : std::nullopt;
    if (!root) return Fail(document);
    const std::string name = root->GetName();
    if (name != Format().root && name != Format().otherRoot) return Fail(XmlError::WrongType);

    ReadXml(*root);
    if (withIcon) ReadIcon(*root);
    SetLoadedPath(source);
    return true;
} catch (const std::bad_alloc&) {
    return Fail(XmlError::CannotRead);
}

bool CCoreGroupData::Save(const Path& path) try {
    CXmlDocument document;
    const Path target = Trimmed(path);
    if (target.empty()) return Fail(XmlError::EmptyPath);
    document.AddComment(Format().comment);
    auto root = document.CreateRoot(Format().root);
    if (!root) return Fail(document);
    // Must precede WriteXml, which writes the identifier. It also makes the target the chosen path
    // for the next Save().
    if (GetIdentifier().empty()) IdentifyAs(target);

    WriteXml(*root);
    WriteIcon(*root);
    root->AddIndent(false);
    return document.Save(target) || Fail(document);
} catch (const std::bad_alloc&) {
    return Fail(XmlError::CannotWrite);
}

// A path that the caller chose goes before the loaded one. An identifier read from a file is never
// a chosen path.
bool CCoreGroupData::Save() { return Save(ChosenPath().value_or(values_.loadedPath)); }

bool CCoreGroupData::Fail(XmlError code) {
    SetLastError(code, GetErrorText(code));
    return false;
}

bool CCoreGroupData::Fail(const CXmlDocument& document) {
    SetLastError(document.GetLastErrorCode(), document.GetLastErrorText());
    return false;
}

std::vector<Path> ListGroupFiles(const Path& folder, std::string_view extension) {
    const Path place = Trimmed(folder).empty() ? "." : Trimmed(folder);
    std::vector<Path> paths;
    for (const std::string& name : ListFolder(place)) {
        // With ".fms", both "a.fms" and "B.FMS" pass.
        if (EndsWithIgnoringCase(name, extension) && FileExists(place / name)) {
            paths.push_back(place / name);
        }
    }
    return paths;
}

}  // namespace odentra
