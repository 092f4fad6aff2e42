#include "trainer/info_box.h"

#include "trainer/drawings/overlay.h"

namespace a320 {

InfoBox::InfoBox() {
    // A press on the message opens nothing that it hides; see GivingWay for what lies under it.
    setChildrenTakePointer(false);
    drawInfoBox(*this);
    initInfoText({});
}

void InfoBox::initInfoText(const QString& text) {
    child<TextField>("txt1").setText(text);
    arrangeInfoBox(*this);
    dispatch(WRITTEN);
}

void InfoBox::restOn(InfoBox& lower) {
    constexpr double gap = 2;
    const auto settle = [this, &lower] {
        setY(lower.visible() ? lower.bounds().top() - gap : lower.y());
    };
    on(WRITTEN, this, settle);
    lower.on(WRITTEN, this, settle);
}

} // namespace a320
