#pragma once

#include "displays/pfd_nd_video_component.h"

namespace a320 {

class HttpClient;
class VideoStream;

/// Plays a drill's video on the surfaces of both PFD/ND groups. Only the drill starts and stops it.
class DrillVideo : private QObject {
public:
    explicit DrillVideo(const HttpClient& http);
    ~DrillVideo() override;

    /// Takes the surfaces of a new flight desk, which starts without a video.
    void initialise(Sprite& flightDesk);

    /// An http or https address, or a local file.
    const QString& videoPath() const { return videoPath_; }
    void setVideoPath(const QString& path) { videoPath_ = path; }

    /// Replaces any earlier video by that of videoPath(), waiting at its start. One that cannot be
    /// played leaves the surfaces empty.
    void videoLoad();
    /// Closes the video and hides the surfaces.
    void videoUnload();
    /// From the start, also while it plays.
    void videoPlay();
    /// Stops and rewinds.
    void videoStop();

    /// Plays for "PLAY" and stops for "STOP", in any letter case, after that many seconds.
    /// Nothing cancels such a change.
    void initVideoState(const QString& state, double delay);

    /// Nothing while no video is loaded.
    const VideoStream* stream() const { return stream_.get(); }

private:
    void updateSurfaces(bool visible);

    const HttpClient& http_;
    std::vector<QPointer<PfdNdVideoComponent>> pfdNdVideoComponents_;
    QString videoPath_;
    /// One for all surfaces, so that the video is decoded once.
    std::unique_ptr<VideoStream> stream_;
};

} // namespace a320
