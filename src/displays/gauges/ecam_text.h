#pragma once

#include "displays/gauges/ecam_text_line.h"
#include "displays/screen_commands.h"
#include "stage/clip.h"

namespace a320 {

/// The two columns of ECAM text: warnings and procedures on the left, the memo on the right.
///
/// Every step of a drill lists the lines it shows, between resetEcamTxtContent() and
/// ecamAllLineReset(). A running countdown or a follow-up line that it lists again is kept.
class EcamText : public Clip, public IColourText {
public:
    static constexpr double textPadding = EcamTextLine::height;

    /// `memoX` is where the right column begins.
    explicit EcamText(double memoX = 205);

    /// The row's drill name picks the column, and its attributes describe the line.
    void setAddColourText(const XmlData& row) override;
    void ecamTxtContent(const XmlData& row);
    void ecamMemoContent(const XmlData& row);

    /// Begins a step: only countdown lines and follow-up lines stay, until they are listed or not.
    void resetEcamTxtContent();
    /// Ends a step: removes the warning lines that it has not listed.
    void ecamAllLineReset();
    void resetEcamMemoContent();
    /// Empties both columns and stops every countdown, also those of lines removed before.
    void resetAllEcamContent();

    /// The lines added since the last reset of each column.
    int ecamTxtCount() const { return ecamTxtCount_; }
    int ecamMemoCount() const { return ecamMemoCount_; }

    /// The caller's note of the step in which it last reset each column.
    int hasDataStepEcamText = 0;
    int hasDataStepEcamMemo = 0;

    /// Called first for every line that a drill sends.
    std::function<void()> onData = [] {};

    /// The lines that each column shows; those beyond are cut off. Until it is set, all show.
    void setRows(int rows);
    /// Called whenever a column comes to hold more lines than it shows, and when neither does
    /// any longer.
    std::function<void(bool overflowing)> onOverflow = [](bool) {};

    Sprite& textHolder1;
    Sprite& textHolder2;
    Clip& txt_normal;

private:
    bool renewListedLine(Sprite& holder, const Record& data);
    EcamTextLine& addLine(Sprite& holder, const Record& data);
    /// How far to the right of the holder's origin the warning column reaches.
    double warningRoom() const;
    void addFollowUpLine(const Record& origin);
    void removeLine(EcamTextLine& line);
    void onCountdownEvent(const EcamCountdownEvent& event);
    void arrangeWarnings();
    void checkOverflow();

    double memoX_;
    int rows_ = std::numeric_limits<int>::max();
    bool overflowing_ = false;
    int ecamTxtCount_ = 0;
    int ecamMemoCount_ = 0;
    /// Removed by a step while their countdown runs: they may still add their follow-up line.
    std::vector<EcamTextLine*> stillCounting_;
};

} // namespace a320
