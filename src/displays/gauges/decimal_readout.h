#pragma once

#include "stage/text_field.h"

namespace a320 {

/// The whole digits and the point of a readout whose tenths stand in a field of their own. A
/// drill may write the whole value into it ("-2.5"): then it says the value alone, and the tenths
/// field stands back, so that the two never read as one wrong number.
class DecimalWholeField : public TextField {
public:
    using TextField::TextField;

    /// Digits after the point of its own.
    bool carriesTenths() const;
    /// Where the tenths field stands, in this field's coordinates.
    void coverTenthsAt(const QRectF& cell) { tenthsCell_ = cell; }

protected:
    // It covers the tenths' cell as well, so that a change of its text repaints that cell.
    QRectF contentBounds() const override;

private:
    QRectF tenthsCell_;
};

/// The tenths of a DecimalWholeField, shown while the whole field leaves them to it.
class DecimalTenthsField : public TextField {
public:
    DecimalTenthsField(const DecimalWholeField& whole, const TextFormat& format,
                       const QString& text);

    std::optional<QString> shownText() const override;

protected:
    void paint(QPainter& painter, const PaintContext& context) const override;

private:
    const DecimalWholeField& whole_;
};

} // namespace a320
