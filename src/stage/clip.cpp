/*
 * Plays a row of frames by keeping one current frame number beside a list with one label entry for
 * each added frame. A change of frame goes through showFrame, which stores the number, then
 * switches the members on or off, then runs the scripts. Playing means that a tick, from the clock
 * or from a slower timer, keeps asking for the next frame.
 */
#include "stage/clip.h"

#include <algorithm>

namespace a320 {

Clip::Clip() : playhead_([this] { showNextFrame(); }) {}

int Clip::addBlankFrame(const QString& label) {
    labels_.append(label);
    return totalFrames();
}

void Clip::addFrames(const QStringList& labels) {
    labels_.append(labels);
}

void Clip::setTotalFrames(int count) {
    while (labels_.size() < count)
        addBlankFrame();
}

void Clip::showOn(DisplayObject& child, const QStringList& labels) {
    std::vector<int> frames;
    for (const QString& label : labels) {
        // Every label is resolved before anything changes, so an unknown one leaves the child's
        // earlier frames in force.
        const auto frame = frameNamed(label);
        if (!frame)
            throw Error("Clip: showOn: '" + name() + "' has no frame '" + label + "'");
        frames.push_back(*frame);
    }
    showOnFrames(child, std::move(frames));
}

void Clip::showOnFrames(DisplayObject& child, std::vector<int> frames) {
    // A child keeps a single entry, so a later call replaces its frames. An empty list matches no
    // frame.
    std::erase_if(members_, [&](const Member& member) { return member.child == &child; });
    update(members_.emplace_back(Member{&child, std::move(frames)}));
}

void Clip::onFrame(std::function<void(int)> script) {
    script(current_);
    scripts_.push_back(std::move(script));
}

QStringList Clip::labels() const {
    QStringList given = labels_;
    given.removeAll(QString());
    return given;
}

std::optional<int> Clip::frameNamed(const QString& labelOrNumber) const {
    // Unlabelled frames are stored as empty strings, so an empty text would match the first of
    // them.
    if (labelOrNumber.isEmpty())
        return std::nullopt;
    const auto index = labels_.indexOf(labelOrNumber);
    // Text that is no number becomes 0, which hasFrame refuses. A label "5" on frame 2 gives 2,
    // not 5.
    const int frame = index >= 0 ? static_cast<int>(index) + 1 : labelOrNumber.toInt();
    return hasFrame(frame) ? std::optional(frame) : std::nullopt;
}

bool Clip::gotoAndStop(int frame) {
    if (!hasFrame(frame))
        return false;
    // Stopping comes first, so a script of the new frame can start the clip again.
    stop();
    showFrame(frame);
    return true;
}

bool Clip::gotoAndStop(const QString& labelOrNumber) {
    return gotoAndStop(frameNamed(labelOrNumber).value_or(0));
}

bool Clip::gotoAndPlay(int frame) {
    if (!hasFrame(frame))
        return false;
    play();
    showFrame(frame);
    return true;
}

bool Clip::gotoAndPlay(const QString& labelOrNumber) {
    return gotoAndPlay(frameNamed(labelOrNumber).value_or(0));
}

void Clip::play() {
    if (totalFrames() < 2)
        return;
    if (slowPlayhead_)
        slowPlayhead_->start();
    else
        playhead_.start();
}

void Clip::stop() {
    playhead_.stop();
    if (slowPlayhead_)
        slowPlayhead_->stop();
}

void Clip::setFrameRate(double framesPerSecond) {
    const bool wasPlaying = playing();
    stop();
    slowPlayhead_.reset();
    // At 4 frames a second the timer fires every 0.25 seconds. Zero, a negative rate or one not
    // below the clock's leaves the playing to playhead_.
    if (framesPerSecond > 0 && framesPerSecond < Clock::framesPerSecond)
        slowPlayhead_ = std::make_unique<Timer>(1 / framesPerSecond, Timer::Repeating,
                                                [this] { showNextFrame(); });
    if (wasPlaying)
        play();
}

void Clip::showNextFrame() {
    // With 3 frames, 2 leads to 2 % 3 + 1 = 3, and 3 leads back to 1.
    showFrame(current_ % totalFrames() + 1);
}

void Clip::showFrame(int frame) {
    if (std::exchange(current_, frame) == frame)
        return;
    for (const Member& member : members_)
        update(member);
    // A script may go to another frame, which has then run the remaining scripts itself.
    for (std::size_t index = 0; index < scripts_.size() && current_ == frame; ++index)
        scripts_[index](frame);
}

void Clip::update(const Member& member) {
    // The child may have been destroyed, or moved out of this clip, since it was registered.
    if (member.child && contains(*member.child))
        member.child->setOnFrame(std::ranges::count(member.frames, current_) > 0);
}

} // namespace a320
