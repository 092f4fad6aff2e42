/*
 * Builds Markdown table cells, heads and lines as strings, escaping what would break a row.
 */
#include "reference/markdown.h"

namespace a320::reference {

QString cell(QString text) {
    // A bare bar would start a new cell and a line feed would end the row.
    return text.replace('|', "\\|").replace('\n', ' ');
}

QString code(const QString& text) {
    return text.isEmpty() ? QString() : '`' + cell(text) + '`';
}

QString codes(const QStringList& texts) {
    QStringList coded;
    for (const QString& text : texts)
        coded << code(text);
    return coded.join(", ");
}

QString tableHead(const QStringList& columns) {
    QString head = "| " + columns.join(" | ") + " |\n|";
    // One group per column: two columns give "|---|---|".
    for (qsizetype column = 0; column < columns.size(); ++column)
        head += "---|";
    return head + '\n';
}

QString tableLine(const QStringList& cells) {
    return "| " + cells.join(" | ") + " |\n";
}

} // namespace a320::reference
