#pragma once

#include "core/number.h"

namespace a320 {

class DisplayManager;

/// One pilot's air data in a standard atmosphere, worked out from what that pilot's PFD shows.
///
/// Speeds are knots, altitudes feet and temperatures degrees Celsius. A value is not a number until
/// the inputs that it needs have been set.
class AirData {
public:
    /// The ids are those of the pilot's own displays.
    AirData(const DisplayManager& displays, const char* pfdId, const char* ndId)
        : displays_(displays), pfdId_(pfdId), ndId_(ndId) {}

    /// Setting either input rewrites the readouts.
    void setIAS(double knots);
    void setALT(double feet);

    double IAS() const { return ias_; }
    double ALT() const { return alt_; }
    double TAS() const;
    double SAT() const;
    /// The speed of sound.
    double SOS() const;
    double MACH() const;
    double TAT() const;
    /// A steady headwind.
    static double WIND() { return 10; }
    double GS() const { return TAS() - WIND(); }

    /// Writes the readouts of those displays that exist.
    void initMathEquation() const;

private:
    void showTemperatures() const;
    void showMach() const;
    void showSpeeds() const;

    const DisplayManager& displays_;
    const char* pfdId_;
    const char* ndId_;
    double ias_ = notANumber;
    double alt_ = notANumber;
};

} // namespace a320
