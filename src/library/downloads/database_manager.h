#pragma once

#include "library/custom_event.h"
#include "library/library.h"
#include "stage/event_dispatcher.h"

class QSqlQuery;

namespace a320 {

/// The SQLite record of the downloaded drills and of the first account that logged in.
///
/// Statements run later, from the event loop, in the order they were asked for. Results come as
/// account::CustomEvent; a statement that fails sends none.
///
/// On opening, a file that SQLite cannot read is set aside and made anew, and the record is brought
/// in line with application storage: a drill whose folder is there is recorded, from the offline
/// list or the catalogue, and one whose folder is gone is not. Main files are recorded by their
/// path within application storage, which may move.
class DatabaseManager : public EventDispatcher {
public:
    explicit DatabaseManager(Library& library);
    ~DatabaseManager() override;

    /// Calls loginDetails() unless an account is recorded already.
    void checkLoggedIn(const Credentials& account);
    /// Records the account. Its password goes to the keychain, never into the table.
    void loginDetails(const Credentials& account);

    /// Records a download, then calls getData(). A drill of a recorded name changes nothing.
    /// `done` learns whether the drill is recorded now.
    void addData(const ListedDrill& drill, const QDateTime& created, const QString& mainFile,
                 std::function<void(bool recorded)> done = {});
    /// Gives each recorded drill the place that its name has in this list, and those that the list
    /// lacks the places after its end. Then calls getData().
    void updatePlaces(std::shared_ptr<const std::vector<DrillRecord>> drills);
    /// Sends the recorded drills in catalogue order, if there are any.
    void getData();

    const std::vector<DownloadedDrillRecord>& urlArray() const { return urlArray_; }
    int numRows() const { return static_cast<int>(urlArray_.size()); }

private:
    void later(std::function<void()> statements);
    /// Raises an Error when the statement fails.
    QSqlQuery run(const QString& statement, const QVariantList& values = {}) const;
    void open();
    bool createTables();
    void setAside() const;
    void restore() const;
    /// Inserts a row unless the name has one; a taken place or id gives way.
    bool insert(const ListedDrill& drill, int place, const QString& created,
                const QString& mainFile) const;
    std::optional<QString> relative(const QString& mainFile) const;
    std::vector<DownloadedDrillRecord> readRecords() const;
    void writePlaces(const std::vector<DrillRecord>& drills) const;

    Library& library_;
    QString connection_;
    std::vector<DownloadedDrillRecord> urlArray_;
};

} // namespace a320
