/*
 * Fills the help box's three paragraphs through one shared routine, which fits the card again
 * after each change.
 */
#include "trainer/help_box.h"

#include "trainer/drawings/overlay.h"

namespace a320 {

HelpBox::HelpBox() {
    drawHelpBox(*this);
    // The pin must be there before arranging, which looks it up by name.
    add<HelpPinButton>("helpPin");
    arrangeHelpBox(*this);
}

void HelpBox::initHelpSource(const QString& source, bool hideIfEmpty) {
    auto& sourceBox = child<Sprite>("sourceBox");
    // An empty source gets no prefix, or write() would take it for text.
    write(sourceBox, sourceBox.child<TextField>("txt"),
          source.isEmpty() ? source : "Source: " + source, hideIfEmpty);
}

void HelpBox::initHelpText(const QString& text, bool hideIfEmpty) {
    write(child("txt"), child<TextField>("txt"), text, hideIfEmpty);
}

void HelpBox::initHelpNote(const QString& note, bool hideIfEmpty) {
    write(child("noteText"), child<TextField>("noteText"), note, hideIfEmpty);
}

void HelpBox::write(DisplayObject& holder, TextField& field, const QString& text,
                    bool hideIfEmpty) {
    // Without hideIfEmpty, an empty text leaves the old paragraph as it was.
    if (text.isEmpty() && !hideIfEmpty)
        return;
    if (!text.isEmpty())
        field.setText(text);
    holder.setVisible(!text.isEmpty());
    arrangeHelpBox(*this);
}

} // namespace a320
