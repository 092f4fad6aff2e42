#pragma once

#include "stage/clip.h"

namespace a320 {

struct ScrollColours {
    Colour track;
    Colour handle;
};

inline constexpr int sliderStops = 8;
/// The name of a stop's marker, counted from 0.
QString sliderPointName(int stop);

/// The track starts at the origin; with the arrow below it, it is as tall as the window.
void drawScrollbarAssets(Sprite& assets, double windowHeight, const ScrollColours& colours);
void drawScrollStick(Sprite& stick);
void drawSlider(Sprite& slider, double stopPitch);

/// Each has its mark at the left of an area that takes the pointer.
void drawRadioToggle(Clip& toggle, QSizeF area);
void drawTickToggle(Clip& toggle, QSizeF area);

void drawChoiceButton(Clip& button, QSizeF size);
void drawTaskButton(Clip& button, QSizeF size);
void drawDropDown(Clip& dropDown, QSizeF size);
void drawListBacking(Sprite& list, QSizeF size);
void drawListRow(Clip& row, QSizeF size);

/// An arrowhead that points left when not turned.
void drawChevron(Shape& shape, QPointF centre, double degrees, Colour colour);

} // namespace a320
