#pragma once

#include "library/custom_event.h"
#include "library/library.h"
#include "platform/timer.h"
#include "stage/event_dispatcher.h"

#include <deque>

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
/// path within application storage, which may move. That takes a slice of the drills a frame, and
/// the statements asked for meanwhile wait for it. Work that takes slices of several frames leaves
/// what follows it to the next frame, and the check of a large file at opening has a frame of its
/// own.
class DatabaseManager : public EventDispatcher {
public:
    explicit DatabaseManager(Library& library);
    ~DatabaseManager() override;

    /// Calls loginDetails() unless an account is recorded already.
    void checkLoggedIn(const Credentials& account);
    /// Records the account. Its password goes to the keychain, never into the table.
    void loginDetails(const Credentials& account);

    /// What became of a download that was to be recorded.
    struct Recorded {
        /// Whether the drill is recorded now.
        bool recorded = false;
        /// The row that was added for it, which urlArray() now holds; nothing when a drill of its
        /// name was recorded already.
        std::optional<DownloadedDrillRecord> added;
    };

    /// Records a download. A drill of a recorded name changes nothing. Rather than all recorded
    /// drills, which would cost as many as there are, `done` learns of the one added.
    void addData(const ListedDrill& drill, const QDateTime& created, const QString& mainFile,
                 std::function<void(const Recorded&)> done = {});
    /// Forgets the drill of this name, whose files are gone.
    void remove(const QString& name);
    /// Gives each recorded drill the place that its name has in this list, and those that the list
    /// lacks the places after its end; the list and the rows are read a slice a frame, and the
    /// moves written in one step. Then calls getData().
    void updatePlaces(std::shared_ptr<const std::vector<DrillRecord>> drills);
    /// Sends the recorded drills in catalogue order, if there are any. They are read a slice a
    /// frame, and a long list is sent in a frame of its own.
    void getData();
    /// Calls `then` once every statement asked for so far has run or failed.
    void whenDone(std::function<void()> then) { later(std::move(then)); }

    const std::vector<DownloadedDrillRecord>& urlArray() const { return urlArray_; }
    int numRows() const { return static_cast<int>(urlArray_.size()); }

private:
    /// Statements in turn; one that returns false has more to do in the next frame, and holds the
    /// others back until then.
    using Job = std::function<bool()>;
    struct Restore;
    struct Places;

    void later(std::function<void()> statements);
    void queue(Job job);
    void runJobs();
    /// Raises an Error when the statement fails.
    QSqlQuery run(const QString& statement, const QVariantList& values = {}) const;
    /// Whether the file is large enough for its check at opening to cost a good part of a frame.
    bool isLarge() const;
    void open();
    bool createTables();
    void setAside() const;
    /// Takes the next slice of the work; true once it is done.
    bool restore(Restore& restore) const;
    void checkRows(Restore& restore, int& budget) const;
    void checkFolders(Restore& restore, int& budget) const;
    void findRecords(Restore& restore) const;
    void insertFound(Restore& restore, int& budget) const;
    /// Inserts a row unless the name has one; a taken place or id gives way.
    bool insert(const ListedDrill& drill, int place, const QString& created,
                const QString& mainFile) const;
    std::optional<QString> relative(const QString& mainFile) const;
    /// Reads on after the last record up to `count` more, in catalogue order; true when there may
    /// be more.
    bool readRecords(std::vector<DownloadedDrillRecord>& records, int count) const;
    /// The record of the row at which the query stands, as the n-th of the list.
    DownloadedDrillRecord recordOf(const QSqlQuery& row, int n) const;
    /// Puts the record in its place in urlArray_, and gives it as it is there.
    const DownloadedDrillRecord& addToList(DownloadedDrillRecord record);
    /// Takes the next slice of the work; true once every move is known.
    bool givePlaces(Places& places) const;
    /// Moves these drills, by name, to these places, in one write.
    void writePlaces(const std::vector<std::pair<QString, int>>& moves) const;

    Library& library_;
    QString connection_;
    std::vector<DownloadedDrillRecord> urlArray_;
    std::deque<Job> jobs_;
    /// Whether the first job has left work for a later frame before.
    bool frontSliced_ = false;
    FrameTicker slicer_;
};

} // namespace a320
