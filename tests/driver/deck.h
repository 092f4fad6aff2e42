#pragma once

#include "app/trainer.h"

#include <QEvent>
#include <QImage>
#include <QKeySequence>
#include <functional>

namespace a320 {

class StageWindow;

/// Call before the application object is made: has Qt work without a display.
void prepareOffscreen();

/// The main function of a tool over the trainer: runs the body with the command line, without a
/// display, in an application named as the trainer, and turns a raised error into a message.
int runOffscreen(int argc, char** argv, const std::function<int(const QStringList&)>& body);

/// The whole application without a screen, on a clock stepped by hand, worked as a person would:
/// all input enters through the window.
///
/// A path starts with `root`, `desk`, `panel:ID` or `display:ID`. Each further `/segment` picks
/// the nearest descendant of that instance name, and `/text=WORDS` the nearest shown field with
/// that text. Whatever cannot be done raises an Error.
class Deck {
public:
    /// The real cost of the frames that painted anything, in milliseconds.
    struct Measurement {
        int frames = 0;
        std::vector<double> paintedMs;
        /// For each of those frames, the share of the window that it painted.
        std::vector<double> paintedShares;

        /// 0.5 gives the median and 1 the dearest frame.
        double quantile(double share) const;
        /// The same for the painted shares.
        double paintedShare(double quantile) const;
    };

    explicit Deck(const TrainerOptions& options = {}, double scale = 1);
    ~Deck();

    Trainer& trainer() { return trainer_; }

    /// Steps frame by frame, letting work under way finish before each.
    void wait(double seconds);
    /// The same, painting what changed after each frame. `action` runs inside the first frame.
    Measurement measure(double seconds, const std::function<void()>& action = {});

    /// To that fraction of the object's bounds.
    void move(const QString& path, double fx = 0.5, double fy = 0.5);
    void moveTo(QPointF pos);
    void moveBy(QPointF offset) { moveTo(pointer_ + offset); }
    void down();
    void up();
    /// Move, press, three frames, release.
    void click(const QString& path, double fx = 0.5, double fy = 0.5);
    void wheel(double notches);
    void type(const QString& text);
    /// By the name that QKeySequence gives it.
    void key(const QString& name);

    /// Clicks the hotspot of a panel or display group, unless that is open already. A panel that
    /// lies over the hotspot is closed first.
    void open(const QString& id);

    DisplayObject& find(const QString& path);

    template <typename T>
    T& get(const QString& path) {
        if (auto* found = dynamic_cast<T*>(&find(path)))
            return *found;
        throw Error("'" + path + "' is of another kind");
    }

    /// The non-empty texts of the visible fields in the object, in painting order.
    QStringList texts(const QString& path);

    /// The main drill's step index.
    int step() const;
    std::optional<QString> openPanel() const;
    /// The symbol names of the sounds that play.
    QStringList sounds() const;
    /// The addresses handed to the browser so far.
    const QStringList& browser() const { return browser_; }
    /// Whether the application has asked to end.
    bool ended() const { return ended_; }

    /// Wraps every press and release, for one who wants to time them.
    std::function<void(const std::function<void()>& send)> onPointerButton = [](const auto& send) {
        send();
    };

    QImage picture();
    void shot(const QString& file);

private:
    void settle();
    void sendMouse(QEvent::Type type, Qt::MouseButton button);
    void sendKey(QKeyCombination combination, const QString& text);

    Trainer trainer_;
    std::unique_ptr<StageWindow> window_;
    std::unique_ptr<QObject> paintedArea_;
    double paintedPixels_ = 0;
    QPointF pointer_;
    bool pressed_ = false;
    bool ended_ = false;
    QStringList browser_;
};

} // namespace a320
