#pragma once

#include "displays/screen_commands.h"
#include "stage/clip.h"

/// The symbols of the PFD and ND that a drill moves along one axis. Each has a rule of its own for
/// turning the value into a place, and drill files rely on the oddities of those rules.
namespace a320 {

class CulledSprite;

/// A flight director bar. Values run from -10 to 10: up, or to the right, for positive ones.
///
/// Played from a frame between two of its stops, it flashes until the next.
class FdBarAnimationGreen : public Clip, public IPosition {
public:
    FdBarAnimationGreen();
    void setPosition(const XmlData& row) override;
};

/// The attitude sphere. Values are degrees nose up, from -10 to 10; 0 itself moves nothing.
class GaugesAh : public Clip, public IPosition {
public:
    GaugesAh();
    void setPosition(const XmlData& row) override;
};

/// The glide slope and localizer scales. The row names the diamond; 10 is two dots up or left.
class Ils : public Clip, public IPosition {
public:
    Ils();
    void setPosition(const XmlData& row) override;
};

/// The row names the arrow. Values are knots, up to 40 in the arrow's own direction.
class SpeedTrendArrowYellow : public Clip, public IPosition {
public:
    void setPosition(const XmlData& row) override;
};

/// The heading tape. It jumps to its heading, whatever time the command gives.
class PfdDiGauge : public Clip, public IPosition {
public:
    PfdDiGauge();
    void setPosition(const XmlData& row) override;

private:
    void showHeading(double degrees);

    CulledSprite& numbers_;
};

using Di = PfdDiGauge;

/// The flight plan on the ND. Values are miles flown along it, up to 15.
class NdRoute : public Clip, public IPosition {
public:
    NdRoute();
    void setPosition(const XmlData& row) override;
    /// The waypoint flown to shows white, and the others green.
    void showActiveWaypoint(int index);

    std::function<void()> moved;

private:
    std::vector<Clip*> waypoints_;
};

} // namespace a320
