/*
 * Copies videos to local files one at a time and records each finished copy in a store.
 * downLoadStart() builds the entries, and continuePass() walks them, skipping current copies and
 * waiting in fetch() until onFetched() or write() moves it on. A finished pass starts the hourly
 * check, which reads the servers' dates one by one and then begins a new pass. The position is
 * kept in the store as well as in fileDownCount_, so that resume() can go on from it.
 */
#include "library/videos/video_down_load.h"

#include "library/downloads/storage_names.h"
#include "library/videos/server_date.h"

#include <QDir>
#include <QSaveFile>

namespace a320 {
namespace {

constexpr double checkInterval = 3600;
constexpr auto totalKey = "totalVideoFiles";
constexpr auto countKey = "videoDownLoadCount";
constexpr auto recordsKey = "mydata";

} // namespace

VideoDownLoad::VideoDownLoad(Platform& platform)
    : platform_(platform), hourlyCheck_(checkInterval, Timer::Repeating, [this] { check(0); }) {}

VideoDownLoad::~VideoDownLoad() = default;

KeyValueStore& VideoDownLoad::videoDetailSharedObject() const {
    return platform_.stores.open("videoUrl");
}

void VideoDownLoad::downLoadStart(const std::vector<VideoRow>& rows) {
    videoDetailSharedObject().setValue(totalKey, static_cast<int>(rows.size()));
    downloadProduct(rows);
}

void VideoDownLoad::downloadProduct(const std::vector<VideoRow>& rows) {
    const QString folder = platform_.storage.path(videoFolderName);
    countArr_.clear();
    for (const VideoRow& row : rows) {
        // The file is named after the last part of the address: videos/intro.mp4 gives intro.mp4.
        const QString fileName = row.videourl.section('/', -1);
        countArr_.push_back(
            {row.videoTitle, row.videourl, fileName, folder + '/' + fileName, row.updated});
    }
}

void VideoDownLoad::resume() {
    const int position = videoDetailSharedObject().value(countKey).toInt();
    if (position < videoDetailSharedObject().value(totalKey).toInt())
        fileDownloader(position);
}

void VideoDownLoad::fileDownloader(int position) {
    // One transfer at a time, since copy_ and fileDownCount_ belong to the running one.
    if (transfer_.running() || position < 0 || position >= std::ssize(countArr_))
        return;
    fileDownCount_ = position;
    continuePass();
}

void VideoDownLoad::forgetCopies() {
    hourlyCheck_.stop();
    transfer_.cancel();
    checkRequest_.cancel();
    copy_.reset();
    fileDownCount_ = 0;
    localVidStorage_ = {};
    // Only where copies were made: elsewhere the store is not wanted.
    if (KeyValueStore& store = videoDetailSharedObject(); store.value(countKey).isDouble())
        store.setValues({{countKey, 0}, {recordsKey, localVidStorage_}});
}

void VideoDownLoad::continuePass() {
    while (fileDownCount_ < std::ssize(countArr_)) {
        const CopyEntry& entry = countArr_[fileDownCount_];
        if (isCurrent(entry))
            ++fileDownCount_;
        else if (fetch(entry))
            return;
        else
            countEntry();
    }
    // Only the member returns to 0. If the last of 5 entries was fetched, the store still holds 5
    // of 5, and resume() finds nothing to do.
    fileDownCount_ = 0;
    hourlyCheck_.start();
}

// An unknown server date is invalid and compares as -1, so an existing copy is kept until a date
// has been read. Equal dates give 0, and the video is fetched again.
bool VideoDownLoad::isCurrent(const CopyEntry& entry) {
    const QFileInfo copy(entry.localFile);
    return copy.isFile() && compare(parseServerDate(entry.updated), copy.lastModified()) < 0;
}

/// False when the copy cannot be opened.
bool VideoDownLoad::fetch(const CopyEntry& entry) {
    auto copy = std::make_unique<QSaveFile>(entry.localFile);
    // The name is tested first, so a refused one leaves no folder or file behind. The caller then
    // counts the entry and goes on to the next.
    if (!isPlainName(entry.fileName) || !QDir().mkpath(QFileInfo(entry.localFile).path()) ||
        !copy->open(QIODevice::WriteOnly))
        return false;
    // Set before the request is sent, because write() puts the arriving pieces into it.
    copy_ = std::move(copy);
    // The handler holds its own copy of the entry, as downLoadStart() may rebuild the list during
    // the transfer.
    transfer_ = platform_.http.send(
        {.address = entry.remotePath,
         .onData = [this](const QByteArray& piece, HttpProgress) { write(piece); }},
        *this, [this, entry](const HttpResponse& response) { onFetched(entry, response); });
    return true;
}

// A short write or a failed flush, as on a full disk, gives up this entry but not the pass.
// Without a commit the earlier copy stays in place.
void VideoDownLoad::write(const QByteArray& piece) {
    if (copy_->write(piece) == piece.size() && copy_->flush())
        return;
    transfer_.cancel();
    copy_.reset();
    countEntry();
    continuePass();
}

void VideoDownLoad::onFetched(const CopyEntry& entry, const HttpResponse& response) {
    // Taken out of the member, so that an uncommitted file is dropped on return and continuePass()
    // can set the next one.
    const std::unique_ptr<QSaveFile> copy = std::move(copy_);
    // The pass ends here without counting the entry, and resume() later starts with this same one.
    if (!response.ok())
        return videoDetailSharedObject().setValue(countKey, fileDownCount_);
    if (copy->commit()) {
        localVidStorage_.append(QJsonObject{{"localFile", entry.localFile},
                                            {"videoTitle", entry.title},
                                            {"fileName", entry.fileName}});
        videoDetailSharedObject().setValue(recordsKey, localVidStorage_);
    }
    countEntry();
    continuePass();
}

void VideoDownLoad::countEntry() {
    videoDetailSharedObject().setValue(countKey, ++fileDownCount_);
}

void VideoDownLoad::check(std::size_t position) {
    checkRequest_.cancel();
    if (position >= countArr_.size())
        return fileDownloader(0);
    const auto onHeaders = [this, position](const HttpResponse& response) {
        const bool serverAnswered = response.status != 0;
        // Without an answer the chain ends, and no pass follows until a later check. The list may
        // also have become shorter during the wait.
        if (!serverAnswered || position >= countArr_.size())
            return;
        // A missing header leaves the date empty, which keeps an existing copy.
        countArr_[position].updated = response.header("Last-Modified").value_or(QString());
        check(position + 1);
    };
    checkRequest_ = platform_.http.send(
        {.address = countArr_[position].remotePath, .headersOnly = true}, *this, onHeaders);
}

bool VideoDownLoad::userDefineVideo(bool online, const QString& title) {
    std::optional<QString> found;
    if (online) {
        const auto entry = std::ranges::find(countArr_, title, &CopyEntry::title);
        if (entry != countArr_.end())
            found = entry->remotePath;
    } else {
        const QJsonArray records = videoDetailSharedObject().value(recordsKey).toArray();
        // Runs to the end, because a refreshed copy adds another record with the same title and
        // the last one counts.
        for (const QJsonValue record : records) {
            if (record["videoTitle"] != title)
                continue;
            // The copy lies where the video folder is now, which may have moved with storage.
            const QString fileName = record["fileName"].toString();
            found = isPlainName(fileName)
                        ? platform_.storage.path(QString(videoFolderName) + '/' + fileName)
                        : record["localFile"].toString();
        }
    }
    if (found)
        videoUrl_ = found;
    return found.has_value();
}

int VideoDownLoad::compare(const QDateTime& a, const QDateTime& b) {
    if (!a.isValid() || !b.isValid() || a < b)
        return -1;
    return a == b ? 0 : 1;
}

} // namespace a320
