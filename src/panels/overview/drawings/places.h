#pragma once

#include <QRectF>

/// Where the parts of the flight deck lie in the overview picture.
namespace a320::overview {

inline constexpr QRectF area{0, 0, 684, 768};
inline constexpr double centreX = 356;

/// A rectangle centred on the flight deck's axis.
constexpr QRectF onAxis(double width, double top, double bottom) {
    return {centreX - width / 2, top, width, bottom - top};
}

/// The same place on the other pilot's side.
constexpr QRectF mirrored(const QRectF& rect) {
    return {2 * centreX - rect.right(), rect.top(), rect.width(), rect.height()};
}

/// The place of that width to the left of another, as tall as that.
constexpr QRectF leftOf(const QRectF& rect, double width) {
    return {rect.left() - width, rect.top(), width, rect.height()};
}

inline constexpr QRectF overheadCentre = onAxis(154, 5, 286);
inline constexpr QRectF overheadLeft = leftOf(overheadCentre, 104);

inline constexpr QRectF fcu = onAxis(144, 348, 388);
inline constexpr QRectF captainEfis = leftOf(fcu, 96);
inline constexpr QRectF captainWarnings{156, 348, 30, 40};

inline constexpr QRectF mainPanel = onAxis(620, 392, 508);
inline constexpr QRectF captainScreens{128, 402, 132, 66};
inline constexpr QRectF standbyInstruments{270, 398, 54, 106};
inline constexpr QRectF ecamScreens = onAxis(53, 398, 504);
inline constexpr QRectF gearIndicator{386, 398, 62, 46};
inline constexpr QRectF gearLever{386, 446, 30, 58};
inline constexpr QRectF clock{418, 446, 30, 30};

inline constexpr QRectF pedestalCentre = onAxis(78, 512, 650);
inline constexpr QRectF pedestalLeft{248, 512, 69, 200};
inline constexpr QRectF pedestalAft = onAxis(50, 650, 762);
inline constexpr QRectF speedBrakes{299, 712, 32, 50};

} // namespace a320::overview
