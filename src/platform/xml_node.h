#pragma once

#include "platform/xml.h"

namespace a320 {

/// What an XmlElement refers to.
struct XmlNode {
    struct Child {
        QString textBefore;
        std::shared_ptr<const XmlNode> node;
    };

    QString name;
    qint64 line = 0;
    std::vector<XmlAttribute> attributes;
    std::vector<Child> children;
    /// The text after the last child, or all of it when there is none.
    QString lastText;
};

std::shared_ptr<const XmlNode> readXmlDocument(const QByteArray& bytes);
std::shared_ptr<const XmlNode> readXmlDocument(const QString& text);

} // namespace a320
