/*
 * Sorts a drill's rows by name into the warning or the memo column, and looks for a line with the
 * same text, markers included, before adding a new one. A warning step runs from
 * resetEcamTxtContent() through its rows to ecamAllLineReset(), with isUsable marking what the
 * step has listed. Listed warning lines report the end of their countdown to onCountdownEvent().
 * One that is removed while it counts waits in stillCounting_, outside the column, until that
 * report.
 */
#include "displays/gauges/ecam_text.h"

#include "art/glass.h"

namespace a320 {
namespace {

/// A copy, so that the holder may change meanwhile.
std::vector<EcamTextLine*> linesOf(const Sprite& holder) {
    std::vector<EcamTextLine*> lines;
    for (DisplayObject* child : holder.children())
        lines.push_back(static_cast<EcamTextLine*>(child));
    return lines;
}

} // namespace

EcamText::EcamText(double memoX)
    : textHolder1(add("textHolder1")), textHolder2(addAt({memoX, 0}, "textHolder2")),
      txt_normal(add<Clip>("txt_normal")), memoX_(memoX) {
    txt_normal.addText({memoX / 2, 3.5 * textPadding}, "NORMAL", glass::value);
}

void EcamText::setRows(int rows) {
    rows_ = rows;
    // A warning too long for its column stops short of the memo, and a line beyond the last is
    // cut off whole.
    constexpr double above = 2;
    // The mask's right edge lies at warningRoom(), which is 196 for a memo at 205.
    textHolder1.setMask(
        QRectF(-memoX_, -above, memoX_ + warningRoom(), rows * textPadding + 2 * above));
    checkOverflow();
}

void EcamText::checkOverflow() {
    const bool overflowing =
        std::ssize(textHolder1.children()) > rows_ || std::ssize(textHolder2.children()) > rows_;
    // The new state is stored before the call, and onOverflow hears of changes alone, not of each
    // added line.
    if (overflowing != std::exchange(overflowing_, overflowing))
        onOverflow(overflowing);
}

void EcamText::setAddColourText(const XmlData& row) {
    static const QStringList warnings{"ECAM_text", "STATUS_main"};
    static const QStringList memos{"ECAM_memo", "ECAM_memo_abnormal", "ECAM_memo_normal",
                                   "STATUS_inop"};
    onData();
    if (warnings.contains(row.name))
        ecamTxtContent(row);
    else if (memos.contains(row.name))
        ecamMemoContent(row);
}

void EcamText::ecamTxtContent(const XmlData& row) {
    if (!renewListedLine(textHolder1, row.parameter.attributes)) {
        EcamTextLine& line = addLine(textHolder1, row.parameter.attributes);
        line.isUsable = true;
        // removeLine() goes by this listener: a running line without it is destroyed at once
        // instead of being kept until its end.
        line.on(EcamCountdownEvent::DONE, this, &EcamText::onCountdownEvent);
        ++ecamTxtCount_;
    }
    arrangeWarnings();
}

void EcamText::ecamMemoContent(const XmlData& row) {
    if (!renewListedLine(textHolder2, row.parameter.attributes))
        addLine(textHolder2, row.parameter.attributes).setY(textPadding * ecamMemoCount_++);
    checkOverflow();
}

/// Says whether the holder had the line, or its follow-up. A countdown line clears away the
/// countdowns and follow-up lines that stand before that.
bool EcamText::renewListedLine(Sprite& holder, const Record& data) {
    const QString text = data.value("value");
    const QString colour = data.value("updatedColour");
    const QString updated = data.value("updatedText");
    const QString appended = data.value("appendText");
    for (EcamTextLine* line : linesOf(holder)) {
        if (line->originalText() == text) {
            line->isUsable = true;
            // updateAppendText() overwrites both texts even with empty ones, so a row that just
            // repeats the line must not reach it.
            if (!updated.isEmpty() || !appended.isEmpty())
                line->updateAppendText(colour, updated, appended);
            // Adding the line again puts it last, so the column follows the order of the step's
            // rows.
            if (&holder == &textHolder1)
                holder.addChild(*line);
            return true;
        }
        if (line->oldEcamTextData && line->oldEcamTextData->value("value") == text) {
            // Copied, because the stored attributes belong to the line that is removed next. A row
            // with an appendText of its own becomes the new origin.
            const Record origin = appended.isEmpty() ? *line->oldEcamTextData : data;
            removeLine(*line);
            addFollowUpLine(origin);
            return true;
        }
        if (!colour.isEmpty() && (line->hasCountdown() || line->oldEcamTextData)) {
            // Stopped first, or removeLine() would keep the line counting and its follow-up could
            // still appear.
            line->resetLine();
            removeLine(*line);
        }
    }
    return false;
}

double EcamText::warningRoom() const {
    constexpr double beforeMemo = 9;
    return memoX_ - beforeMemo;
}

EcamTextLine& EcamText::addLine(Sprite& holder, const Record& data) {
    auto& line =
        holder.addAt<EcamTextLine>({}, {}, &holder == &textHolder1 ? warningRoom() : qInf());
    line.setColorText(data);
    return line;
}

// The origin's updatedColour and appendText become the colour and value of the new line. It stands
// at y 0 until arrangeWarnings() gives it a row.
void EcamText::addFollowUpLine(const Record& origin) {
    EcamTextLine& line = addLine(textHolder1, {{"color", origin.value("updatedColour")},
                                               {"value", origin.value("appendText")}});
    line.setName("appendText");
    line.isUsable = true;
    line.oldEcamTextData = origin;
    ++ecamTxtCount_;
}

void EcamText::removeLine(EcamTextLine& line) {
    if (line.counting() && line.hasListener(EcamCountdownEvent::DONE)) {
        line.removeFromParent();
        stillCounting_.push_back(&line);
    } else {
        line.destroyLater();
    }
}

void EcamText::onCountdownEvent(const EcamCountdownEvent& event) {
    EcamTextLine& line = *event.targetAs<EcamTextLine>();
    if (event.eventID == "removeLine") {
        // A line that was taken out while counting has no parent any more.
        if (line.parent())
            removeLine(line);
        else
            developerLog("Line aready removed! ");
    } else if (event.eventID == "completeCountdown") {
        // A line that stays with its updated text can now be removed by the next
        // resetEcamTxtContent().
        line.countdownType = false;
        // The destruction is deferred, so the line can still send appendText after this event.
        if (std::erase(stillCounting_, &line))
            line.destroyLater();
    } else if (event.eventID == "appendText") {
        addFollowUpLine(line.ecamTextData());
    }
    arrangeWarnings();
}

void EcamText::arrangeWarnings() {
    // Follow-up lines move behind the others and keep their order among themselves.
    for (EcamTextLine* line : linesOf(textHolder1))
        if (line->oldEcamTextData)
            textHolder1.addChild(*line);
    int row = 0;
    for (DisplayObject* line : textHolder1.children())
        line->setY(textPadding * row++);
    checkOverflow();
}

void EcamText::resetEcamTxtContent() {
    for (EcamTextLine* line : linesOf(textHolder1)) {
        line->isUsable = false;
        if (!line->oldEcamTextData && !line->countdownType)
            removeLine(*line);
    }
    ecamTxtCount_ = 0;
}

void EcamText::ecamAllLineReset() {
    for (EcamTextLine* line : linesOf(textHolder1))
        if (!line->isUsable)
            removeLine(*line);
    arrangeWarnings();
}

void EcamText::resetEcamMemoContent() {
    textHolder2.destroyChildren();
    ecamMemoCount_ = 0;
    checkOverflow();
}

void EcamText::resetAllEcamContent() {
    // These lines are stopped and destroyed without removeLine(), so none of them returns to
    // stillCounting_.
    for (const auto& lines : {linesOf(textHolder1), std::exchange(stillCounting_, {})}) {
        for (EcamTextLine* line : lines) {
            line->resetLine();
            line->destroyLater();
        }
    }
    ecamTxtCount_ = 0;
    resetEcamMemoContent();
}

} // namespace a320
