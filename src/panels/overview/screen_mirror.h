#pragma once

#include "stage/sprite.h"

#include <QImage>
#include <QPointer>

namespace a320 {

class Panel;

/// A small picture of one of the big screens, or of a panel, as it shows now.
///
/// The picture is made when it is painted, so a change costs nothing until the window paints it.
/// It takes no pointer events: the hotspots lie over it.
class ScreenMirror : public DisplayObject {
public:
    /// A screen's glass is dark until its first picture. A panel's is clear, so that the drawing
    /// beneath shows until there is a panel to follow.
    enum class Glass { Dark, Clear };

    /// `glass` is where the picture lies, in the mirror's own coordinates.
    explicit ScreenMirror(const QRectF& glass, Glass kind = Glass::Dark);

    /// Pictures `area`, in the coordinates of `group`, as the `layers` of that group draw it.
    /// The group may be hidden: the layers are drawn as they would show.
    void follow(const Sprite& group, std::vector<const DisplayObject*> layers, const QRectF& area);
    /// Pictures the panel's plate as it shows, open or closed, without what only an open panel
    /// has: its close button and its shadow.
    void follow(const Panel& panel);
    /// The copy drawn beneath, at rest: while the panel shows as that does, nothing is pictured.
    void restOn(const Panel& copy);

    const Sprite* group() const { return group_; }
    /// Where the pictured screen lies on the stage.
    QRectF sourceArea() const;
    QRectF glass() const { return glass_; }

    /// The picture is out of date: it is made again when it is painted next.
    void refresh();
    /// Makes the picture now, at that many pixels a unit or else at those of the last one, for a
    /// caller that sees to the repaint.
    void pictureNow(double pixelsPerUnit = 0);
    void repaintPicture() { repaint(); }
    /// The window has painted dark glass in place of a first picture.
    bool awaitingPicture() const { return awaiting_; }

    /// The layers show something else than when they were last pictured. A screen that the
    /// trainee cannot see changes only so, by the drill's commands.
    bool outOfDate() const;

    /// The picture at that many pixels a unit, made now if it is out of date or the layers show
    /// something else than when it was made.
    const QImage& picture(double pixelsPerUnit) const;

protected:
    QRectF contentBounds() const override { return glass_; }
    void paint(QPainter& painter, const PaintContext& context) const override;

private:
    /// What is pictured, bottom first.
    std::vector<const DisplayObject*> pictured() const;
    /// Sums up what the pictured layers show: their places, frames, texts and visibility.
    std::size_t signature() const;
    void makePicture(double pixelsPerUnit) const;

    QRectF glass_;
    Glass kind_;
    QPointer<const Sprite> group_;
    /// The group is a panel, whose own children are the layers.
    bool panel_ = false;
    std::vector<QPointer<const DisplayObject>> layers_;
    QRectF area_;
    mutable std::size_t picturedSignature_ = 0;
    /// When it was made, by the clock.
    mutable double picturedAt_ = -1;
    mutable QImage picture_;
    mutable double pixelsPerUnit_ = 0;
    mutable bool stale_ = true;
    mutable bool awaiting_ = false;
    std::optional<std::size_t> beneath_;
    mutable bool showsBeneath_ = false;
};

} // namespace a320
