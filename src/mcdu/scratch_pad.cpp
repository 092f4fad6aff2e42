#include "mcdu/scratch_pad.h"

namespace a320 {

// The trainee's entry outlives the panel's openings. What a drill has written into the field covers
// it until the next redraw.
void ScratchPad::initialise(TextField& field) {
    const bool covered = scratchPad_ == &field && field.text() != shownText();
    scratchPad_ = &field;
    if (!covered)
        redraw();
}

bool ScratchPad::addChar(QChar character) {
    removeBrightnessBar();
    if (!enabled_ || getNumChars() >= NUM_CHARS)
        return false;
    if (isMessageDisplayed()) {
        const ScratchPadLine& message = textQueue_.back();
        if (!message.canOvertype)
            return false;
        if (message == ScratchPadLine::CLR || message.clearedByOvertyping)
            pop();
    }
    if (!topIs(ScratchPadLine::TYPE_USER_TEXT))
        push({});
    // The line that a message has uncovered may be full.
    const bool fits = getNumChars() < NUM_CHARS;
    if (fits)
        textQueue_.back().text += character;
    redraw();
    return fits;
}

void ScratchPad::doClr() {
    // With the bar up, CLR takes the bar alone, and what it covered shows again.
    if (brtLvlOnScreen_) {
        removeBrightnessBar();
        return;
    }
    if (isMessageDisplayed())
        pop();
    else if (textQueue_.empty())
        push(ScratchPadLine::CLR);
    else if (getNumChars() > 1)
        textQueue_.back().text.chop(1);
    else
        textQueue_.pop_back();
    redraw();
}

void ScratchPad::setText(const QString& text) {
    removeBrightnessBar();
    if (enabled_)
        replaceTop(text.left(NUM_CHARS));
}

void ScratchPad::clear() {
    if (!enabled_)
        return;
    pop();
    brtLvlOnScreen_ = false;
    redraw();
}

void ScratchPad::clearAll() {
    textQueue_.clear();
    redraw();
}

void ScratchPad::enable() {
    enabled_ = true;
    redraw();
}

void ScratchPad::show(bool visible) {
    if (scratchPad_)
        scratchPad_->setVisible(visible);
}

bool ScratchPad::isMessageDisplayed() const {
    return !textQueue_.empty() && !topIs(ScratchPadLine::TYPE_USER_TEXT);
}

void ScratchPad::showMessage(const ScratchPadLine& message) {
    removeBrightnessBar();
    show(true);
    std::optional<ScratchPadLine> error;
    if (topIs(ScratchPadLine::TYPE_APPLICATION_ERROR)) {
        error = textQueue_.back();
        pop();
    }
    if (error != message && (textQueue_.empty() || textQueue_.back() != message))
        push(message);
    if (error)
        push(*error);
    redraw();
}

bool ScratchPad::removeMessage(const ScratchPadLine& message) {
    const bool found = std::erase(textQueue_, message) > 0;
    if (found)
        redraw();
    return found;
}

// The bar shows also while the scratchpad takes no typing. It covers the stack's top line, which
// stays the trainee's and shows again when the bar goes.
void ScratchPad::showBrightnessLevel(int level, int highestLevel) {
    brtLvlBar_ = '-' + QString(level, u'█') + QString(highestLevel - level, u'░') + '+';
    brtLvlOnScreen_ = true;
    brtLvlTimer_.restart();
    redraw();
}

void ScratchPad::switchToSubSystem(const QString& name) {
    textQueues_[std::exchange(currentSubSystemName_, name)] = textQueue_;
    textQueue_ = textQueues_[name];
    redraw();
}

bool ScratchPad::topIs(ScratchPadLine::Type type) const {
    return !textQueue_.empty() && textQueue_.back().type == type;
}

void ScratchPad::push(ScratchPadLine line) {
    if (textQueue_.size() == STACK_SIZE)
        textQueue_.erase(textQueue_.begin());
    textQueue_.push_back(std::move(line));
}

void ScratchPad::pop() {
    if (!textQueue_.empty())
        textQueue_.pop_back();
}

void ScratchPad::removeBrightnessBar() {
    if (std::exchange(brtLvlOnScreen_, false))
        redraw();
}

// A message stays beneath the new line.
void ScratchPad::replaceTop(const QString& text) {
    if (!isMessageDisplayed())
        pop();
    push({.text = text});
    redraw();
}

QString ScratchPad::shownText() const {
    return brtLvlOnScreen_ ? brtLvlBar_ : getText();
}

void ScratchPad::redraw() {
    if (!scratchPad_)
        return;
    scratchPad_->setText(shownText());
    const bool white = brtLvlOnScreen_ || textQueue_.empty();
    scratchPad_->setColour(white ? Colours::WHITE : textQueue_.back().colour);
}

} // namespace a320
