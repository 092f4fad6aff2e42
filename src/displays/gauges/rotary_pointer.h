#pragma once

#include "core/lifecycle.h"
#include "displays/gauges/dial_class.h"
#include "displays/screen_commands.h"
#include "stage/tweens.h"

namespace a320 {

/// A dial or digit readout: a needle, digits, and a colour that follows the value.
///
/// Its drawing supplies the parts, by the names that its DialClass gives. Until onCreate() has
/// bound them, a value is only recorded.
class RotaryPointer : public Display, public IPointerPosition, public IPulsing, public ILimitMarks {
public:
    explicit RotaryPointer(const DialClass& dialClass);

    /// Binds the parts and changes nothing else: it runs before every command of a drill.
    void onCreate() override;

    /// Shows the value at once. What is not a number leaves the dial as it is.
    virtual void setValue(double value);
    /// As shown, that is rounded.
    double currentValue() const { return currentValue_; }

    /// A value, or for the dials of the thrust levers the donut's angle itself.
    void setDonutValue(double value);
    double donutValue() const { return donutValue_; }

    /// The limit line that setAmberPosition() turns.
    void setAmberPointObject(DisplayObject* line) { amberPointObject_ = line; }

    /// Moves from the value shown now, taking over from any earlier command.
    void setPointerPosition(const XmlData& row) override;
    void setPulsing(const XmlData& row) override;
    /// The amber band follows the line.
    void setAmberPosition(const XmlData& row) override;
    /// Puts the amber limit, line and band, back where the dial's engine has it.
    void restAmberLimit();
    void setRedPosition(const XmlData&) override {}

protected:
    void setDisplayParameters(DisplayObject* needle, TextField* wholeDigits,
                              TextField* fractionDigits = nullptr, DisplayObject* donut = nullptr);

    // The steps of setValue(), for dials that show a value in their own way.

    /// Rounds the value and keeps it as the current one.
    void record(double value);
    void showBandColour();
    void showDigits();

    DialClass::Digits digits_;
    DisplayObject* mcPointer_ = nullptr;
    TextField* tfWholeDigits_ = nullptr;
    TextField* tfFractionDigits_ = nullptr;

private:
    const DialClass::Band& currentBand() const;
    void pulse();
    void tintParts(Colour colour, double level);

    /// Its own list of bands is not kept: see bands_.
    DialClass class_;
    std::vector<DialClass::Band> bands_;
    std::vector<DialClass::Band> ownBands_;
    DisplayObject* mcDonut_ = nullptr;
    DisplayObject* amberPointObject_ = nullptr;
    double currentValue_ = 0;
    double donutValue_ = 0;
    bool isPulsing_ = true;
    bool pulseBright_ = true;
    Timer pulsingTimer_;
    Tween tween_;
};

/// An N1 dial. It is blank, and its parts are not bound, until its engine is switched on.
class EngineN1Gauge : public RotaryPointer {
public:
    explicit EngineN1Gauge(const DialClass& dialClass);

    void onCreate() override {}
    void setEngineOn(bool on);
};

/// A distance in nautical miles: with tenths below 20, and always in the colour it was drawn in.
class DistanceReadout : public RotaryPointer {
public:
    /// The x of the tenths after one whole digit and after two.
    struct TenthsPlaces {
        double afterOne;
        double afterTwo;
    };

    DistanceReadout(const DialClass& dialClass, TenthsPlaces tenths)
        : RotaryPointer(dialClass), tenths_(tenths) {}

    void setValue(double value) override;

private:
    TenthsPlaces tenths_;
};

} // namespace a320
