#pragma once

#include "platform/timer.h"
#include "stage/sprite.h"

#include <QStringList>

namespace a320 {

/// A sprite with frames, numbered from 1. It starts stopped on frame 1.
///
/// Every child exists on every frame. One that was given frames is drawn only on those; any other
/// is always drawn. Going to a frame that does not exist changes nothing.
class Clip : public Sprite {
public:
    Clip();

    /// Appends a frame with a new unnamed child that is drawn only there.
    template <typename T = Shape>
    T& addFrame(const QString& label = {}) {
        T& content = add<T>();
        showOnFrames(content, {addBlankFrame(label)});
        return content;
    }

    /// Appends a frame and gives its number.
    int addBlankFrame(const QString& label = {});
    void addFrames(const QStringList& labels);
    /// Appends unlabelled frames until there are that many.
    void setTotalFrames(int count);

    /// Draws the child only on these frames.
    void showOn(DisplayObject& child, const QStringList& labels);
    void showOnFrames(DisplayObject& child, std::vector<int> frames);

    /// Calls back now and after every change of frame: for drawings that move or change colour
    /// from frame to frame, and for behaviour tied to a frame.
    void onFrame(std::function<void(int frame)> script);

    int currentFrame() const { return current_; }
    int totalFrames() const { return std::max(1, static_cast<int>(labels_.size())); }
    /// Empty on an unlabelled frame.
    QString currentLabel() const { return labels_.value(current_ - 1); }
    /// The labels in frame order, unlabelled frames left out.
    QStringList labels() const;
    /// The frame that a text names: a label, else a frame number.
    std::optional<int> frameNamed(const QString& labelOrNumber) const;

    /// Each says whether the frame exists.
    bool gotoAndStop(int frame);
    bool gotoAndStop(const QString& labelOrNumber);
    bool gotoAndPlay(int frame);
    bool gotoAndPlay(const QString& labelOrNumber);

    /// Moves on one frame at the clip's frame rate, from the last to the first again. The clock
    /// wakes for every frame of the clip meanwhile, so stop a clip that is hidden.
    void play();
    void stop();
    bool playing() const {
        return playhead_.running() || (slowPlayhead_ && slowPlayhead_->running());
    }

    /// Plays that many frames a second. A clip plays one with every frame of the clock until it is
    /// given a lower rate: one whose look changes seldom then lets the clock sleep between frames.
    void setFrameRate(double framesPerSecond);

private:
    struct Member {
        QPointer<DisplayObject> child;
        std::vector<int> frames;
    };

    bool hasFrame(int frame) const { return frame >= 1 && frame <= totalFrames(); }
    void showFrame(int frame);
    void showNextFrame();
    void update(const Member& member);

    QStringList labels_;
    std::vector<Member> members_;
    std::vector<std::function<void(int)>> scripts_;
    int current_ = 1;
    FrameTicker playhead_;
    /// Plays in place of the other below the clock's rate; only such clips have one.
    std::unique_ptr<Timer> slowPlayhead_;
};

} // namespace a320
