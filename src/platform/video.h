#pragma once

#include "platform/pending_work.h"
#include "platform/timer.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>

class QMediaPlayer;
class QUrl;
class QVideoFrame;

namespace a320 {

/// One video, without sound. It starts stopped at its first picture.
///
/// The first stream of a process starts the system's video library, which takes some tenths of a
/// second. A video that cannot be played never gets a picture.
///
/// Decoding runs in real time. While it is behind the Clock it counts as PendingWork, so that a
/// hand-stepped clock does not run away from it.
class VideoStream : public QObject {
public:
    /// `onPicture` is called after every change of picture().
    VideoStream(const QUrl& source, std::function<void()> onPicture);
    ~VideoStream() override;

    /// From the start, once. The last picture stays.
    void play();
    /// Back to the first picture.
    void stop();

    const QImage& picture() const { return picture_; }
    /// The picture's time in the video, in seconds.
    double position() const { return position_; }

private:
    void onFrame(const QVideoFrame& frame);
    void showPicture(const QImage& picture, double position);
    bool behindClock() const;
    void awaitFrame();
    void stopAwaiting();

    std::function<void()> onPicture_;
    std::unique_ptr<QMediaPlayer> player_;
    QImage first_;
    QImage picture_;
    double position_ = 0;

    /// While playing: when that began, by the Clock and in real time.
    std::optional<double> startedAt_;
    QElapsedTimer playingFor_;
    Timer paceCheck_;
    std::optional<PendingWork> awaited_;
    /// Ends the wait for a decoder that has stalled.
    QTimer patience_;
};

} // namespace a320
