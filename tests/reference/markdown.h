#pragma once

#include <QString>
#include <QStringList>

/// Pieces of Markdown for the reference's tables.
namespace a320::reference {

/// Text that can stand in a table's cell.
QString cell(QString text);
/// Set as code; empty text stays empty.
QString code(const QString& text);
QString codes(const QStringList& texts);

QString tableHead(const QStringList& columns);
QString tableLine(const QStringList& cells);

} // namespace a320::reference
