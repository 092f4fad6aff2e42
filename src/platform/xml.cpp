/*
 * Searches an element tree and writes it back as markup. Lookups go through node(), which puts an
 * empty node in place of an absent element, so they find nothing instead of failing. A node keeps
 * the text before each child with that child and the rest in `lastText`; the walks take them in
 * this order to follow the document.
 */
#include "platform/xml.h"

#include "platform/xml_node.h"

#include <QXmlStreamWriter>

namespace a320 {
namespace {

// With "a" before a child that holds "c", and "d" after it, the result is "acd".
void appendText(const XmlNode& node, QString& text) {
    for (const XmlNode::Child& child : node.children) {
        text += child.textBefore;
        appendText(*child.node, text);
    }
    text += node.lastText;
}

void writeElement(const XmlNode& node, QXmlStreamWriter& writer);

void writeInside(const XmlNode& node, QXmlStreamWriter& writer) {
    for (const XmlNode::Child& child : node.children) {
        writer.writeCharacters(child.textBefore);
        writeElement(*child.node, writer);
    }
    // Writing even an empty text closes the start tag, so an element with nothing inside would
    // lose its short self-closing form.
    if (!node.lastText.isEmpty())
        writer.writeCharacters(node.lastText);
}

void writeElement(const XmlNode& node, QXmlStreamWriter& writer) {
    writer.writeStartElement(node.name);
    for (const XmlAttribute& attribute : node.attributes)
        writer.writeAttribute(attribute.name, attribute.value);
    writeInside(node, writer);
    writer.writeEndElement();
}

} // namespace

XmlElement XmlElement::parse(const QByteArray& bytes) {
    return XmlElement(readXmlDocument(bytes));
}

XmlElement XmlElement::parse(const QString& text) {
    return XmlElement(readXmlDocument(text));
}

const XmlNode& XmlElement::node() const {
    // Static, because name() and attributes() return references into it.
    static const XmlNode absent;
    return node_ ? *node_ : absent;
}

const QString& XmlElement::name() const {
    return node().name;
}

qint64 XmlElement::line() const {
    return node().line;
}

const std::vector<XmlAttribute>& XmlElement::attributes() const {
    return node().attributes;
}

QString XmlElement::attribute(QAnyStringView name) const {
    // A missing attribute and an empty one look alike here; findAttribute() tells them apart.
    return findAttribute(name).value_or(QString());
}

std::optional<QString> XmlElement::findAttribute(QAnyStringView name) const {
    for (const XmlAttribute& attribute : attributes()) {
        if (name == attribute.name)
            return attribute.value;
    }
    return std::nullopt;
}

std::vector<XmlElement> XmlElement::children() const {
    std::vector<XmlElement> found;
    // Each result shares ownership of its own subtree, so it stays valid after the root is
    // dropped, but it does not keep its parent.
    for (const XmlNode::Child& child : node().children)
        found.push_back(XmlElement(child.node));
    return found;
}

std::vector<XmlElement> XmlElement::children(QAnyStringView name) const {
    std::vector<XmlElement> found = children();
    std::erase_if(found, [name](const XmlElement& child) { return name != child.name(); });
    return found;
}

XmlElement XmlElement::child(QAnyStringView name) const {
    for (const XmlNode::Child& child : node().children) {
        if (name == child.node->name)
            return XmlElement(child.node);
    }
    return {};
}

std::vector<XmlElement> XmlElement::select(const QString& path) const {
    std::vector<XmlElement> found{*this};
    for (const QString& name : path.split('/')) {
        // Each name replaces the elements found so far with their matching children. For
        // "steps/drill", with two `steps` holding two and three drills, the count goes from one to
        // two to five. Once a name matches nothing, the result stays empty.
        for (const XmlElement& parent : std::exchange(found, {}))
            std::ranges::move(parent.children(name), std::back_inserter(found));
    }
    return found;
}

std::vector<XmlElement> XmlElement::descendants(QAnyStringView name) const {
    std::vector<XmlElement> found;
    collect(name, found);
    return found;
}

// Adds an element before what lies below it, which gives document order. A match inside another
// match is found as well.
void XmlElement::collect(QAnyStringView name, std::vector<XmlElement>& found) const {
    for (const XmlElement& child : children()) {
        if (name == child.name())
            found.push_back(child);
        child.collect(name, found);
    }
}

QString XmlElement::text() const {
    QString text;
    appendText(node(), text);
    return text.trimmed();
}

QString XmlElement::innerXml() const {
    QString markup;
    QXmlStreamWriter writer(&markup);
    // The writer escapes text, so an ampersand comes out as an entity here, while text() returns
    // it plain.
    writeInside(node(), writer);
    return markup.trimmed();
}

QString XmlElement::content() const {
    // Escaped markup was parsed into plain text, which text() returns as usable markup; innerXml()
    // would escape it again.
    return node().children.empty() ? text() : innerXml();
}

QString XmlElement::toXml() const {
    QString markup;
    QXmlStreamWriter writer(&markup);
    // Tests `node_` itself, because the empty node from node() would be written as an element
    // without a name.
    if (node_)
        writeElement(*node_, writer);
    return markup;
}

} // namespace a320
