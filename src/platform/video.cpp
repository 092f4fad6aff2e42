/*
 * Shows a video's frames as pictures and keeps the first, so that stop() can show it without
 * decoding again. Frames reach onFrame() in real time, while a timer on the Clock compares the
 * shown position with the time since play(). While the picture lags, a PendingWork is held, until
 * the picture catches up or the wait is given up.
 */
#include "platform/video.h"

#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace a320 {
namespace {

constexpr double paceSeconds = 0.04;
constexpr int patienceMs = 5000;
/// How much earlier than its time the decoder may hand a frame over.
constexpr double earliestSeconds = 0.25;

} // namespace

VideoStream::VideoStream(const QUrl& source, std::function<void()> onPicture)
    : onPicture_(std::move(onPicture)), player_(std::make_unique<QMediaPlayer>()),
      paceCheck_(paceSeconds, Timer::Repeating, [this] {
          if (behindClock())
              awaitFrame();
      }) {
    patience_.setSingleShot(true);
    connect(&patience_, &QTimer::timeout, this, &VideoStream::stopAwaiting);

    auto* sink = new QVideoSink(player_.get());
    player_->setVideoSink(sink);
    connect(sink, &QVideoSink::videoFrameChanged, this, &VideoStream::onFrame);
    connect(player_.get(), &QMediaPlayer::errorOccurred, this, &VideoStream::stopAwaiting);
    connect(player_.get(), &QMediaPlayer::mediaStatusChanged, this, [this](auto status) {
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
            stopAwaiting();
    });
    // The first picture is awaited too. The wait begins before the source is set, so that an error
    // raised by setting it can end the wait.
    awaitFrame();
    player_->setSource(source);
    player_->pause();
}

VideoStream::~VideoStream() {
    // The player is destroyed after members that its signals would reach, so it is cut off first.
    player_->videoSink()->disconnect(this);
    player_->disconnect(this);
}

void VideoStream::play() {
    if (player_->error() != QMediaPlayer::NoError)
        return;
    if (startedAt_)
        stop();
    startedAt_ = Clock::instance().seconds();
    playingFor_.start();
    paceCheck_.start();
    player_->play();
}

void VideoStream::stop() {
    if (!std::exchange(startedAt_, std::nullopt))
        return;
    paceCheck_.stop();
    player_->pause();
    player_->setPosition(0);
    // Without a first picture that one is still on its way, and the wait for it goes on.
    if (!first_.isNull()) {
        stopAwaiting();
        showPicture(first_, 0);
    }
}

void VideoStream::onFrame(const QVideoFrame& frame) {
    // The player clears its picture at the end, and frames from before a rewind still come in
    // after it.
    const double time = static_cast<double>(frame.startTime()) / 1e6;
    // Two seconds into playing, a frame for 2.2 passes and one for 2.3 is refused, as are late
    // frames left from before a rewind. While stopped, only the very first frame is taken.
    const bool due =
        startedAt_ && time <= static_cast<double>(playingFor_.elapsed()) / 1e3 + earliestSeconds;
    if (!frame.isValid() || !(due || first_.isNull()))
        return;
    const QImage image = frame.toImage();
    if (first_.isNull())
        first_ = image;
    showPicture(image, startedAt_ ? time : 0);
    if (!behindClock())
        awaited_.reset();
    // Each accepted frame renews the patience, so it runs out only after five seconds without one.
    if (awaited_)
        patience_.start(patienceMs);
    else
        patience_.stop();
}

void VideoStream::showPicture(const QImage& picture, double position) {
    picture_ = picture;
    position_ = position;
    onPicture_();
}

bool VideoStream::behindClock() const {
    // With the picture at 1.00, a Clock time of 1.03 is not yet behind, but 1.05 is.
    return startedAt_ && position_ + paceSeconds < Clock::instance().seconds() - *startedAt_;
}

void VideoStream::awaitFrame() {
    // A running wait keeps its deadline; otherwise the repeated pace check would put it off for
    // ever.
    if (awaited_)
        return;
    awaited_.emplace();
    patience_.start(patienceMs);
}

void VideoStream::stopAwaiting() {
    // Otherwise the next check would find the picture behind again, as after the video's end, and
    // start a new wait.
    paceCheck_.stop();
    patience_.stop();
    awaited_.reset();
}

} // namespace a320
