#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace a320 {

struct XmlAttribute {
    QString name;
    QString value;
};

struct XmlNode;

/// An element of a parsed document: cheap to copy, and it keeps its part of the tree alive.
///
/// A default-made element is absent. It answers everything with nothing, so a chain such as
/// `root.child("files").child("qrh").attribute("filename")` needs no checks on the way.
class XmlElement {
public:
    XmlElement() = default;

    /// The root of a document. Raises an Error that names the line when the document is not
    /// well-formed, declares entities, or is nested deeper than any real file.
    static XmlElement parse(const QByteArray& bytes);
    static XmlElement parse(const QString& text);
    static XmlElement parse(const char* text) { return parse(QByteArray(text)); }

    explicit operator bool() const { return node_ != nullptr; }
    const QString& name() const;
    qint64 line() const;

    /// In document order.
    const std::vector<XmlAttribute>& attributes() const;
    /// The value as written, or "" when there is no such attribute.
    QString attribute(QAnyStringView name) const;
    std::optional<QString> findAttribute(QAnyStringView name) const;

    std::vector<XmlElement> children() const;
    std::vector<XmlElement> children(QAnyStringView name) const;
    /// The first child of that name, or an absent element.
    XmlElement child(QAnyStringView name) const;
    /// For "steps/drill", every `drill` child of every `steps` child, in document order.
    std::vector<XmlElement> select(const QString& path) const;
    std::vector<XmlElement> descendants(QAnyStringView name) const;

    /// All text in the element and below it, without the white space around it.
    QString text() const;
    /// What stands between the element's tags, as markup.
    QString innerXml() const;
    /// For HTML fields, where markup may be written out or escaped: innerXml() when the element
    /// has child elements, else text().
    QString content() const;
    /// The element as markup, without comments, processing instructions or indentation.
    QString toXml() const;

private:
    explicit XmlElement(std::shared_ptr<const XmlNode> node) : node_(std::move(node)) {}
    const XmlNode& node() const;
    void collect(QAnyStringView name, std::vector<XmlElement>& found) const;

    std::shared_ptr<const XmlNode> node_;
};

} // namespace a320
