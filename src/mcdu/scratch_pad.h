#pragma once

#include "mcdu/scratch_pad_line.h"
#include "platform/timer.h"
#include "stage/text_field.h"

#include <map>

namespace a320 {

/// The bottom line of the MCDU's screen: a stack of lines, of which the top one shows.
class ScratchPad {
public:
    static constexpr int NUM_CHARS = 24;
    /// A push onto a full stack drops its bottom line.
    static constexpr std::size_t STACK_SIZE = 20;
    static constexpr auto SYSTEM_FMGC = "SYSTEM_FMGC";
    static constexpr auto SYSTEM_PELORIN = "SYSTEM_PELORIN";

    /// Takes the field of a panel that has just opened, and shows the stack there again. What a
    /// drill has written into the field stays.
    void initialise(TextField& field);

    /// Says whether the character was taken.
    bool addChar(QChar character);
    /// The CLR key, which works while typing is disabled too.
    void doClr();
    /// Replaces the typed text, or covers a message.
    void setText(const QString& text);
    /// Drops the top line, unless typing is disabled.
    void clear();
    void clearAll();

    /// The top line, be it a message. The brightness bar is not part of it.
    QString getText() const { return textQueue_.empty() ? QString() : textQueue_.back().text; }
    int getNumChars() const { return static_cast<int>(getText().size()); }
    /// Empty outside the text.
    QString charAt(int position) const { return getText().mid(position, 1); }

    bool enabled() const { return enabled_; }
    void enable();
    void disable() { enabled_ = false; }
    void show(bool visible);

    bool isMessageDisplayed() const;
    /// An application error stays on top of whatever is shown after it.
    void showMessage(const ScratchPadLine& message);
    /// Says whether the message was in the stack.
    bool removeMessage(const ScratchPadLine& message);

    /// Covers the top line for a second.
    void showBrightnessLevel(int level, int highestLevel);
    /// Each subsystem has a stack of its own.
    void switchToSubSystem(const QString& name);

private:
    using Stack = std::vector<ScratchPadLine>;

    bool topIs(ScratchPadLine::Type type) const;
    void push(ScratchPadLine line);
    void pop();
    void removeBrightnessBar();
    void replaceTop(const QString& text);
    /// The bar, or else the top line.
    QString shownText() const;
    void redraw();

    Stack textQueue_;
    std::map<QString, Stack> textQueues_;
    QString currentSubSystemName_ = SYSTEM_FMGC;
    QPointer<TextField> scratchPad_;
    bool enabled_ = true;
    bool brtLvlOnScreen_ = false;
    QString brtLvlBar_;
    Timer brtLvlTimer_{1, Timer::Once, [this] { removeBrightnessBar(); }};
};

} // namespace a320
