#include "trainer/info_box.h"

#include "platform/clock.h"
#include "trainer/drawings/overlay.h"

namespace a320 {

InfoBox::InfoBox() {
    // A press on the message opens nothing that it hides, but where it hides a live hotspot; see
    // GivingWay.
    setChildrenTakePointer(false);
    drawInfoBox(*this);
    initInfoText({});
}

void InfoBox::initInfoText(const QString& text) {
    child<TextField>("txt1").setText(text);
    arrangeInfoBox(*this, infoForms().front());
    dispatch(WRITTEN);
}

void InfoBox::restOn(InfoBox& lower) {
    lower_ = &lower;
    foot_ = lower.y();
    const auto settle = [this] {
        if (!lower_)
            return;
        settleOn(*lower_);
        // A step may hide the other box after it has written this one.
        Clock::instance().after(0, *this, [this] {
            if (lower_)
                settleOn(*lower_);
        });
    };
    on(WRITTEN, this, settle);
    lower.on(WRITTEN, this, settle);
}

void InfoBox::settleOn(InfoBox& lower) {
    const auto heightOf = [](const InfoBox& box) { return box.visible() ? box.height() : 0.0; };
    InfoForm chosen = infoForms().back();
    for (const InfoForm& form : infoForms()) {
        arrangeInfoBox(*this, form);
        arrangeInfoBox(lower, form);
        const double gap = visible() && lower.visible() ? infoGap : 0;
        if (heightOf(*this) + gap + heightOf(lower) <= infoRoom + (form.sunk ? infoSink : 0)) {
            chosen = form;
            break;
        }
    }
    arrangeInfoBox(*this, chosen);
    arrangeInfoBox(lower, chosen);
    lower.setY(foot_ + (chosen.sunk ? infoSink : 0));
    setY(lower.visible() ? lower.bounds().top() - infoGap : lower.y());
}

} // namespace a320
