/*
 * Builds the brush and pen pairs that figures are drawn with. The free functions make a new Paint
 * and the methods return a changed copy, so calls can be chained without touching a shared Paint.
 */
#include "stage/paint.h"

namespace a320 {
namespace {

Paint shaded(QGradient&& gradient, std::initializer_list<Colour> colours) {
    // In this mode the coordinates run from 0 to 1 across each figure's own box. Three colours
    // land at 0, 0.5 and 1; fewer than two would leave nothing to divide by.
    gradient.setCoordinateMode(QGradient::ObjectMode);
    double index = 0;
    for (const Colour colour : colours)
        gradient.setColorAt(index++ / static_cast<double>(colours.size() - 1), toQColor(colour));
    return filled(gradient);
}

} // namespace

QColor toQColor(Colour colour, double opacity) {
    QColor result = QColor::fromRgb(colour);
    result.setAlphaF(static_cast<float>(opacity));
    return result;
}

Paint Paint::outlined(Colour colour, double width, double opacity) const {
    return {brush,
            QPen(toQColor(colour, opacity), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)};
}

Paint Paint::sharp() const {
    Paint result = *this;
    result.pen.setCapStyle(Qt::FlatCap);
    result.pen.setJoinStyle(Qt::MiterJoin);
    return result;
}

Paint Paint::dashed(double dash, double gap) const {
    Paint result = sharp();
    // Qt counts dashes in pen widths, so a dash of 6 with a pen 2 wide is stored as 3.
    result.pen.setDashPattern({dash / pen.widthF(), gap / pen.widthF()});
    return result;
}

Paint filled(Colour colour, double opacity) {
    return {toQColor(colour, opacity)};
}

Paint filled(const QGradient& gradient) {
    return {QBrush(gradient)};
}

Paint stroked(Colour colour, double width, double opacity) {
    return Paint{}.outlined(colour, width, opacity);
}

Paint shadedDown(std::initializer_list<Colour> colours) {
    return shaded(QLinearGradient(0, 0, 0, 1), colours);
}

Paint shadedAcross(std::initializer_list<Colour> colours) {
    return shaded(QLinearGradient(0, 0, 1, 0), colours);
}

Paint shadedRound(Colour highlight, Colour rim) {
    return shaded(QRadialGradient({0.42, 0.36}, 0.68), {highlight, rim});
}

// The brush is transparent but present, which is what Shape::covers() looks for.
Paint hitArea() {
    return filled(0x000000, 0);
}

} // namespace a320
