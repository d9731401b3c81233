#pragma once

// Plain values as rows of a path and a variable, so that one table both reads and writes them.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "header/xml/xml_document.h"

namespace odentra {

struct XmlField {
    /// "Name" or "Parent/Name". Rows with the same parent stand together.
    std::string_view path;
    std::variant<int32_t*, bool*, float*, std::string*> value;
};

using XmlFields = std::vector<XmlField>;

/// False, and the variable unchanged, when the element is missing. A malformed number gives 0.
bool ReadField(const CXmlNode& node, const XmlField& field);
void ReadFields(const CXmlNode& node, const XmlFields& fields);

void WriteFields(CXmlNode& node, const XmlFields& fields);

/// The bytes of a binary child; empty when it is missing or not binary.
Bytes ReadBinaryField(const CXmlNode& node, std::string_view path);

/// Writes an element that holds the fields and then, unless it is empty, `data` as "Data".
void WriteBlock(CXmlNode& node, std::string_view name, const XmlFields& fields, ByteSpan data = {});

}  // namespace odentra
