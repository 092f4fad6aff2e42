#pragma once

#include "trainer/side_pages/decision_file.h"
#include "trainer/side_pages/side_page.h"

namespace a320 {

class DropDown;
class Slider;
class SwitchButton;

/// The decision-making form, at the right edge. Nothing that the trainee chooses on it is read
/// back or stored.
class GrayPage : public SidePage {
public:
    explicit GrayPage(const Runtime& runtime);

    /// Fills the form, at every load, and resets it.
    void showXML(const QByteArray& file) override;
    /// Only resets the form, the decision included. The slider stays as it is.
    void showXML();

    Slider& slider() const;

protected:
    void toggle() override;
    void onDragStart() override;
    void onOpenChanged() override;

private:
    template <typename T>
    T& numbered(const char* name, int number) const {
        return main().child<T>(name + QString::number(number));
    }

    DropDown& dropDown() const;
    void armControls();
    void armNotes(int number);
    void showLabels();
    void onToggle(int number);
    void assignTask(int row, bool captain, bool firstOfficer);
    void choose(SwitchButton& choice);
    void showIntention(const QString& text);

    DecisionFile file_;
    SwitchButton* choice_ = nullptr;
    /// The toggle of the radio group that was chosen last.
    std::optional<int> chosenToggle_;
};

} // namespace a320
