#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace a320 {

/// Names and values of a form or a query, in the order they are sent.
using FormFields = std::vector<std::pair<QString, QString>>;

/// Whether this is a well-formed http or https address with a host.
bool isWebAddress(const QString& address);

/// Gives "a=1&b=2", with every name and value escaped.
QString encodeFields(const FormFields& fields);

/// Percent-decodes UTF-8; "+" stays. Nothing when an escape or the text it gives is malformed.
std::optional<QString> decodeUriComponent(const QString& text);

/// Decodes every well-formed percent-escape, as a server does with the path of a request; any other
/// "%" stays as it is.
QString decodePercentEscapes(const QString& text);

/// Whether a relative name, joined to a folder, names something inside that folder both as it
/// stands and as a request reads it, with its escapes decoded. "\" counts as a separator in either
/// form.
bool staysInFolder(const QString& relativeName);

/// The absolute path of the regular file that a path or "file:" address names. A query is ignored,
/// "\" is a separator, and a relative path is tried in the working folder, then in `dataDirectory`.
std::optional<QString> findLocalFile(const QString& address, const QString& dataDirectory);

} // namespace a320
