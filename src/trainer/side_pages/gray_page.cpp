/*
 * Draws the decision form, wires its controls, fills it from a parsed file and moves it among its
 * siblings as it slides. Drawing comes first in the constructor, because the measurements, setUp
 * and the arming all need the drawn children. A load parses the file, sets the labels and ends in
 * the plain reset. The three decision buttons meet in choose, and their texts and the list's
 * ON_UPDATE end in showIntention. choice_ and chosenToggle_ keep the last choice, so that the next
 * one can put it out.
 */
#include "trainer/side_pages/gray_page.h"

#include "art/ui.h"
#include "stage/scroll_bar.h"
#include "stage/stage.h"
#include "trainer/side_pages/drawings/pages.h"
#include "trainer/side_pages/widgets/boxed_text.h"
#include "trainer/side_pages/widgets/custom_event.h"
#include "trainer/side_pages/widgets/drop_down.h"
#include "trainer/side_pages/widgets/slider.h"

namespace a320 {
namespace {

constexpr double openX = 410;
constexpr double settleBias = 25;

/// Places among the flight desk's children.
constexpr std::size_t slidingIndex = 20;
constexpr std::size_t closedIndex = 1;

constexpr int noteFields = 2;
constexpr auto placeholder = "Type Text Here...";
/// The placeholder reads as a hint, well below the trainee's own text.
constexpr Colour placeholderInk = 0x6C7C8F;

void showPlaceholder(InputField& field) {
    field.setText(placeholder);
    field.setColour(placeholderInk);
}

void clearPlaceholder(InputField& field) {
    field.setText({});
    field.setColour(ui::body.colour);
}
constexpr auto defaultIntention = "DIVERT TO JERSEY";
constexpr Colour selectedTaskInk = 0x606264;
constexpr Colour otherTaskInk = 0xFFFFFF;

} // namespace

GrayPage::GrayPage(const Runtime& runtime) : SidePage(runtime) {
    drawDecisionPage(*this, main());
    const double placed = x();
    const double size = width();
    // The drawn place is the closed one, and a finger can take the page one width to the left. For
    // a width of 600 at x = 1000 that is 400 to 1000, and the page opens when let go at 725 or
    // less, 25 short of half way.
    setUp("gray", {.closed = placed,
                   .open = openX,
                   .arrowClosed = 0,
                   .arrowOpen = 180,
                   .dragRange = {placed - size, y(), size, 0},
                   .settlesOpen = [=](double at) { return at <= placed - size / 2 + settleBias; }});
    if (ios_)
        enableSwipe(main().child<Sprite>("swipeMc"));
    armControls();
    for (int number = 1; number <= noteFields; ++number)
        armNotes(number);
}

Slider& GrayPage::slider() const {
    return main().child<Slider>("slider");
}

DropDown& GrayPage::dropDown() const {
    return main().child<DropDown>("dropDown");
}

void GrayPage::armControls() {
    for (int number = 1; number <= DecisionFile::mostToggles; ++number)
        numbered<Clip>("toggleBtn", number).on(Pointer::Click, this, [this, number] {
            onToggle(number);
        });
    for (int row = 1; row <= DecisionFile::mostTasks; ++row) {
        // Each press passes one true and one false, so giving a task to one pilot takes it from
        // the other. Only the file's own flags can light both or neither.
        numbered<Clip>("capBtn", row).on(Pointer::Down, this, [this, row] {
            assignTask(row, true, false);
        });
        numbered<Clip>("offBtn", row).on(Pointer::Down, this, [this, row] {
            assignTask(row, false, true);
        });
    }
    for (const char* name : {"dropDown", "continueBtn", "goBackBtn"}) {
        auto& choice = main().child<SwitchButton>(name);
        choice.on(Pointer::Down, this, [this, &choice] { choose(choice); });
    }
    dropDown().on(side_pages::CustomEvent::ON_UPDATE, this,
                  [this](const side_pages::CustomEvent& event) {
                      showIntention("DIVERT TO " + event.params.value("value"));
                  });
}

// The text itself tells whether anything was typed: while it equals the placeholder, focus clears
// it, and leaving the field empty brings it back.
void GrayPage::armNotes(int number) {
    auto& field = numbered<InputField>("inputText", number);
    auto& bar = numbered<ScrollBar>("scroll", number);
    showPlaceholder(field);
    field.on(Input::FocusIn, this, [this, &field] {
        // The Tab key also finds the fields of a closed page, which would then swallow all typing.
        if (!isOpen())
            Clock::instance().after(0, *this, [this] {
                // This runs after the focus event, and the page may have left the stage by then.
                if (stage())
                    stage()->clearFocus();
            });
        else if (field.text() == placeholder)
            clearPlaceholder(field);
    });
    field.on(Input::FocusOut, this, [&field] {
        if (field.text().isEmpty())
            showPlaceholder(field);
    });
    field.on(Input::Changed, this, [&bar] { bar.setVisible(bar.maximum() > 0); });
}

// Parsing comes before any change, so an error thrown there leaves file_ and the form as they
// were.
void GrayPage::showXML(const QByteArray& file) {
    file_ = DecisionFile::parse(file);
    show();
    showLabels();
    dropDown().setListData(file_.divertItems);
    dropDown().setShowList(false);
    showXML();
}

void GrayPage::showLabels() {
    // Entries count from 0, the children's names from 1. With three toggles in the file, number 3
    // shows entries[2]; number 4 gets an empty label, which wipes an earlier file's text, and the
    // false returned hides its button.
    const auto showLabel = [this](const char* name, int number, const auto& entries) {
        const bool given = number <= std::ssize(entries);
        numbered<BoxedText>(name, number).showHtml(given ? entries[number - 1].label : QString());
        return given;
    };
    for (int number = 1; number <= DecisionFile::mostToggles; ++number)
        numbered<Clip>("toggleBtn", number)
            .setVisible(showLabel("toggleTxt", number, file_.toggles));
    for (int number = 1; number <= DecisionFile::mostTimes; ++number)
        showLabel("txt", number, file_.times);

    for (int row = 1; row <= DecisionFile::mostTasks; ++row) {
        const bool given = row <= std::ssize(file_.tasks);
        const DecisionFile::Task task = given ? file_.tasks[row - 1] : DecisionFile::Task();
        for (const auto& [name, side] :
             {std::pair{"capBtn", task.captain}, std::pair{"offBtn", task.firstOfficer}}) {
            auto& button = numbered<Clip>(name, row);
            button.setVisible(given);
            button.child<BoxedText>("txt").showHtml(side.label);
        }
    }
    main().child<Clip>("continueBtn").child<BoxedText>("txt").showText(file_.continues);
    main().child<Clip>("goBackBtn").child<BoxedText>("txt").showText(file_.goBack);
}

void GrayPage::showXML() {
    // The intention reads the divert again, so no other decision may stay lit beside it.
    if (SwitchButton* chosen = std::exchange(choice_, nullptr))
        chosen->selectOff();
    showIntention(defaultIntention);
    // Setting the same data again rebuilds the list in its hidden place and brings back the
    // prompt, so no destination stays chosen.
    dropDown().setListData(file_.divertItems);
    for (int row = 0; const DecisionFile::Task& task : file_.tasks)
        assignTask(++row, task.captain.selected, task.firstOfficer.selected);
    for (int number = 1; number <= DecisionFile::mostToggles; ++number)
        numbered<Clip>("toggleBtn", number).gotoAndStop(1);
    for (int number = 1; number <= noteFields; ++number)
        showPlaceholder(numbered<InputField>("inputText", number));
}

void GrayPage::onToggle(int number) {
    auto& clicked = numbered<Clip>("toggleBtn", number);
    if (number > decisionRadioToggles) {
        clicked.gotoAndStop(clicked.currentFrame() == 1 ? 2 : 1);
        return;
    }
    // The old toggle goes to frame 1 before the clicked one goes to 2. A second click on the
    // chosen toggle makes both the same clip, and this order leaves it on.
    if (const auto before = std::exchange(chosenToggle_, number))
        numbered<Clip>("toggleBtn", *before).gotoAndStop(1);
    clicked.gotoAndStop(2);
}

void GrayPage::assignTask(int row, bool captain, bool firstOfficer) {
    for (const auto& [name, selected] :
         {std::pair{"capBtn", captain}, std::pair{"offBtn", firstOfficer}}) {
        auto& button = numbered<ToggleBtn>(name, row);
        button.setBtnStatus(selected ? "true" : "false");
        button.child<TextField>("txt").setColour(selected ? selectedTaskInk : otherTaskInk);
    }
}

// Pressing the lit button again puts it out and lights it at once, so it stays chosen. The divert
// button opens the list and leaves the intention alone until a row is pressed; the other two close
// the list and show their own text.
void GrayPage::choose(SwitchButton& choice) {
    if (SwitchButton* before = std::exchange(choice_, &choice))
        before->selectOff();
    choice.selectOn();
    const bool divert = &choice == &dropDown();
    dropDown().setShowList(divert);
    if (!divert)
        showIntention(choice.child<TextField>("txt").text());
}

void GrayPage::showIntention(const QString& text) {
    main().child<Clip>("intentionMc").child<BoxedText>("txt").showText(text);
}

// Closing lowers the page in two steps: to index 20 for the ride, and to 1 only on arrival, or it
// would slide behind the flight deck. Opening raises it before the slide and again after, in case
// a sibling went on top meanwhile. The callbacks check parent() because the page may be removed
// during the slide.
void GrayPage::toggle() {
    if (isOpen()) {
        parent()->addChildAt(*this, slidingIndex);
        slideTo(false, [this] {
            if (parent())
                parent()->addChildAt(*this, closedIndex);
        });
        return;
    }
    const auto raise = [this] {
        if (parent())
            parent()->addChild(*this);
    };
    raise();
    slideTo(true, raise);
}

void GrayPage::onDragStart() {
    // From where the arrow has put it away, the page would slide in behind the flight deck.
    const auto& siblings = parent()->children();
    // A finger does not go through toggle, so the page is lifted here. The size is checked first
    // to keep the index in range.
    if (siblings.size() > closedIndex && siblings[closedIndex] == this)
        parent()->addChildAt(*this, slidingIndex);
}

void GrayPage::onOpenChanged() {
    arrangeDecisionHandles(*this, main(), isOpen());
}

} // namespace a320
