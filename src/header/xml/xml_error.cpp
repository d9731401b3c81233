/*
 * Maps error codes to fixed English lines, with one shared fallback text; it keeps no state.
 */
#include "header/xml/xml_error.h"

namespace odentra {

std::string GetErrorText(XmlError code) {
    switch (code) {
        case XmlError::EmptyPath: return "No file name was given.";
        case XmlError::CannotWrite: return "The file cannot be written.";
        case XmlError::CannotRead: return "The file cannot be read.";
        case XmlError::WrongType: return "The data is of the wrong type.";
        case XmlError::NotAnElement: return "The selected node is not an element.";
        case XmlError::BadArgument: return "XML does not allow this name, text, path or node here.";
        case XmlError::CannotTransform: return "The stylesheet cannot be applied.";
        // `None`, `Unknown` and the parser's own numbers have no case above, so they all get the
        // fallback instead of an empty text.
        default: return GetUnknownErrorText();
    }
}

std::string GetUnknownErrorText() { return "Unknown error reason..."; }

}  // namespace odentra
