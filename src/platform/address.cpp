/*
 * Tells web addresses from local ones, escapes and decodes text for them, and finds the file that
 * a local address names. The two decoders differ in strictness: decodeUriComponent() refuses
 * malformed input, while decodePercentEscapes() lets it through.
 */
#include "platform/address.h"

#include "platform/application_storage.h"

#include <QDir>
#include <QUrl>
#include <cctype>

namespace a320 {
namespace {

constexpr qsizetype longestPath = 4096;

bool isHexDigit(char character) {
    // The cast matters where char is signed: a UTF-8 byte above 127 would be negative, which
    // isxdigit() does not accept.
    return std::isxdigit(static_cast<unsigned char>(character)) != 0;
}

} // namespace

bool isWebAddress(const QString& address) {
    const QUrl url(address);
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") &&
           !url.host().isEmpty();
}

QString encodeFields(const FormFields& fields) {
    QStringList pairs;
    for (const auto& [name, value] : fields)
        pairs << QString(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return pairs.join('&');
}

std::optional<QString> decodeUriComponent(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    for (qsizetype at = bytes.indexOf('%'); at >= 0; at = bytes.indexOf('%', at + 1)) {
        // The length is tested first: in "%4" the sign is at 0 and the size is 2, so the text is
        // refused before the missing digit is read.
        if (at + 2 >= bytes.size() || !isHexDigit(bytes[at + 1]) || !isHexDigit(bytes[at + 2]))
            return std::nullopt;
    }
    const QByteArray decoded = QByteArray::fromPercentEncoding(bytes);
    // Well-formed escapes can still give bytes that are not text: "%FF" decodes to a byte that
    // UTF-8 never uses.
    if (!decoded.isValidUtf8())
        return std::nullopt;
    return QString::fromUtf8(decoded);
}

QString decodePercentEscapes(const QString& text) {
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.toUtf8()));
}

bool staysInFolder(const QString& relativeName) {
    const auto inside = [](QString name) {
        return ApplicationStorage::staysInside(name.replace('\\', '/'));
    };
    // "%2e%2e/a" passes as it stands but reads "../a" once decoded, so both forms have to pass.
    return inside(relativeName) && inside(decodePercentEscapes(relativeName));
}

std::optional<QString> findLocalFile(const QString& address, const QString& dataDirectory) {
    QString path = QString(address).replace('\\', '/');
    if (path.startsWith("file:", Qt::CaseInsensitive))
        path = QUrl(path).toLocalFile();
    if (path.size() > longestPath || path.contains(QChar::Null))
        return std::nullopt;

    // A "?" may belong to a name, so the longest reading that names a file wins.
    for (; !path.isEmpty(); path.truncate(path.lastIndexOf('?'))) {
        // "a?b?c" is tried whole, then as "a?b", then as "a", each in both folders. With no "?"
        // left, lastIndexOf() gives -1, which empties the path and ends the loop.
        for (const QDir& folder : {QDir::current(), QDir(dataDirectory)}) {
            if (const QFileInfo file(folder, path); file.isFile())
                return file.absoluteFilePath();
        }
    }
    return std::nullopt;
}

} // namespace a320
