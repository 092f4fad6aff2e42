#pragma once

#include "core/core_helper.h"
#include "stage/clip.h"

#include <span>

namespace a320 {

namespace mcduScreen {
struct Item;
}

/// How the flight plan, the departures and the arrivals differ.
struct FplnListKind {
    const char* holderName;
    /// The line-select key beside the top row.
    int firstKey;
    /// The rows on show at a time.
    int listLength;
    /// The up and down arrows turn whole pages. Otherwise they rotate the list by one row, and the
    /// left and right arrows change its columns.
    bool paged;
    /// The fields of a row, placed as beside the first key.
    std::span<const mcduScreen::Item> cells;
};

/// A list that is longer than the screen, built by a drill cell by cell. Rows are never removed;
/// those out of view are not children.
///
/// The up arrow brings later rows into view, and the down arrow earlier ones.
class FplnListHolder : public Clip {
public:
    /// Sent when other rows have come into view, or a further page has come to exist.
    static constexpr EventType LAID_OUT = "listLaidOut";

    explicit FplnListHolder(const FplnListKind& kind) : kind_(kind) {}

    /// Writes the cell "row.FIELD" from the parameters `value`, `font` and `color`. A new row goes
    /// to the end of the list.
    void fmgcListElement(const QString& cellName, const Record& parameters);
    void arrowBtnAction(const QString& keyName);
    /// Back to the first row and the first columns.
    void rewind();

    bool paged() const { return kind_.paged; }
    bool hasNextPage() const { return upDownCount_ + kind_.listLength < std::ssize(rows_); }
    bool hasPreviousPage() const { return upDownCount_ > 0; }
    /// The number of the line-select key beside a row that is in view.
    std::optional<int> keyBeside(const QString& rowName) const;

private:
    Clip& addRow(const QString& name);
    void turnPage(const QString& keyName);
    void rotate(const QString& keyName);
    void displayList();
    /// EFOB and WIND take the place of SPEED and ALTITUDE.
    void displayText(bool fuelAndWind);
    void showColumns(const Sprite& row) const;

    const FplnListKind& kind_;
    std::vector<Clip*> rows_;
    QHash<QString, Clip*> elemantValue_;
    /// The row that was made first, wherever rotating has taken it.
    Clip* firstRow_ = nullptr;
    /// The index of the page's top row.
    int upDownCount_ = 0;
    bool fuelAndWind_ = false;
};

/// The holder in its three configurations: the flight plan's, the departures' and the arrivals'.
using FplnAListHolder = FplnListHolder;
using FplnDepartureListHolder = FplnListHolder;
using FplnArrivalListHolder = FplnListHolder;

/// A row of each of those lists: a clip named after its row, with a text field for each cell of
/// its kind.
using FplnAList = Clip;
using FplnDepartureList = Clip;
using FplnArrivalList = Clip;

} // namespace a320
