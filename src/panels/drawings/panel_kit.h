#pragma once

#include "art/lcd.h"
#include "art/plate.h"
#include "controls/symbols.h"
#include "panels/panel_manager.h"

namespace a320 {

/// A position of a knob, at an angle clockwise from twelve o'clock. The placard may be empty.
struct KnobMark {
    double angle;
    const char* placard = "";
};

/// Draws a panel in plate coordinates: (0, 0) is the plate's top left corner, and a control is
/// placed by its centre. Whatever the order of the calls, markings lie below controls.
class PanelKit {
public:
    enum Side { Left = -1, Right = 1 };

    /// Draws the plate so that it lies at `onStage` while the panel of that id is open.
    PanelKit(Panel& panel, const char* id, const QRectF& onStage, bool withCloseButton = true);

    double width() const { return panel_.plate().width(); }
    double height() const { return panel_.plate().height(); }
    double middle() const { return width() / 2; }

    // Markings

    /// Holds the markings, in plate coordinates.
    Sprite& face() { return face_; }
    /// For lines and fills, below all lettering.
    Shape& paint() { return face_.graphics(); }

    TextField& placard(QPointF at, const QString& text, const TextFormat& format = art::placard);
    /// Of one or more lines, ending just above `at`.
    void placardAbove(QPointF at, const QString& text);
    void title(QPointF at, const QString& text) { placard(at, text, art::titlePlacard); }
    /// One letter below the other.
    void verticalTitle(QPointF at, const QString& text);
    /// The panel's name down both of its edges.
    void sideTitles(const QString& text, double y);
    /// Marks the square button at that place as automatic while it is dark, written across
    /// under it and its guard, since the gap beside a button is narrower than the word.
    void autoBeside(QPointF button);
    /// A line with turned-down ends that spans a group of controls, broken for its title.
    void bracket(double left, double right, double y, const QString& text = {});
    /// The white line between two groups.
    void divider(QPointF from, QPointF to);
    /// The joint between two plates.
    void seam(QPointF from, QPointF to) { art::drawSeam(paint(), from, to); }
    void window(const QRectF& glass) { art::drawLcdWindow(paint(), glass); }

    void flowLine(const QList<QPointF>& points);
    /// The same, with an arrowhead on its last point.
    void flowArrow(const QList<QPointF>& points);
    /// A name in a green box, such as a bus bar's.
    void flowBox(const QRectF& box, const QString& text);

    /// Ticks and placards around a knob of that radius. Gives the y of the scale's top.
    double knobScale(QPointF at, double radius, const std::vector<KnobMark>& marks);
    /// The first and last above and below an upright toggle, a middle one beside it.
    void togglePlacards(QPointF at, const QStringList& positions, Side middleSide = Right);

    // Children

    /// Puts the origin of a new child at `at`. A control gets its context before `args`.
    template <typename T, typename... Args>
    T& place(const QString& name, QPointF at, Args&&... args) {
        const QPointF pos = at + face_.pos();
        if constexpr (std::derived_from<T, PanelControl>)
            return panel_.addAt<T>(pos, name, panel_.controlContext(), std::forward<Args>(args)...);
        else
            return panel_.addAt<T>(pos, name, std::forward<Args>(args)...);
    }

    /// Lays a guard over the control that is centred at `at`.
    template <typename Guard>
    Guard& guard(const QString& name, QPointF at) {
        auto& cover = place<Guard>(name, at);
        cover.setPos(cover.pos() - cover.localBounds().center());
        return cover;
    }

    /// A square button with its placard above. Its legends come from the panel's set-up.
    PanelFaultLightPushButton& pushButton(const QString& name, QPointF at,
                                          const QString& text = {});
    /// A momentary round button with its placard above.
    PushButton& roundButton(const QString& name, QPointF at, const QString& text = {});
    /// The same in a smaller size.
    PushButton& smallButton(const QString& name, QPointF at, const QString& text = {});

    template <typename Guard>
    void guardedButton(const QString& name, const QString& guardName, QPointF at,
                       const QString& text = {}) {
        pushButton(name, at);
        placardOver(guard<Guard>(guardName, at), text);
    }

    template <typename Guard>
    void guardedRoundButton(const QString& name, const QString& guardName, QPointF at,
                            const QString& text = {}) {
        place<PushButtonRoundBlack>(name, at);
        placardOver(guard<Guard>(guardName, at), text);
    }

    /// An upright toggle under its title, with its positions' placards from top to bottom.
    template <typename Switch>
    Switch& toggle(const QString& name, QPointF at, const QString& text,
                   const QStringList& positions, Side middleSide = Right) {
        placardAbove(at - QPointF(0, toggleTitleRise), text);
        togglePlacards(at, positions, middleSide);
        return place<Switch>(name, at);
    }

    /// A knob in its scale and under its title, resting at an angle of its table.
    template <typename Knob, typename... Args>
    Knob& knob(const QString& name, QPointF at, const QString& text,
               const std::vector<KnobMark>& marks, double restAngle = 0, Args&&... args) {
        auto& selector = place<Knob>(name, at, std::forward<Args>(args)...);
        if (DisplayObject* pointer = selector.findChild("btn"))
            pointer->setRotation(restAngle);
        placardAbove({at.x(), knobScale(at, selector.width() / 2, marks)}, text);
        return selector;
    }

    /// A dimmer whose arc runs from OFF to BRT.
    IntegralLightDimmer& dimmer(const QString& name, QPointF at, const QString& text,
                                const char* low = "OFF", const char* high = "BRT");

private:
    static constexpr double toggleTitleRise = 28.5;

    PushButton& momentary(PushButton& button, const QString& text);
    void placardOver(const DisplayObject& child, const QString& text);

    Panel& panel_;
    Sprite& face_;
};

} // namespace a320
