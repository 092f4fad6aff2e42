#pragma once

#include "core/colours.h"
#include "platform/timer.h"
#include "stage/clip.h"

#include <map>

namespace a320 {

class McduPage;
class ScratchPad;

/// The MCDU's screen: its brightness, its text formats, and those pages that answer keys
/// themselves. The pages that drills write are plain clips and belong to FmgcDisplayManager.
class McduDisplayManager : public QObject {
public:
    static constexpr int MIN_BRIGHTNESS_LEVEL = 1;
    static constexpr int MAX_BRIGHTNESS_LEVEL = 21;
    static constexpr int LINE_WIDTH_CHARS = 24;

    // The MCDU writes its messages in the colours of the ECAM.
    static constexpr Colour COLOUR_AMBER = Colours::AMBER;
    static constexpr Colour COLOUR_CYAN = Colours::CYAN;
    static constexpr Colour COLOUR_WHITE = Colours::WHITE;
    static constexpr Colour COLOUR_GREEN = Colours::GREEN;
    static constexpr Colour COLOUR_YELLOW = Colours::YELLOW;
    static constexpr Colour COLOUR_MAGENTA = Colours::MAGENTA;
    static constexpr Colour COLOUR_RED = Colours::RED;

    enum TextKind { TEXTFORMAT_BIG, TEXTFORMAT_SMALL };

    explicit McduDisplayManager(ScratchPad& scratchPad) : scratchPad_(scratchPad) {}

    /// At every opening of the panel. The brightness stays as it was.
    void initialise(Sprite& panel);
    DisplayObject* getDisplayObject(const QString& name) const;
    ScratchPad& scratchPad() const { return scratchPad_; }

    int brightnessLevel() const { return brightnessLevel_; }
    /// Each shows the brightness bar, also at the end of the range.
    void increaseScreenBrightness() { setBrightnessLevel(brightnessLevel_ + 1, true); }
    void decreaseScreenBrightness() { setBrightnessLevel(brightnessLevel_ - 1, true); }

    /// Both kinds have cells of one width.
    static TextFormat makeTextFormat(TextKind kind, Colour colour = 0xFFFFFF,
                                     Align align = Align::Left);
    static void makeTextBig(TextField& field, Colour colour = 0xFFFFFF, Align align = Align::Left);
    static void makeTextSmall(TextField& field, Colour colour = 0xFFFFFF,
                              Align align = Align::Left);

    /// The panel's child of that name, if it is an McduPage and the name is one of theirs.
    McduPage* getPage(const QString& name) const;
    McduPage* getCurrentPage() const { return currentPage_; }
    void doCreate();
    void showPageHistory() const;

    bool screenIsOn() const { return screenIsOn_; }
    void show(bool on);
    void showPreloader(bool loading) { show(!loading); }

    /// A marker that follows the pointer, for a moment or with `keepUp` until it is hidden.
    void showMcIncorrect(bool keepUp = false);
    void hideMcIncorrect();

private:
    void setBrightnessLevel(int level, bool showBar = false);
    void followPointer();

    ScratchPad& scratchPad_;
    QPointer<Sprite> panel_;
    QPointer<DisplayObject> mcScreenBlanker_;
    int brightnessLevel_ = MAX_BRIGHTNESS_LEVEL;
    bool screenIsOn_ = true;
    std::map<QString, McduPage*> mcduPages_;
    McduPage* currentPage_ = nullptr;
    QStringList pageHistory_;
    QPointer<Clip> mcIncorrect_;
    Timer incorrectTimer_{1.5, Timer::Once, [this] { hideMcIncorrect(); }};
};

} // namespace a320
