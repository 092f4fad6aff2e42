/*
 * Builds a tree of XmlNode from bytes or text with Qt's stream reader. The attributes are counted
 * on the raw text before the reader sees it, since the reader's own work on a tag grows with the
 * square of their number. readTree() then makes the nodes, drops indentation and turns each
 * failure into an Error with a line number.
 */
#include "platform/xml_node.h"

#include "platform/log.h"

#include <QStringDecoder>
#include <QXmlStreamReader>

namespace a320 {
namespace {

/// Walking and freeing the tree recurse, so its depth is bounded.
constexpr std::size_t deepestNesting = 200;
/// The reader compares each attribute of a tag with every other.
constexpr int mostAttributes = 500;

[[noreturn]] void fail(qint64 line, const QString& reason) {
    throw Error(QString("XML error in line %1: %2").arg(line).arg(reason));
}

// Counts quoted values, one for each attribute, without parsing the document. 500 in a tag pass,
// and the next one raises the Error.
void checkAttributeCounts(QStringView text) {
    int values = 0;
    bool inTag = false;
    QChar quote;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text[at];
        // XML allows no bare "<" inside an attribute value, so this starts afresh even when a
        // quote is open.
        if (character == '<') {
            const QStringView rest = text.mid(at + 1);
            // Comments, declarations and processing instructions are not counted, so an apostrophe
            // in a comment opens no value.
            inTag = !rest.startsWith('!') && !rest.startsWith('?');
            values = 0;
            quote = {};
        } else if (!quote.isNull()) {
            // Only the same kind of quote ends a value; a ">" or the other quote inside it changes
            // nothing.
            quote = character == quote ? QChar() : quote;
        } else if (character == '>') {
            inTag = false;
        } else if (inTag && (character == '"' || character == '\'')) {
            quote = character;
            if (++values > mostAttributes)
                fail(text.left(at).count('\n') + 1, "Too many attributes.");
        }
    }
}

bool isBlank(const QString& text) {
    // True for an empty text too. A no-break space lies above the space and counts as text.
    return std::ranges::all_of(text, [](QChar character) { return character <= QChar(' '); });
}

/// Drops indentation. One character of it stays between two elements, where it may part two words.
QString takeText(XmlNode& node, bool beforeElement) {
    QString text = std::exchange(node.lastText, {});
    if (!isBlank(text))
        return text;
    // A line break and four spaces shrink to the line break between two elements, and to nothing
    // before the first child or the end tag.
    return beforeElement && !node.children.empty() ? text.left(1) : QString();
}

std::shared_ptr<XmlNode> startElement(const QXmlStreamReader& reader) {
    auto node = std::make_shared<XmlNode>();
    node->name = reader.qualifiedName().toString();
    node->line = reader.lineNumber();
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        node->attributes.push_back(
            {attribute.qualifiedName().toString(), attribute.value().toString()});
    return node;
}

std::shared_ptr<const XmlNode> readTree(QXmlStreamReader& reader) {
    // Names keep their prefixes as written, and a prefix needs no declaration.
    reader.setNamespaceProcessing(false);
    XmlNode document;
    // The path from the document node to the innermost open element. The plain pointers stay valid
    // because each parent's children own the nodes, and a growing vector moves only the shared
    // pointers.
    std::vector<XmlNode*> open{&document};
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        XmlNode& current = *open.back();
        if (token == QXmlStreamReader::StartElement) {
            // The document node counts as well, so 200 nested elements pass and the 201st fails.
            if (open.size() > deepestNesting)
                fail(reader.lineNumber(), "Elements are nested too deeply.");
            const std::shared_ptr<XmlNode> element = startElement(reader);
            current.children.push_back({takeText(current, true), element});
            open.push_back(element.get());
        } else if (token == QXmlStreamReader::EndElement) {
            current.lastText = takeText(current, false);
            open.pop_back();
        } else if (token == QXmlStreamReader::Characters) {
            // One run of text can come in several pieces, for instance around a comment, so they
            // are joined.
            current.lastText += reader.text();
        } else if (token == QXmlStreamReader::EntityReference ||
                   (token == QXmlStreamReader::DTD && reader.text().contains('['))) {
            // A plain document type passes; one with a bracketed part, where entities are
            // declared, does not. Built-in entities such as the ampersand's arrive as characters.
            fail(reader.lineNumber(), "Entities and other declarations are not supported.");
        }
    }
    if (reader.hasError() || document.children.empty())
        fail(reader.lineNumber(), reader.errorString());
    // The document node goes away here, and the shared pointer keeps the root.
    return document.children.front().node;
}

} // namespace

std::shared_ptr<const XmlNode> readXmlDocument(const QByteArray& bytes) {
    // This decoding serves only the count; the reader decodes the bytes itself. Latin-1 as the
    // fallback maps each byte to one character, so quotes, brackets and line breaks are still
    // found in UTF-8.
    QStringDecoder decoder(
        QStringConverter::encodingForData(bytes, u'<').value_or(QStringConverter::Latin1));
    checkAttributeCounts(QString(decoder(bytes)));
    QXmlStreamReader reader(bytes);
    return readTree(reader);
}

std::shared_ptr<const XmlNode> readXmlDocument(const QString& text) {
    checkAttributeCounts(text);
    QXmlStreamReader reader(text);
    return readTree(reader);
}

} // namespace a320
