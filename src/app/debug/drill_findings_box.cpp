/*
 * Shows a shortened list of findings and remembers whether the user closed it. Closing lasts as
 * long as the same list keeps arriving.
 */
#include "app/debug/drill_findings_box.h"

#include "app/debug/drawings/debug.h"
#include "stage/text_field.h"

namespace a320 {

DrillFindingsBox::DrillFindingsBox() {
    const DrillFindingsParts parts = drawDrillFindingsBox(*this);
    title_ = &parts.title;
    list_ = &parts.list;
    close_ = &parts.close;
    parts.close.on(Pointer::Click, this, [this] {
        closed_ = true;
        hide();
    });
    hide();
}

void DrillFindingsBox::showFindings(const QStringList& findings) {
    // The exchange stores the new list and compares it with the old one. An empty list also counts
    // as a change, so closed findings that vanish and later return are shown again.
    if (findings != std::exchange(shown_, findings))
        closed_ = false;
    if (findings.isEmpty() || closed_) {
        hide();
        return;
    }
    title_->setText(findings.size() == 1
                        ? QString("The drill check found 1 thing")
                        : QString("The drill check found %1 things").arg(findings.size()));
    // With 11 findings, 8 are listed and the last line counts 3 more.
    QStringList shown = findings.mid(0, shownFindings);
    if (findings.size() > shownFindings)
        shown << QString("... and %1 more on standard error").arg(findings.size() - shownFindings);
    list_->setText(shown.join('\n'));
    // Must follow setText, since the frame takes its height from the text.
    showFindingsFrame(*this, list_->textHeight());
    show();
}

} // namespace a320
