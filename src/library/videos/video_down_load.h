#pragma once

#include "library/videos/video_row.h"
#include "platform/platform.h"
#include "platform/timer.h"

#include <QJsonArray>

class QSaveFile;

namespace a320 {

/// Keeps copies of the playlist's videos in application storage and refreshes them hourly.
///
/// A copy is streamed to a file aside and takes the old one's place only when it is whole.
class VideoDownLoad : private QObject {
public:
    explicit VideoDownLoad(Platform& platform);
    ~VideoDownLoad() override;

    /// Prepares one copy entry per row. It fetches nothing.
    void downLoadStart(const std::vector<VideoRow>& rows);

    /// Runs a copy pass from that entry on, unless one is running.
    void fileDownloader(int position);
    /// Takes up the pass where the last one stopped, if it left anything to do.
    void resume();
    /// Drops the transfers under way, the hourly check and the record of the copies, before the
    /// storage is wiped: a copy made after that would outlive the account, and the next download
    /// of all drills has to make them all again.
    void forgetCopies();

    /// Points videoUrl() at the video's own address when online, else at its recorded copy.
    /// False, and no change, when there is no such entry or record.
    bool userDefineVideo(bool online, const QString& title);
    const std::optional<QString>& videoUrl() const { return videoUrl_; }

    /// 1 when `a` is later, 0 when they are equal, otherwise -1, also for an invalid date.
    static int compare(const QDateTime& a, const QDateTime& b);

private:
    struct CopyEntry {
        QString title;
        QString remotePath;
        QString fileName;
        QString localFile;
        /// The server's "Last-Modified", once the hourly check has read it.
        QString updated;
    };

    void downloadProduct(const std::vector<VideoRow>& rows);
    void continuePass();
    static bool isCurrent(const CopyEntry& entry);
    bool fetch(const CopyEntry& entry);
    void write(const QByteArray& piece);
    void onFetched(const CopyEntry& entry, const HttpResponse& response);
    void countEntry();
    void check(std::size_t position);
    KeyValueStore& videoDetailSharedObject() const;

    Platform& platform_;
    std::vector<CopyEntry> countArr_;
    QJsonArray localVidStorage_;
    int fileDownCount_ = 0;
    std::unique_ptr<QSaveFile> copy_;
    HttpHandle transfer_;
    HttpHandle checkRequest_;
    Timer hourlyCheck_;
    std::optional<QString> videoUrl_;
};

} // namespace a320
