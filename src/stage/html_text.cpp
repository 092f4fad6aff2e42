/*
 * Turns light markup into formatted runs of text. The markup is first cut down to a short list of
 * known tags, then Qt's HTML reader parses it in a document that hands back nothing for any
 * resource. The blocks and fragments that result are walked in order, and each fragment's format
 * is laid over the caller's base format. Text with neither '<' nor '&' skips all of this.
 */
#include "stage/html_text.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace a320 {
namespace {

// The toolkit's reader takes time in the square of the nesting depth, which this bounds.
constexpr qsizetype mostTags = 4000;

class SealedDocument : public QTextDocument {
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

/// Drops every tag that is not plain formatting, and reads a font's size as stage units.
QString simplified(const QString& html) {
    static const QRegularExpression anyTag(R"(<(/?)([A-Za-z!?][A-Za-z0-9]*)([^<>]*)>)");
    static const QRegularExpression size(R"(\bsize\s*=\s*["']?(\d{1,2})["']?)");
    static const QStringList known{"b", "strong", "i", "em", "u", "font", "br", "p", "ul", "li"};
    QString result;
    qsizetype position = 0;
    qsizetype tags = 0;
    const auto copyTextUpTo = [&](qsizetype end) {
        // A '<' that is still here did not form a tag, so it is escaped to show as text. '&' stays
        // as written, so that entities still decode.
        result += html.mid(position, end - position).replace('<', "&lt;");
    };
    for (const auto& match : anyTag.globalMatch(html)) {
        copyTextUpTo(match.capturedStart());
        position = match.capturedEnd();
        // A dropped tag leaves the text around it in place, and unknown tags do not count towards
        // the limit. `<font size="14">` comes out as `<font style="font-size:14px">`.
        if (known.contains(match.captured(2), Qt::CaseInsensitive) && ++tags <= mostTags)
            result += match.captured().replace(size, R"(style="font-size:\1px")");
    }
    copyTextUpTo(html.size());
    return result;
}

Face bolder(Face face) {
    switch (face) {
    case Face::Display:
        return Face::DisplayBold;
    case Face::Legend:
        return Face::Placard;
    case Face::Prose:
        return Face::ProseBold;
    default:
        return face;
    }
}

TextFormat merged(TextFormat format, const QTextCharFormat& markup) {
    if (markup.hasProperty(QTextFormat::ForegroundBrush))
        format.colour = markup.foreground().color().rgb() & 0xFFFFFF;
    if (markup.hasProperty(QTextFormat::FontPixelSize))
        format.size = std::clamp(markup.intProperty(QTextFormat::FontPixelSize), 6, 48);
    if (markup.fontWeight() > QFont::Normal)
        format.face = bolder(format.face);
    // Markup can add these to the base format but cannot take them away.
    format.underline |= markup.fontUnderline();
    format.italic |= markup.fontItalic();
    return format;
}

} // namespace

TextRuns runsFromHtml(const QString& html, const TextFormat& base) {
    if (!html.contains('<') && !html.contains('&'))
        return {{html, base}};

    SealedDocument document;
    document.setHtml("<body style='white-space:pre-wrap'>" + simplified(html) + "</body>");
    TextRuns runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A block's text holds no break of its own, so one goes between blocks and none before the
        // first.
        if (block != document.begin())
            runs.push_back({"\n", base});
        if (block.textList())
            runs.push_back({QStringLiteral("•  "), base});
        for (auto part = block.begin(); !part.atEnd(); ++part)
            runs.push_back({part.fragment().text().replace(QChar::LineSeparator, '\n'),
                            merged(base, part.fragment().charFormat())});
    }
    return runs;
}

} // namespace a320
