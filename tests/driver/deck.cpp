/*
 * Drives the trainer without a user: it sends mouse and key events to a stage window and moves
 * simulated time one frame at a time. The pointer position and the pressed state persist between
 * calls, so a press, a move and a release make a drag. Painting is off except while measuring or
 * taking a picture. Widgets need an application, so runOffscreen sets one up before it calls the
 * body.
 */
#include "driver/deck.h"

#include "app/command_line.h"
#include "driver/inspection.h"
#include "panels/overview/hotspots.h"
#include "platform/pending_work.h"
#include "stage/hit_test.h"
#include "stage/stage_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <ctime>

namespace a320 {
namespace {

constexpr double secondsPerFrame = 1.0 / Clock::framesPerSecond;

// Rounds up to whole frames, so any time above zero takes at least one. If a frame had 10 ticks,
// 21 ticks would give (21 + 9) / 10 = 3 frames.
Clock::Ticks framesIn(double seconds) {
    return (Clock::fromSeconds(seconds) + Clock::ticksPerFrame - 1) / Clock::ticksPerFrame;
}

/// The scene gathers its changes in one turn of the event loop and the window paints in the next.
void flushPaint() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
}

/// Adds up the pixels that the window paints.
class PaintedArea : public QObject {
public:
    // Keeps a reference to the caller's total, which must outlive the filter. The total only
    // grows, so a user compares it before and after.
    explicit PaintedArea(double& pixels) : pixels_(pixels) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                pixels_ += static_cast<double>(rect.width()) * rect.height();
        // Passes the event on, so counting does not stop the window from painting.
        return QObject::eventFilter(watched, event);
    }

private:
    double& pixels_;
};

/// Lets work under way finish, and gives the milliseconds that this thread only waited for it.
double finishPendingWork() {
    const auto busyMs = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    if (!PendingWork::any())
        return 0;
    QElapsedTimer stopwatch;
    stopwatch.start();
    const double before = busyMs();
    PendingWork::finish();
    // Elapsed time less the thread's own processor time is the time spent waiting. If finishing
    // takes 12 ms and this thread computes for 4 of them, the result is 8.
    return static_cast<double>(stopwatch.nsecsElapsed()) / 1e6 - (busyMs() - before);
}

// Gives the text that goes with a key press. Key codes above the tilde are not plain characters
// and Ctrl combinations type nothing, so both give an empty text. Letter codes are upper case,
// hence A gives "a" and Shift+A gives "A".
QString textOf(QKeyCombination combination) {
    const int key = combination.key();
    if (key > Qt::Key_AsciiTilde || combination.keyboardModifiers().testFlag(Qt::ControlModifier))
        return {};
    const QChar character(key);
    const bool shifted = combination.keyboardModifiers().testFlag(Qt::ShiftModifier);
    return shifted ? character : character.toLower();
}

// Sorts its own copy and takes the nearest entry without interpolating: four values and a share of
// 0.5 give lround(1.5), index 2. The share must lie between 0 and 1 to stay within the list.
double quantileOf(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    return values[std::lround(share * static_cast<double>(values.size() - 1))];
}

} // namespace

// Has to run before the application is constructed, since Qt picks its platform at that point.
void prepareOffscreen() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt wants a runtime folder and complains when there is no desktop to provide one.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // Static, so the folder lasts as long as the process that is told to use it; the
        // destructor removes it.
        static const QTemporaryDir folder;
        qputenv("XDG_RUNTIME_DIR", folder.path().toLocal8Bit());
    }
}

int runOffscreen(int argc, char** argv, const std::function<int(const QStringList&)>& body) {
    const QStringList arguments(argv, argv + argc);
    prepareOffscreen();
    // The options are the tool's alone: the toolkit would take --platform for its own.
    int programNameOnly = 1;
    const QApplication application(programNameOnly, argv);
    QApplication::setApplicationName("a320-trainer");
    return runProgram([&] { return body(arguments); });
}

double Deck::Measurement::quantile(double share) const {
    return quantileOf(paintedMs, share);
}

double Deck::Measurement::paintedShare(double quantile) const {
    return quantileOf(paintedShares, quantile);
}

Deck::Deck(const TrainerOptions& options, double scale)
    : trainer_(options), window_(std::make_unique<StageWindow>(trainer_.stage)) {
    // The callbacks capture this object, so it must stay at its address. A request to quit and
    // addresses meant for a browser are only recorded, for the caller to inspect.
    trainer_.quit = [this] { ended_ = true; };
    trainer_.platform.browser.setOpener([this](const QString& address) { browser_ << address; });
    window_->setFixedSize((Stage::area.size() * scale).toSize());
    paintedArea_ = std::make_unique<PaintedArea>(paintedPixels_);
    window_->viewport()->installEventFilter(paintedArea_.get());
    // Painting is dear and changes nothing, so it is off unless it is being measured.
    window_->setUpdatesEnabled(false);
    window_->show();
    window_->activateWindow();
}

// Defined here, where StageWindow is a complete type, as a unique_ptr needs in order to delete it.
Deck::~Deck() = default;

// Work is finished first so that the events it posts are handled in the same call. Deferred
// deletions are sent by hand, because processEvents leaves them waiting when no event loop runs.
void Deck::settle() {
    PendingWork::finish();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Simulated time only: the loop never sleeps. Settling before each step lets finished work take
// effect before the clock moves on.
void Deck::wait(double seconds) {
    for (auto left = framesIn(seconds); left > 0; --left) {
        settle();
        Clock::instance().step();
    }
}

Deck::Measurement Deck::measure(double seconds, const std::function<void()>& action) {
    Measurement measurement;
    window_->setUpdatesEnabled(true);
    // A request that came while painting was off is never repeated, and blocks later ones.
    window_->repaint();
    flushPaint();
    for (auto left = framesIn(seconds); left > 0; --left) {
        const int paintsBefore = window_->paintCount();
        const double pixelsBefore = paintedPixels_;
        QElapsedTimer stopwatch;
        stopwatch.start();
        // True in the first frame only, so the cost of the action counts towards that frame's
        // time.
        if (measurement.frames++ == 0 && action)
            action();
        // Comes before settle, which would otherwise do the waiting itself and have it counted as
        // the frame's own work.
        const double idleMs = finishPendingWork();
        settle();
        Clock::instance().step();
        flushPaint();
        // Frames that paint nothing add no entry to either list, so the quantiles describe painted
        // frames only.
        if (window_->paintCount() != paintsBefore) {
            measurement.paintedMs.push_back(static_cast<double>(stopwatch.nsecsElapsed()) / 1e6 -
                                            idleMs);
            const QSize size = window_->viewport()->size();
            // Share of the viewport painted in this frame: 120000 pixels of an 800 by 600 viewport
            // give 0.25. Areas painted twice count twice, so it can exceed 1.
            measurement.paintedShares.push_back((paintedPixels_ - pixelsBefore) /
                                                (size.width() * size.height()));
        }
    }
    window_->setUpdatesEnabled(false);
    return measurement;
}

// The fractions run across the object's bounds on the stage. For an object 100 wide that starts at
// x 40, an fx of 0.7 points at x 110.
void Deck::move(const QString& path, double fx, double fy) {
    const DisplayObject& object = find(path);
    if (!object.stage())
        throw Error("'" + path + "' is not on the stage");
    const QRectF bounds = object.stageBounds();
    moveTo(bounds.topLeft() + QPointF(fx * bounds.width(), fy * bounds.height()));
}

void Deck::moveTo(QPointF pos) {
    constexpr QRectF reach(-1e5, -1e5, 2e5, 2e5);
    if (!reach.contains(pos))
        throw Error("the pointer cannot go that far");
    pointer_ = pos;
    sendMouse(QEvent::MouseMove, Qt::NoButton);
}

void Deck::down() {
    // Set before the event is sent, since sendMouse reads it: a press reports the left button as
    // held, a release reports none.
    pressed_ = true;
    onPointerButton([this] { sendMouse(QEvent::MouseButtonPress, Qt::LeftButton); });
}

void Deck::up() {
    pressed_ = false;
    onPointerButton([this] { sendMouse(QEvent::MouseButtonRelease, Qt::LeftButton); });
}

void Deck::click(const QString& path, double fx, double fy) {
    move(path, fx, fy);
    down();
    // Holds the button for three frames, so a click also moves simulated time. Nothing waits after
    // the release.
    wait(3 * secondsPerFrame);
    up();
}

void Deck::sendMouse(QEvent::Type type, Qt::MouseButton button) {
    // The pointer is kept in stage coordinates and converted here, so paths and positions mean the
    // same at any window scale.
    const QPointF pos = window_->toViewport(pointer_);
    QMouseEvent event(type, pos, window_->viewport()->mapToGlobal(pos), button,
                      pressed_ ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window_->viewport(), &event);
}

void Deck::wheel(double notches) {
    const QPointF pos = window_->toViewport(pointer_);
    QWheelEvent event(pos, window_->viewport()->mapToGlobal(pos), {},
                      {0, qRound(std::clamp(notches, -100.0, 100.0) * 120)}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window_->viewport(), &event);
}

void Deck::type(const QString& text) {
    for (const QChar character : text) {
        // Qt's letter keys have upper case codes, so "a" and "A" send the same key and differ in
        // the Shift modifier and the text.
        const auto key =
            character == '\n' ? Qt::Key_Return : Qt::Key(character.toUpper().unicode());
        sendKey(QKeyCombination(character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, key),
                character);
    }
}

void Deck::key(const QString& name) {
    const QKeySequence sequence(name, QKeySequence::PortableText);
    // Accepts exactly one combination: an empty name gives none and "Ctrl+A, B" gives two, and
    // both are refused.
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        throw Error("there is no key '" + name + "'");
    sendKey(sequence[0], textOf(sequence[0]));
}

void Deck::sendKey(QKeyCombination combination, const QString& text) {
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, combination.key(), combination.keyboardModifiers(), text);
        QCoreApplication::sendEvent(window_.get(), &event);
    }
}

// Goes through the hotspot as a trainee would, and does nothing if the panel already shows. The id
// finds the hotspot, while its name forms the path to the button.
void Deck::open(const QString& id) {
    const Panel* panel = trainer_.panelManager.getCurrentDisplayedPanel();
    const bool panelShows = panel && panel->shown();
    if (panelShows && panel->name() == id)
        return;
    const auto hotspot = std::ranges::find(hotspots, id, &Hotspot::id);
    if (hotspot == std::end(hotspots))
        throw Error("'" + id + "' has no hotspot");
    const QString path = QString("desk/mcFlightDeckPanelSet/") + hotspot->name;
    DisplayObject& button = find(path);
    // An open panel may lie over the hotspot. If the pointer would hit anything else at the
    // button's centre, desk/doreve is clicked first.
    if (panelShows && pointerTargetAt(trainer_.stage, button.stageBounds().center()) != &button)
        click("desk/doreve");
    click(path);
}

DisplayObject& Deck::find(const QString& path) {
    return resolvePath(trainer_, path);
}

QStringList Deck::texts(const QString& path) {
    return visibleTexts(find(path));
}

int Deck::step() const {
    return trainer_.drillRunners.mainDrill.currentStepID();
}

// Reports the manager's current panel without asking whether it is shown, which open does check.
std::optional<QString> Deck::openPanel() const {
    const Panel* panel = trainer_.panelManager.getCurrentDisplayedPanel();
    return panel ? std::optional(panel->name()) : std::nullopt;
}

QStringList Deck::sounds() const {
    return trainer_.platform.sounds.playing();
}

QImage Deck::picture() {
    window_->setUpdatesEnabled(true);
    const QImage image = window_->viewport()->grab().toImage();
    window_->setUpdatesEnabled(false);
    return image;
}

void Deck::shot(const QString& file) {
    // Saving also fails when the file's suffix names no image format that Qt can write.
    if (!picture().save(file))
        throw Error("cannot write '" + file + "'");
}

} // namespace a320
