#include "panels/overview/screen_mirror.h"

#include "panels/panel.h"
#include "platform/clock.h"
#include "stage/clip.h"
#include "stage/snapshot.h"
#include "stage/text_field.h"

#include <QPainter>
#include <QtMath>

namespace a320 {
namespace {

void mix(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9E3779B97F4A7C15 + (seed << 6) + (seed >> 2);
}

void mix(std::size_t& seed, double value) {
    mix(seed, std::hash<double>{}(value));
}

void sum(std::size_t& seed, const DisplayObject& object) {
    mix(seed, static_cast<std::size_t>(object.drawn()));
    if (!object.drawn())
        return;
    for (const double value : {object.x(), object.y(), object.rotation(), object.scaleX(),
                               object.scaleY(), object.alpha()})
        mix(seed, value);
    if (const auto tint = object.tintInForce())
        mix(seed, static_cast<std::size_t>(*tint));
    if (const auto text = object.shownText())
        mix(seed, static_cast<std::size_t>(qHash(*text)));
    // A legend lights by its colour alone.
    if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        mix(seed, static_cast<std::size_t>(field->defaultFormat().colour));
        for (const TextRun& run : field->runs())
            mix(seed, static_cast<std::size_t>(run.format.colour));
    }
    if (const auto* clip = dynamic_cast<const Clip*>(&object))
        mix(seed, static_cast<std::size_t>(clip->currentFrame()));
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object))
        for (const DisplayObject* child : sprite->children())
            sum(seed, *child);
}

/// Paints what of the object lies within `area`, in its parent's coordinates, as render() would
/// paint it all. A tape or a scale lies mostly outside its screen, which costs nothing here.
void renderWithin(QPainter& painter, const DisplayObject& object, const QRectF& area) {
    if (!object.drawn() || object.alpha() == 0 || !object.bounds().intersects(area))
        return;
    if (const auto* snapshot = dynamic_cast<const Snapshot*>(&object)) {
        // Its own picture is made for the window's scale: one made for this small one would be
        // thrown away, and made again, at the big screen's next paint.
        painter.save();
        painter.setTransform(object.transform(), true);
        painter.setOpacity(painter.opacity() * object.alpha());
        painter.setClipRect(object.localBounds(), Qt::IntersectClip);
        const_cast<Snapshot*>(snapshot)->content().render(painter);
        painter.restore();
        return;
    }
    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    if (!sprite) {
        object.render(painter);
        return;
    }
    painter.save();
    painter.setTransform(object.transform(), true);
    painter.setOpacity(painter.opacity() * object.alpha());
    QRectF inside = object.transform().inverted().mapRect(area);
    if (!sprite->mask().isEmpty()) {
        painter.setClipPath(sprite->mask(), Qt::IntersectClip);
        inside &= sprite->mask().boundingRect();
    }
    for (const DisplayObject* child : sprite->children())
        renderWithin(painter, *child, inside);
    painter.restore();
}

constexpr double startingSeconds = 1.5;

} // namespace

ScreenMirror::ScreenMirror(const QRectF& glass, Glass kind) : glass_(glass), kind_(kind) {
    setTakesPointer(false);
}

void ScreenMirror::follow(const Sprite& group, std::vector<const DisplayObject*> layers,
                          const QRectF& area) {
    group_ = &group;
    panel_ = false;
    layers_.assign(layers.begin(), layers.end());
    area_ = area;
    refresh();
}

void ScreenMirror::follow(const Panel& panel) {
    group_ = &panel;
    panel_ = true;
    layers_.clear();
    area_ = panel.plate();
    refresh();
}

namespace {

/// What of a panel is pictured: all but the parts of a floating panel.
std::vector<const DisplayObject*> partsOf(const Sprite& panel) {
    std::vector<const DisplayObject*> parts;
    // Read afresh each time: a marker may have joined the panel meanwhile.
    for (const DisplayObject* child : panel.children())
        if (child->name() != "closeBtn" && child->name() != "shadow")
            parts.push_back(child);
    return parts;
}

std::size_t signatureOf(const std::vector<const DisplayObject*>& layers) {
    std::size_t seed = 0;
    for (const DisplayObject* layer : layers)
        sum(seed, *layer);
    return seed;
}

} // namespace

void ScreenMirror::restOn(const Panel& copy) {
    beneath_ = signatureOf(partsOf(copy));
}

std::vector<const DisplayObject*> ScreenMirror::pictured() const {
    if (panel_)
        return group_ ? partsOf(*group_) : std::vector<const DisplayObject*>{};
    std::vector<const DisplayObject*> pictured;
    for (const auto& layer : layers_)
        if (layer)
            pictured.push_back(layer);
    return pictured;
}

QRectF ScreenMirror::sourceArea() const {
    return group_ ? group_->stageTransform().mapRect(area_) : QRectF();
}

void ScreenMirror::refresh() {
    stale_ = true;
    repaint();
}

std::size_t ScreenMirror::signature() const {
    return signatureOf(pictured());
}

bool ScreenMirror::outOfDate() const {
    return stale_ || (picture_.isNull() && !showsBeneath_) || signature() != picturedSignature_;
}

const QImage& ScreenMirror::picture(double pixelsPerUnit) const {
    // A picture made in this frame shows what the layers show: the frame is painting it.
    const bool madeNow = picturedAt_ == Clock::instance().seconds();
    if (stale_ || (picture_.isNull() && !showsBeneath_) || pixelsPerUnit != pixelsPerUnit_ ||
        (!madeNow && signature() != picturedSignature_))
        makePicture(pixelsPerUnit);
    return picture_;
}

void ScreenMirror::pictureNow(double pixelsPerUnit) {
    makePicture(pixelsPerUnit > 0 ? pixelsPerUnit : pixelsPerUnit_);
}

void ScreenMirror::makePicture(double pixelsPerUnit) const {
    stale_ = false;
    awaiting_ = false;
    picturedSignature_ = signature();
    picturedAt_ = Clock::instance().seconds();
    pixelsPerUnit_ = pixelsPerUnit;
    // The copy beneath shows the panel as it is: no picture is needed.
    showsBeneath_ = beneath_ == picturedSignature_;
    if (showsBeneath_) {
        picture_ = QImage();
        return;
    }
    const bool dark = kind_ == Glass::Dark;
    picture_ = QImage(qCeil(glass_.width() * pixelsPerUnit), qCeil(glass_.height() * pixelsPerUnit),
                      dark ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (picture_.isNull())
        return;
    picture_.fill(dark ? Qt::black : Qt::transparent);
    if (area_.isEmpty())
        return;
    QPainter painter(&picture_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(picture_.width() / area_.width(), picture_.height() / area_.height());
    painter.translate(-area_.topLeft());
    painter.setClipRect(area_);
    for (const DisplayObject* layer : pictured())
        renderWithin(painter, *layer, area_);
}

void ScreenMirror::paint(QPainter& painter, const PaintContext&) const {
    const QTransform toWindow = painter.worldTransform();
    const double density = painter.device()->devicePixelRatio();
    const double pixelsPerUnit = std::abs(toWindow.m11()) * density;
    if (toWindow.isRotating() || pixelsPerUnit <= 0)
        return;
    // What lies beneath shows until there is something to follow.
    if (kind_ == Glass::Clear && !group_)
        return;
    // While the trainer starts, its frames show dark glass, or a panel's copy beneath, and leave
    // the first picture to the keeper, in a later frame: the first pictures would hold back the
    // start.
    if (picture_.isNull() && !showsBeneath_ && Clock::instance().seconds() < startingSeconds) {
        if (kind_ == Glass::Dark)
            painter.fillRect(glass_, Qt::black);
        awaiting_ = true;
        return;
    }
    // Whoever paints the overview sees the screens as they are, even without a keeper.
    const QImage& image = picture(pixelsPerUnit);
    if (image.isNull())
        return;
    // Pixel for pixel, as the picture was made for this scale.
    painter.setWorldTransform(QTransform::fromScale(1 / density, 1 / density));
    painter.drawImage((toWindow.map(glass_.topLeft()) * density).toPoint(), image);
    painter.setWorldTransform(toWindow);
}

} // namespace a320
