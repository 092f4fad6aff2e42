#pragma once

#include "platform/runtime.h"
#include "platform/xml.h"
#include "stage/clip.h"

namespace a320 {

class HttpClient;

/// A page that slides in over the flight desk from one of its edges. It is hidden until a drill
/// fills it; closed, it shows only its tab.
class SidePage : public Clip {
public:
    /// Fills the page from its file. Raises an Error that names the fault when the file is wrong,
    /// and then leaves the page as it was.
    virtual void showXML(const QByteArray& file) = 0;
    /// Fetches a file and shows it.
    void loadXml(HttpClient& http, const QString& address);

    bool isOpen() const { return open_; }
    Sprite& main() const { return main_; }

protected:
    /// How a page moves. Positions are along its axis.
    struct Slide {
        Qt::Orientation axis = Qt::Horizontal;
        double closed = 0;
        double open = 0;
        double arrowClosed = 180;
        double arrowOpen = 0;
        /// Where a finger can take the page.
        QRectF dragRange;
        /// Whether a page that is let go there opens.
        std::function<bool(double position)> settlesOpen;
    };

    explicit SidePage(const Runtime& runtime);

    /// Call once the page is drawn. Closes it, and arms `<colour>_ArrowBtn` and `<colour>Tab`.
    void setUp(const QString& colour, Slide slide);
    /// Lets a finger on that part, or on the tab, drag the page.
    void enableSwipe(Sprite& area);

    /// What the arrow does.
    virtual void toggle() { slideTo(!open_); }
    void slideTo(bool open, std::function<void()> onComplete = {});

    /// Whether a finger that has moved that far since its press takes the page along.
    virtual bool startsDrag(QPointF) const { return true; }
    virtual void onDragStart() {}
    virtual void onOpenChanged() {}

    const bool ios_;

private:
    void onTabClick(const PointerEvent& event);
    void onSwipePress(const PointerEvent& event);
    void onSwipeMove(const PointerEvent& event);
    void onSwipeRelease();

    Sprite& main_;
    Sprite* arrow_ = nullptr;
    Sprite* tab_ = nullptr;
    Slide slide_;
    QPointF pressPoint_;
    bool open_ = false;
};

} // namespace a320
