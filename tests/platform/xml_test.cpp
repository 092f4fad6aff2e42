/*
 * Pins down how an XML parser and its element type behave: lookups keep document order, absent
 * elements can be queried without a check, content comes back as markup, and writing drops
 * comments and blank text. Documents that are malformed, declare entities or are extremely deep or
 * wide must end in an Error.
 */
#include "platform/log.h"
#include "platform/xml.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace a320 {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Xml, KeepsAttributesAndElementsInDocumentOrder) {
    const XmlElement root = XmlElement::parse(R"(<r z=" 1 " a="" m="x">
        <steps><drill n="1"/><other><drill n="deep"/></other></steps>
        <steps><!-- none --><drill n="2"/></steps></r>)");
    const auto numbers = [](const std::vector<XmlElement>& elements) {
        QString text;
        for (const XmlElement& element : elements)
            text += element.attribute("n") + ';';
        return text;
    };

    QString attributes;
    for (const auto& [name, value] : root.attributes())
        attributes += name + '=' + value + ';';
    EXPECT_EQ(attributes, "z= 1 ;a=;m=x;");
    // An attribute that is present but empty differs from an absent one, and names are
    // case-sensitive.
    EXPECT_EQ(root.findAttribute("a"), "");
    EXPECT_EQ(root.findAttribute("A"), std::nullopt);
    // select() follows the path one level at a time through both `steps`, so the drill inside
    // `other` is not matched; descendants() finds it at its place in document order.
    EXPECT_EQ(numbers(root.select("steps/drill")), "1;2;");
    EXPECT_EQ(numbers(root.descendants("drill")), "1;deep;2;");
    // A missing child is an empty element that tests false, so lookups can be chained.
    EXPECT_FALSE(root.child("missing").child("drill"));
    EXPECT_EQ(root.child("missing").attribute("n"), "");
}

TEST(Xml, ContentIsMarkupWhetherWrittenOutOrEscaped) {
    const XmlElement root = XmlElement::parse(R"(<r>
        <mixed> A &amp; <b c="d">B</b> <i>C</i><br/>D </mixed>
        <escaped>&lt;b>B<![CDATA[</b>]]></escaped></r>)");
    // The outer blanks go, the inner ones stay, and &amp; remains escaped because the result is
    // markup. text() drops the tags, and `br` leaves no gap: "CD".
    EXPECT_EQ(root.child("mixed").content(), R"(A &amp; <b c="d">B</b> <i>C</i><br/>D)");
    EXPECT_EQ(root.child("mixed").text(), "A & B CD");
    EXPECT_EQ(root.child("escaped").content(), "<b>B</b>");
}

TEST(Xml, WritesADocumentBackWithoutItsTrimmings) {
    const XmlElement root =
        XmlElement::parse("<?xml version='1.0' encoding='ISO-8859-1'?>\n"
                          "<r b='1&#10;2' a='\xb0'>\n <!-- c --><?p i?><e/>\n</r>");
    // Byte B0 is the degree sign in the declared encoding. The line feed must stay a character
    // reference, since a raw one in an attribute is read back as a space.
    EXPECT_EQ(root.toXml(), "<r b=\"1&#10;2\" a=\"°\"><e/></r>");
}

TEST(Xml, RefusesBrokenAndHostileDocuments) {
    QString wide = "<r";
    // The names all differ, so the document is well-formed and only its width can be the reason to
    // refuse it; the same holds for the depth of the nested one below.
    for (int index = 0; index < 100'000; ++index)
        wide += QString(" a%1=''").arg(index);
    const QString documents[] = {
        "",
        "<r>",
        "<r/><r/>",
        "<r>&nbsp;</r>",
        "<!DOCTYPE r [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><r>&e;</r>",
        "<!DOCTYPE r [<!ENTITY a 'aa'><!ENTITY b '&a;&a;'>]><r>&b;</r>",
        QString("<r>").repeated(100'000) + QString("</r>").repeated(100'000),
        wide + "/>",
    };
    for (const QString& document : documents)
        EXPECT_THROW(XmlElement::parse(document.toUtf8()), Error) << qPrintable(document.left(60));
    EXPECT_THAT([] { XmlElement::parse("<r>\n\n</s>"); },
                ThrowsMessage<Error>(HasSubstr("line 3")));
}

} // namespace
} // namespace a320
