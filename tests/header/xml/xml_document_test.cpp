/*
 * Tests build, load, query, transform and save documents through CXmlDocument and the elements it
 * hands out. Text crosses this interface as single bytes of the Windows-1252 code page, while
 * saved and transformed files hold UTF-8, so expected values differ between memory and disk.
 * Failures show as empty results or false, with the reason read from the document's last error
 * code. Input and output files live in the sandbox's test folder.
 */
#include "header/xml/xml_document.h"

#include <gtest/gtest.h>

#include "support/sandbox.h"

namespace odentra {
namespace {

using namespace test;

TEST(XmlDocument, IndentsWithTabsAndWritesOnlyWhatXmlAllows) {
    CXmlDocument document;
    document.AddProcessingInstruction("xml", "version='1.0'");
    // XML forbids two hyphens in a row inside a comment, so this one is refused and does not reach
    // the saved file.
    document.AddComment("a--b");
    EXPECT_EQ(document.GetLastErrorCode(), XmlError::BadArgument);
    auto root = document.CreateRoot("R");
    auto child = root->AddElement("A");
    child->SetIntAttribute("n", -3);
    // The control character 01H has no place in XML 1.0 and is dropped, the markup characters are
    // escaped, and 80H is the code page's euro sign.
    child->WriteElement("X", "<\x01&\x80");
    child->WriteByteElement("Y", 200);
    // With false, the break goes before the closing tag at the element's own depth: one tab for A,
    // none for R.
    child->AddIndent(false);
    root->AddIndent(false);
    EXPECT_FALSE(document.CreateRoot("S"));

    // The percent sign belongs to the file name and must not be decoded as a URL escape.
    ASSERT_TRUE(document.Save(TestFolder() / "a%20b.xml"));
    EXPECT_EQ(ReadTestFile(TestFolder() / "a%20b.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<R>\n\t<A n=\"-3\">\n\t\t<X>&lt;&amp;€</X>\n\t\t<Y>200</Y>\n\t</A>\n</R>\n");
}

TEST(XmlDocument, SelectsElementsOnly) {
    CXmlDocument document;
    ASSERT_TRUE(document.Load(WriteTestFile(
        "a.xml",
        "<?xml version='1.0' encoding='ISO-8859-1'?><R a='1'><A>\xE9<B>&#x3A9;</B></A><C/></R>")));
    auto root = document.GetRoot();
    // The text includes that of descendants; the omega in B has no byte in the code page and
    // becomes a question mark.
    EXPECT_EQ(root->GetText(), "\xE9?");
    EXPECT_FALSE(root->SelectNode("Absent"));
    EXPECT_EQ(document.GetLastErrorCode(), XmlError::None);
    // Finding nothing is no error, but finding an attribute is one, and reading an attribute
    // afterwards leaves the code standing.
    EXPECT_FALSE(root->SelectNode("@a"));
    EXPECT_EQ(root->GetAttribute("a"), "1");
    EXPECT_EQ(document.GetLastErrorCode(), XmlError::NotAnElement);
    const auto nodes = root->SelectNodes("A/node()");
    ASSERT_EQ(nodes.size(), 2U);
    // The text node keeps its place in the result as an empty entry, so B stays at index 1.
    EXPECT_FALSE(nodes[0]);

    // Only a child's name is accepted here, not a path.
    root->RemoveChild("A/B");
    EXPECT_EQ(document.GetLastErrorCode(), XmlError::BadArgument);
    root->RemoveChild("A");
    // B was selected before its parent A was removed, and must outlive it to be attached again.
    EXPECT_TRUE(root->AppendChild(*nodes[1]));
    EXPECT_EQ(document.GetXml(), "<R a=\"1\"><C/><B>?</B></R>\n");
}

TEST(XmlDocument, BinaryValuesNeedTheirDataType) {
    CXmlDocument document;
    auto root = document.CreateRoot("R");
    // One, two and three bytes cover each Base64 padding; FBH splits into 62 and 48, which are "+"
    // and "w".
    for (const auto& [bytes, text] :
         {std::pair{Bytes{0xFB}, "+w=="}, {{0xFF, 0xFF}, "//8="}, {{1, 2, 3}, "AQID"}}) {
        const auto element = root->AddBinaryElement("B", bytes);
        EXPECT_EQ(element->GetText(), text);
        EXPECT_EQ(element->GetBinary(), bytes);
    }
    EXPECT_FALSE(root->AddBinaryElement("B", {})->GetBinary());
    EXPECT_FALSE(root->AddElement("B", "AQID")->GetBinary());
    EXPECT_EQ(document.GetLastErrorCode(), XmlError::WrongType);

    document.Load(WriteTestFile(
        "a.xml",
        "<R xmlns:t='urn:schemas-microsoft-com:datatypes' t:dt='bin.base64'>AQ\n\tID</R>"));
    // The type is recognised by its namespace, and white space within the Base64 text is skipped.
    EXPECT_EQ(document.GetRoot()->GetBinary(), (Bytes{1, 2, 3}));
}

TEST(XmlDocument, HexadecimalBinaryValuesGiveTheirBytes) {
    CXmlDocument document;
    ASSERT_TRUE(document.Load(WriteTestFile(
        "a.xml",
        "<R xmlns:t='urn:schemas-microsoft-com:datatypes'><B t:dt='bin.hex'>00fF7a</B>"
        "<B t:dt='bin.hex'>0a 0B\n\t10</B><B t:dt='bin.hex'>abc</B><B t:dt='bin.hex'>0g</B>"
        "<B t:dt='bin.hex'>4Q==</B><B t:dt='bin.hex'> </B><B t:dt='bin.hexa'>00</B></R>")));
    const auto elements = document.GetRoot()->SelectNodes("B");
    ASSERT_EQ(elements.size(), 7U);
    EXPECT_EQ(elements[0]->GetBinary(), (Bytes{0x00, 0xFF, 0x7A}));
    EXPECT_EQ(elements[1]->GetBinary(), (Bytes{0x0A, 0x0B, 0x10}));
    // In order: an odd number of digits, a character that is no digit, Base64 text, a blank value
    // and an unknown type.
    for (size_t i = 2; i < elements.size(); ++i) {
        EXPECT_FALSE(elements[i]->GetBinary()) << i;
        EXPECT_EQ(document.GetLastErrorCode(), XmlError::WrongType);
    }
}

TEST(XmlDocument, HostileFilesAreHarmless) {
    CXmlDocument document;
    const Path secret = WriteTestFile("secret.txt", "secret");
    ASSERT_TRUE(document.Load(WriteTestFile(
        "a.xml", "<!DOCTYPE R [<!ENTITY e SYSTEM '" + secret.string() + "'>]><R>a&e;b</R>")));
    // The external entity adds nothing to the text: the file it names is not read in.
    EXPECT_EQ(document.GetRoot()->GetText(), "ab");

    std::string deep;
    for (int i = 0; i < 1000; ++i) deep = "<A>" + deep + "</A>";
    for (const Path& path : {WriteTestFile("deep.xml", deep), WriteTestFile("empty.xml", ""),
                             WriteTestFile("cut.xml", "<R>"), TestFolder() / "none.xml"}) {
        EXPECT_FALSE(document.Load(path)) << path;
        EXPECT_NE(document.GetLastErrorCode(), XmlError::None);
        EXPECT_NE(document.GetLastErrorText(), "");
    }
}

TEST(XmlDocument, TransformsToUtf8AndReportsFailure) {
    CXmlDocument document;
    document.AddRoot("R", "\xE9");
    CXmlDocument stylesheet;
    stylesheet.Load(
        WriteTestFile("s.xsl",
                      "<stylesheet version='1.0' xmlns='http://www.w3.org/1999/XSL/Transform'>"
                      "<output method='text' encoding='UTF-16'/>"
                      "<template match='R'>[<value-of select='.'/>]</template></stylesheet>"));
    const Path path = TestFolder() / "out.txt";
    EXPECT_TRUE(document.SaveTransformed(stylesheet, path));
    EXPECT_FALSE(document.SaveTransformed(stylesheet, TestFolder() / "none" / "out.txt"));
    EXPECT_FALSE(document.SaveTransformed(document, path));
    // The output is UTF-8 although the stylesheet asks for UTF-16, and the failed transformation
    // before this left the file as it was.
    EXPECT_EQ(ReadTestFile(path), "[é]");
}

}  // namespace
}  // namespace odentra
