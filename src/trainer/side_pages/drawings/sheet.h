#pragma once

#include "art/ui.h"

/// What the drawings of the three side pages share.
namespace a320::sheet {

inline constexpr double radius = 10;
inline constexpr TextFormat tabLabel = {Face::ProseBold, 11.5,           ui::ink,
                                        Align::Centre,   Anchor::Middle, 0.3};

/// A rectangle that is square along these edges and rounded elsewhere.
QPainterPath rounded(const QRectF& rect, Qt::Edges square);

/// A sheet with a coloured header. It is square along the edges at which it leaves the stage.
void draw(Shape& shape, const QRectF& rect, Qt::Edges square, Colour paper, double headerHeight,
          Colour header);

/// Makes the page's bounds reach over that area, without drawing or catching anything there.
void addExtent(Sprite& page, const QRectF& area);

/// `degrees` turns the arrowhead within the button, from pointing left.
void addArrow(Sprite& page, const QString& name, QPointF centre, double degrees, Colour colour);

/// Adds `maskMc`, a window, and in it `containerMc` for what scrolls, which it returns.
Sprite& addWindow(Sprite& main, const QRectF& window);

} // namespace a320::sheet
