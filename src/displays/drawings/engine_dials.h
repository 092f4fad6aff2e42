#pragma once

#include "art/synoptic.h"

/// The round dials of the EWD, each with the amber cover that stands for lost data. `engine` is
/// "eng1" or "eng2".
namespace a320::engineDials {

void addEpr(synoptic::Page& page, const QString& engine, QPointF centre, double radius);
/// On an aircraft whose thrust is set by EPR, the donut starts hidden.
void addN1(synoptic::Page& page, const QString& engine, QPointF centre, double radius,
           bool setsThrust);
/// The limits are those of the engines that the EPR variant has, or of the others.
void addEgt(synoptic::Page& page, const QString& engine, QPointF centre, double radius,
            bool ratedInEpr);
/// The legend in the topmost dial that tells of a completed start. It starts hidden.
Clip& addAvail(synoptic::Page& page, const QString& name, QPointF dialCentre);

} // namespace a320::engineDials
