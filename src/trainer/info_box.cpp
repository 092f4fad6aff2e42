#include "trainer/info_box.h"

#include "trainer/drawings/overlay.h"

namespace a320 {

InfoBox::InfoBox(Growth growth) : growth_(growth) {
    // A long message reaches over hotspots, which have to stay usable.
    setTakesPointer(false);
    setChildrenTakePointer(false);
    drawInfoBox(*this);
    initInfoText({});
}

void InfoBox::initInfoText(const QString& text) {
    child<TextField>("txt1").setText(text);
    arrangeInfoBox(*this, growth_ == Upwards);
}

} // namespace a320
