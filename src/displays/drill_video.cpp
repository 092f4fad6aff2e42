/*
 * Shows one drill video on the picture surfaces found in the flight desk. The source address
 * becomes a single stream, whose update callback hands the current picture to every listed
 * surface. Surfaces have to be collected before a load, since a load paints only those already
 * listed. Play and stop act on the stream alone and do nothing without one.
 */
#include "displays/drill_video.h"

#include "core/core_helper.h"
#include "platform/http_client.h"
#include "platform/video.h"

#include <QUrl>

namespace a320 {
namespace {

/// The video library knows many more kinds of address, which a playlist has no business naming.
std::optional<QUrl> sourceOf(const QString& address, const HttpClient& http) {
    if (isWebAddress(address))
        return QUrl(address);
    if (const auto file = http.localFile(address))
        return QUrl::fromLocalFile(*file);
    return std::nullopt;
}

} // namespace

DrillVideo::DrillVideo(const HttpClient& http) : http_(http) {}

// Defined here, where the stream's full type is included: the header only forward-declares it, and
// unique_ptr needs it to delete.
DrillVideo::~DrillVideo() = default;

void DrillVideo::initialise(Sprite& flightDesk) {
    // Must come before the list is cleared, or surfaces that outlive the old desk would keep their
    // last picture.
    videoUnload();
    pfdNdVideoComponents_.clear();
    for (DisplayObject* child : flightDesk.children())
        if (const auto* group = dynamic_cast<Sprite*>(child))
            if (auto* surface =
                    group->findChild<PfdNdVideoComponent>(PfdNdVideoComponent::instanceName))
                pfdNdVideoComponents_.emplace_back(surface);
}

void DrillVideo::videoLoad() {
    stream_.reset();
    if (const auto source = sourceOf(videoPath_, http_))
        stream_ = std::make_unique<VideoStream>(*source, [this] { updateSurfaces(true); });
    updateSurfaces(true);
}

void DrillVideo::videoUnload() {
    // The stream goes first, so the update below hands out an empty image.
    stream_.reset();
    updateSurfaces(false);
}

void DrillVideo::videoPlay() {
    if (stream_)
        stream_->play();
}

void DrillVideo::videoStop() {
    if (stream_)
        stream_->stop();
}

void DrillVideo::initVideoState(const QString& state, double delay) {
    // The delayed call acts on whichever stream is loaded when it fires. Other states are ignored.
    if (state.toUpper() == "PLAY")
        CoreHelper::setDelay(delay, *this, [this] { videoPlay(); });
    else if (state.toUpper() == "STOP")
        CoreHelper::setDelay(delay, *this, [this] { videoStop(); });
}

void DrillVideo::updateSurfaces(bool visible) {
    for (const auto& surface : pfdNdVideoComponents_) {
        if (surface) {
            surface->setPicture(stream_ ? stream_->picture() : QImage());
            surface->setVisible(visible);
        }
    }
}

} // namespace a320
