#pragma once

#include "displays/screen_commands.h"
#include "stage/clip.h"

namespace a320 {

class AltimeterGreenNumbers;
class CulledSprite;

/// The strip of altitudes, with the mark of the selected one.
class AltimeterTapeNumbers : public Clip {
public:
    AltimeterTapeNumbers();

    void placeMarker(double feet);
    /// Call after a move, with the tape's window in the tape's coordinates.
    void showWithin(const QRectF& window);

private:
    void keepMarkWhole();

    CulledSprite& holder_;
    Sprite& altitude_marker_;
    Sprite& markFace_;
    QRectF window_;
};

/// The readout of the selected altitude, above or below the tape while its mark is out of view.
class AltimeterTapeMarker : public Clip, public IAltiPosition {
public:
    /// The first frame of `pressureSetting` is the standard setting, which means flight levels.
    /// The readout follows the setting, whether it changes before or after a selection.
    AltimeterTapeMarker(AltimeterTapeNumbers& strip, Clip& pressureSetting);

    void setAltiPosition(const ParameterRecord& parameter) override;
    /// Within what can be selected.
    void setAltitudeMarker(double feet);
    void setNumber(double feet);
    /// As created: nothing selected, so nothing written.
    void rest();
    /// Not a number before the first selection.
    double getAltMarkerNumber() const { return altMarkerNumber_; }

    /// Takes its side of the tape, or hides, for that altitude at the reference line.
    void standBeside(double feet);

private:
    AltimeterTapeNumbers& strip_;
    const Clip& pressureSetting_;
    double altMarkerNumber_ = notANumber;
};

/// The altitude scale. It drives the drum and the selected altitude's readout, which stand beside
/// it on the PFD, and reports every movement to the PFD.
class AltimeterTape : public Clip, public IAltiPosition, public ICurrentPosition {
public:
    AltimeterTape();

    void setAltiPosition(const ParameterRecord& parameter) override;
    void updateAltPosition(const ParameterRecord& parameter);
    /// At once, and without a report.
    void setAltPosition(double feet);
    void setAltitudeMarker(double feet);

    /// The altitude shown, in whole feet: the one reported last, or the one put without a report.
    double getCurrentPosition() const override { return currentPos_; }
    std::pair<double, double> positionRange() const override;

    AltimeterTapeNumbers& altNumbers;

private:
    AltimeterGreenNumbers& drum() const;
    void checkSelectedAltitude();
    void follow();
    double shownFeet() const;
    void report();

    double currentPos_ = notANumber;
};

} // namespace a320
