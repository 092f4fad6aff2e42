#pragma once

#include "library/touch_list/touch_list.h"

#include <vector>

namespace a320 {

class DropDownListItemRenderer;

/// A filter's heading, and below it a list of choices that closes when one is tapped.
class FilterDropDown : public Sprite {
public:
    bool isOpen() const { return container_.visible(); }
    /// Opens with the choice in force in view, wherever the list was left.
    void showScrollList() { setOpen(true); }
    void hideScrollList() { setOpen(false); }
    /// Ends a heading too long for the face in an ellipsis: the open list shows it whole.
    void setDisplayHeading(const QString& heading);

protected:
    FilterDropDown(const QString& listName, double listHeight, const QString& heading);

    /// Replaces the list by a fresh, closed one. The choice and the heading stay, and the row of
    /// the same label, when there is one, is marked as chosen.
    void addScrollList(const QStringList& labels);
    const QString& chosenLabel() const { return chosenLabel_; }
    int chosenRow() const { return chosenRow_; }

private:
    void setOpen(bool open);
    void onChoice(const ListItemEvent& event);

    Shape& shadow_;
    /// Owned by the list in the container.
    std::vector<DropDownListItemRenderer*> rows_;
    Sprite& container_;
    TouchList* list_ = nullptr;
    double listHeight_;
    int chosenRow_ = 0;
    QString chosenLabel_;
};

class SelectSystem : public FilterDropDown {
public:
    SelectSystem();

    /// One row for each entry.
    void setSystemList(const QStringList& systems) { addScrollList(systems); }
    /// Nothing for all systems.
    std::optional<QString> system() const;
};

class SelectRefine : public FilterDropDown {
public:
    SelectRefine();

    /// Offers as many of the fixed labels, from the first, as there are entries.
    void setRefineList(const QStringList& codes);
    int refinement() const { return chosenRow(); }
};

} // namespace a320
