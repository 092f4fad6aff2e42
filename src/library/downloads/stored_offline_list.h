#pragma once

#include "library/library.h"
#include "platform/key_value_stores.h"
#include "platform/timer.h"

#include <QDirIterator>

namespace a320 {

/// The offline list as last kept, read a slice a frame, so that a start over many stored drills
/// costs no frame much: without the drills whose folder is missing, each main file with its path
/// in application storage as it now is. A list that the store holds spoilt gives no drill.
class StoredOfflineList {
public:
    using Read = std::function<void(std::vector<DownloadedDrillRecord>)>;

    /// Gives the list to `read` once it is read whole.
    StoredOfflineList(Library& library, Read read);

    /// Reads the first slice at once, which may be the last.
    void start();
    bool reading() const { return reader_.has_value(); }
    /// Gives nothing more.
    void stop();

    /// What a frame may spend: a folder looked at costs 1, a drill read `drillCost`.
    static constexpr int budget = 4000;
    static constexpr int drillCost = 3;

private:
    void readSlice();
    void lookAtFolders(int& budget);
    void readDrills(int& budget);
    void end();

    Library& library_;
    Read read_;
    QString directory_;
    /// One look at the folder costs much less than one at each drill's main file.
    std::optional<QDirIterator> folderIterator_;
    QSet<QString> folders_;
    std::optional<JsonArrayReader> reader_;
    std::vector<DownloadedDrillRecord> records_;
    FrameTicker slicer_;
};

} // namespace a320
