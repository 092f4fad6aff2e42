/*
 * Builds the records of the graphic files from parsed XML: steps hold screens and panel commands,
 * screens hold display elements, and animations are grouped by id. The constructors copy the whole
 * tree into vectors, so later calls only read them.
 */
#include "drill/files/graphic_files.h"

namespace a320 {

XmlDrillGraphicScreen::XmlDrillGraphicScreen(const XmlElement& element)
    : XmlRecord(element),
      drillScreenElements(recordsOf<XmlDrillScreenElement>(element.children("element"))) {}

// Takes direct children only, so a screen or panel nested deeper is not part of the step.
XmlDrillGraphicStep::XmlDrillGraphicStep(const XmlElement& element)
    : XmlRecord(element),
      drillScreens(recordsOf<XmlDrillGraphicScreen>(element.children("screen"))),
      drillScreenPanels(recordsOf<XmlDrillElement>(element.children("panel"))) {}

XmlDrillComplexAnimationControl::XmlDrillComplexAnimationControl(const XmlElement& element)
    : XmlRecord(element),
      drillComplexAnimations(recordsOf<XmlDrillComplexAnimation>(element.children("animation"))) {}

XmlParallelGraphicControl::XmlParallelGraphicControl(const QByteArray& text)
    : XmlRecord(XmlElement::parse(text)),
      graphicDrillSteps(recordsOf<XmlDrillGraphicStep>(xmlData.descendants("graphics"))) {}

// The base has parsed the text by now, so the animations come from the same xmlData as the steps.
XmlGraphicControl::XmlGraphicControl(const QByteArray& text)
    : XmlParallelGraphicControl(text),
      graphicDrillComplexAnimations(
          recordsOf<XmlDrillComplexAnimationControl>(xmlData.descendants("animations"))) {
    // Backwards, so that the first group of an id is the one that stays.
    for (int i = static_cast<int>(graphicDrillComplexAnimations.size()) - 1; i >= 0; --i)
        animationIndex_.insert(graphicDrillComplexAnimations[i].getID(), i);
}

// The index holds places in the vector, not pointers; an unknown id gives -1, which is no place in
// it.
const XmlDrillComplexAnimationControl*
XmlGraphicControl::animationsWithId(const QString& id) const {
    return recordAt(graphicDrillComplexAnimations, animationIndex_.value(id, -1));
}

// Screens and panels are gathered at any depth into two separate lists, so which panel stood
// inside which element is not kept.
XmlDefaultPhase::XmlDefaultPhase(const QByteArray& text)
    : XmlRecord(XmlElement::parse(text)),
      screens_(recordsOf<XmlDrillGraphicScreen>(xmlData.descendants("screen"))),
      drillScreenPanels(recordsOf<XmlDrillElement>(xmlData.descendants("panel"))) {}

} // namespace a320
