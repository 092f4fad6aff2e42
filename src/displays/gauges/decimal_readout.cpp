/*
 * Lets two text fields share one decimal value, the tenths field asking the whole field before it
 * speaks or paints.
 */
#include "displays/gauges/decimal_readout.h"

namespace a320 {

bool DecimalWholeField::carriesTenths() const {
    const QString shown = text();
    const qsizetype point = shown.indexOf('.');
    // "-2.5" has its point at 2 and size 4, so it carries tenths; "12." has nothing after its
    // point and does not.
    return point >= 0 && point + 1 < shown.size();
}

QRectF DecimalWholeField::contentBounds() const {
    return TextField::contentBounds().united(tenthsCell_);
}

DecimalTenthsField::DecimalTenthsField(const DecimalWholeField& whole, const TextFormat& format,
                                       const QString& text)
    : TextField(format, text), whole_(whole) {}

std::optional<QString> DecimalTenthsField::shownText() const {
    if (whole_.carriesTenths())
        return std::nullopt;
    return TextField::shownText();
}

void DecimalTenthsField::paint(QPainter& painter, const PaintContext& context) const {
    if (!whole_.carriesTenths())
        TextField::paint(painter, context);
}

} // namespace a320
