#pragma once

#include "displays/display_manager.h"

namespace a320 {

/// A pair of screens. It takes its displays from the display manager and places them.
class DisplayGroup : public Display {
public:
    void onCreate() override;
    void onShow() override;
    void onClose() override;

protected:
    explicit DisplayGroup(DisplayManager& displays) : displays_(displays) {}

    DisplayManager& displays_;
    /// Those to which the group hands its lifecycle.
    std::vector<Display*> activeDisplays_;
};

class EwdSdDisplayGroup : public DisplayGroup {
public:
    explicit EwdSdDisplayGroup(DisplayManager& displays);

    void onCreate() override;
    void onShow() override;

    Sprite& sdHolder;
    Sprite& ewdHolder;
    DisplayObject& inopLineEWD;
    DisplayObject& inopLineSD;
    Display* ewd = nullptr;
    Display* cruise = nullptr;
    Display* bottom = nullptr;
};

/// One pilot's PFD above that pilot's ND.
class FlightDisplayGroup : public DisplayGroup {
public:
    void onCreate() override;
    void onShow() override;

    Sprite& pfdHolder;
    Sprite& ndHolder;

protected:
    /// The ids are those of a PFD and an ND, in the order of their creation.
    FlightDisplayGroup(DisplayManager& displays, QStringList ids, const QString& pilot);

private:
    QStringList ids_;
};

class PfdNdDisplayGroup : public FlightDisplayGroup {
public:
    explicit PfdNdDisplayGroup(DisplayManager& displays)
        : FlightDisplayGroup(displays, {DisplayManager::CAPT_PFD, DisplayManager::CAPT_ND},
                             "CAPTAIN") {}
};

class NdPfdDisplayGroup : public FlightDisplayGroup {
public:
    explicit NdPfdDisplayGroup(DisplayManager& displays)
        : FlightDisplayGroup(displays, {DisplayManager::FO_ND, DisplayManager::FO_PFD},
                             "FIRST OFFICER") {}
};

} // namespace a320
