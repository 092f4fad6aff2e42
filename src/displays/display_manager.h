#pragma once

#include "core/aircraft_variant.h"
#include "core/lifecycle.h"
#include "displays/air_data.h"

#include <map>

namespace a320 {

class EwdSdDisplayGroup;

/// Creates the displays on first use, keeps them across flight desks, and lays out the two ECAM
/// screens.
class DisplayManager : public QObject {
public:
    static constexpr auto APU = "APU";
    static constexpr auto BLEED = "BLEED";
    static constexpr auto BOTTOM = "BOTTOM";
    static constexpr auto COND = "COND";
    static constexpr auto CRUISE = "CRUISE";
    static constexpr auto DOOR = "DOOR";
    static constexpr auto ELEC = "ELEC";
    static constexpr auto ENGINE = "ENGINE";
    static constexpr auto EWD = "EWD";
    static constexpr auto FCTL = "FCTL";
    static constexpr auto FUEL = "FUEL";
    static constexpr auto HYD = "HYD";
    static constexpr auto CAPT_PFD = "CAPT_PFD";
    static constexpr auto CAPT_ND = "CAPT_ND";
    static constexpr auto FO_PFD = "FO_PFD";
    static constexpr auto FO_ND = "FO_ND";
    static constexpr auto PRESS = "PRESS";
    static constexpr auto STATUS = "STATUS";
    static constexpr auto STATUS2 = "STATUS2";
    static constexpr auto WHEEL = "WHEEL";

    /// Two digits each.
    struct Time {
        QString hrs;
        QString min;
        QString sec;
    };

    explicit DisplayManager(AircraftVariant variant) : variant_(variant) {}

    void initialise(Sprite& flightDesk) { flightDesk_ = &flightDesk; }
    Sprite* flightDesk() const { return flightDesk_; }
    AircraftVariant variant() const { return variant_; }
    /// The flight desk's group of the two ECAM screens.
    EwdSdDisplayGroup& ecamGroup() const;

    static QStringList displayIds();

    /// The display of that id, made on first use. A new one becomes the current screen.
    Display& createDisplay(const QString& id);
    /// Puts an ECAM display on top in its holder, whichever group is in view.
    Display& showDisplay(const QString& id);
    void closeDisplay(const QString& id);
    void resetAllDisplays();

    /// The display created or shown last; none after a close.
    Display* getCurrentDisplayedScreen() const { return currentScreen_; }
    const std::map<QString, std::unique_ptr<Display>>& createdDisplays() const { return displays_; }

    /// A display that has been created, if it is of that kind.
    template <typename T = Display>
    T* find(const QString& id) const {
        const auto found = displays_.find(id);
        return found == displays_.end() ? nullptr : dynamic_cast<T*>(found->second.get());
    }

    /// Lays the ECAM out for a failed screen: "EWD", "SD", "BOTH", or "NONE" or "" for neither.
    void configureInopScreen(const QString& name);
    /// Crosses out the failed screen of that name when the flag is "true"; a screen that works is
    /// never crossed out.
    void configureInopWhiteLine(const QString& name, const QString& flag);
    bool inopScreen() const { return inopScreen_; }

    /// The captain's and the first officer's air data.
    AirData mathCapt{*this, CAPT_PFD, CAPT_ND};
    AirData mathFo{*this, FO_PFD, FO_ND};

    static Time showGMTTime();
    /// The web service's time stamp, such as "03-07-2026%20" followed by "09:05".
    static QString showGMTFullDate();

private:
    AircraftVariant variant_;
    QPointer<Sprite> flightDesk_;
    std::map<QString, std::unique_ptr<Display>> displays_;
    Display* currentScreen_ = nullptr;
    bool inopScreen_ = false;
};

/// Each pilot's air data by the name that it goes by: the captain's begin with mathCapt_ and the
/// first officer's with mathFo_.
struct AirDataName {
    const char* name;
    double (*value)(const DisplayManager& displays);
};

inline constexpr AirDataName airDataNames[] = {
    {"mathCapt_IAS", [](const DisplayManager& d) { return d.mathCapt.IAS(); }},
    {"mathCapt_ALT", [](const DisplayManager& d) { return d.mathCapt.ALT(); }},
    {"mathCapt_TAS", [](const DisplayManager& d) { return d.mathCapt.TAS(); }},
    {"mathCapt_SAT", [](const DisplayManager& d) { return d.mathCapt.SAT(); }},
    {"mathCapt_SOS", [](const DisplayManager& d) { return d.mathCapt.SOS(); }},
    {"mathCapt_MACH", [](const DisplayManager& d) { return d.mathCapt.MACH(); }},
    {"mathCapt_TAT", [](const DisplayManager& d) { return d.mathCapt.TAT(); }},
    {"mathCapt_WIND", [](const DisplayManager&) { return AirData::WIND(); }},
    {"mathCapt_GS", [](const DisplayManager& d) { return d.mathCapt.GS(); }},
    {"mathFo_IAS", [](const DisplayManager& d) { return d.mathFo.IAS(); }},
    {"mathFo_ALT", [](const DisplayManager& d) { return d.mathFo.ALT(); }},
    {"mathFo_TAS", [](const DisplayManager& d) { return d.mathFo.TAS(); }},
    {"mathFo_SAT", [](const DisplayManager& d) { return d.mathFo.SAT(); }},
    {"mathFo_SOS", [](const DisplayManager& d) { return d.mathFo.SOS(); }},
    {"mathFo_MACH", [](const DisplayManager& d) { return d.mathFo.MACH(); }},
    {"mathFo_TAT", [](const DisplayManager& d) { return d.mathFo.TAT(); }},
    {"mathFo_WIND", [](const DisplayManager&) { return AirData::WIND(); }},
    {"mathFo_GS", [](const DisplayManager& d) { return d.mathFo.GS(); }},
};

} // namespace a320
