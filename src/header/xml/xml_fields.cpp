/*
 * Moves values between XML elements and variables by way of rows that pair a path with a typed
 * pointer. Reading looks up each path and lets the pointer's type choose a `Parse` overload;
 * writing picks a `Format` overload the same way. Neighbouring rows with one parent become one
 * block.
 */
#include "header/xml/xml_fields.h"

#include "platform/numbers.h"

namespace odentra {
namespace {

constexpr int kDecimals = 6;

void Parse(const std::string& text, int32_t& value) { value = ParseLeadingInt(text); }
// Nonzero counts as true, so "2" reads as true, while text without a number reads as false.
void Parse(const std::string& text, bool& value) { value = ParseLeadingInt(text) != 0; }
void Parse(const std::string& text, float& value) {
    value = static_cast<float>(ParseLeadingDouble(text));
}
void Parse(const std::string& text, std::string& value) { value = text; }

std::string Format(int32_t value) { return IntToText(value); }
std::string Format(bool value) { return ByteToText(value ? 1 : 0); }
std::string Format(float value) { return FormatFixed(value, kDecimals); }
std::string Format(const std::string& value) { return value; }

// "Size/Width" gives "Size"; a plain "Width" gives an empty view, which `WriteFields` takes as no
// parent.
std::string_view ParentOf(const XmlField& field) {
    const size_t slash = field.path.find('/');
    return slash == std::string_view::npos ? std::string_view{} : field.path.substr(0, slash);
}

void WriteField(CXmlNode& parent, const XmlField& field) {
    // Without a slash `find` gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    const std::string_view name = field.path.substr(field.path.find('/') + 1);
    parent.WriteElement(name,
                        std::visit([](const auto* value) { return Format(*value); }, field.value));
}

}  // namespace

bool ReadField(const CXmlNode& node, const XmlField& field) {
    const auto element = node.SelectNode(field.path);
    if (!element) return false;
    std::visit([&](auto* value) { Parse(element->GetText(), *value); }, field.value);
    return true;
}

void ReadFields(const CXmlNode& node, const XmlFields& fields) {
    for (const XmlField& field : fields) ReadField(node, field);
}

void WriteFields(CXmlNode& node, const XmlFields& fields) {
    for (auto first = fields.begin(); first != fields.end();) {
        const std::string_view parent = ParentOf(*first);
        // `last` ends up behind the run of rows that share a parent: "A/X", "A/Y", "B" make one
        // block A with two fields, then B. Rows of one parent that stand apart would make two
        // elements A.
        auto last = first + 1;
        if (parent.empty()) {
            WriteField(node, *first);
        } else {
            while (last != fields.end() && ParentOf(*last) == parent) ++last;
            WriteBlock(node, parent, {first, last});
        }
        first = last;
    }
}

Bytes ReadBinaryField(const CXmlNode& node, std::string_view path) {
    const auto element = node.SelectNode(path);
    return element ? element->GetBinary().value_or(Bytes{}) : Bytes{};
}

void WriteBlock(CXmlNode& node, std::string_view name, const XmlFields& fields, ByteSpan data) {
    auto block = node.AddElement(name);
    if (!block) return;
    for (const XmlField& field : fields) WriteField(*block, field);
    if (!data.empty()) block->WriteBinaryElement("Data", data);
    // Puts the block's end tag on a line of its own, at the block's depth.
    block->AddIndent(false);
}

}  // namespace odentra
