/*
 * Draws the controls of the side pages into sprites and clips that the caller has created. A
 * button, toggle or list row gets two frames, the plain look first and the chosen one second, so a
 * change of state is only a change of frame. Parts that belong to both looks, such as the labels,
 * are added to the clip itself. Several children have names by which the controls' code can reach
 * them, and invisible hit areas make the small parts easier to press.
 */
#include "trainer/side_pages/drawings/widgets.h"

#include "art/ui.h"
#include "trainer/side_pages/widgets/boxed_text.h"

namespace a320 {
namespace {

constexpr Colour white = 0xFFFFFF;
constexpr Colour chosenFace = 0x2C74BA;
/// A task that is someone's: a checked-off line, pale green under its grey lettering.
constexpr Colour assignedFace = 0xDDF3E5;
constexpr Colour assignedEdge = 0x2FB86A;
constexpr double markSize = 16;

/// Frames 1 and 2 of a button, by the colour of its face.
void addFaces(Clip& button, QSizeF size, Colour selected, const QStringList& labels = {{}, {}}) {
    const QRectF face = grown({{}, size}, -0.5);
    ui::drawButtonFace(button.addFrame(labels[0]), face);
    ui::drawButtonFace(button.addFrame(labels[1]), face, selected);
    button.setButtonMode(true);
}

QRectF labelBox(QSizeF size) {
    return QRectF({}, size).adjusted(9, 1, -9, -1);
}

// Makes the whole area pressable, not just the mark, and returns the mark's centre: (9, 14) for a
// row 28 high.
QPointF addToggleArea(Clip& toggle, QSizeF area) {
    toggle.graphics().rect({{}, area}, hitArea());
    toggle.setButtonMode(true);
    return {markSize / 2 + 1, area.height() / 2};
}

} // namespace

// Names go up in fives: stop 3 is "point15".
QString sliderPointName(int stop) {
    return "point" + QString::number(stop * 5);
}

void drawChevron(Shape& shape, QPointF centre, double degrees, Colour colour) {
    const QTransform place = QTransform::fromTranslate(centre.x(), centre.y()).rotate(degrees);
    // The tip lies at x -2.5, so the unturned arrowhead points left; 90 turns it up and -90 down.
    shape.polyline(place.map(QPolygonF({{2, -4.5}, {-2.5, 0}, {2, 4.5}})), stroked(colour, 1.9));
}

void drawScrollbarAssets(Sprite& assets, double windowHeight, const ScrollColours& colours) {
    constexpr double width = 22;
    constexpr double arrowHeight = 18;
    constexpr double handleHeight = 56;
    constexpr double barWidth = 7;
    // The up arrow stands above the track, from -18 to 0, and only the down arrow takes height
    // from the window. For a window of 376 the track is 358 long and the down arrow ends at 376.
    const double trackHeight = windowHeight - arrowHeight;

    const auto addBar = [&](const char* name, double height, Colour colour) {
        const QRectF area(0, 0, width, height);
        // The bar is drawn 7 wide but can be caught over the full 22.
        assets.add(name)
            .graphics()
            .rect(area, hitArea())
            .roundRect(centred(area.center(), barWidth, height), barWidth / 2, filled(colour));
    };
    addBar("track", trackHeight, colours.track);
    addBar("dragHandleMC", handleHeight, colours.handle);

    const auto addArrow = [&](const char* name, double y, double degrees) {
        const QRectF area(0, 0, width, arrowHeight);
        Shape& shape = assets.addAt({0, y}, name).graphics().rect(area, hitArea());
        drawChevron(shape, area.center(), degrees, colours.handle);
    };
    addArrow("upScrollControl", -arrowHeight, 90);
    addArrow("downScrollControl", trackHeight, -90);
}

void drawScrollStick(Sprite& stick) {
    stick.graphics().rect({8, 0, 4, 100}, filled(0x000000, 0.4));
    stick.setTakesPointer(false);
}

void drawSlider(Sprite& slider, double stopPitch) {
    constexpr double axisY = 8;
    constexpr double reach = 32;
    const double length = (sliderStops - 1) * stopPitch;
    const QRectF groove(0, axisY - 2.5, length, 5);

    // The groove is only 5 high, so a band of 32 around it takes the press.
    slider.add("track")
        .graphics()
        .rect(centred(groove.center(), length, reach), hitArea())
        .rect(groove, filled(ui::border));
    auto& fill = slider.add("fillArea");
    fill.graphics().rect(groove, filled(ui::accent));
    // The fill and the points lie over the track and let a press through, or they would keep it
    // from the track.
    fill.setTakesPointer(false);
    for (int stop = 0; stop < sliderStops; ++stop) {
        auto& point = slider.addAt({stop * stopPitch, axisY}, sliderPointName(stop));
        point.graphics().circle({}, 4, filled(ui::mutedInk).outlined(ui::surface, 1.5));
        point.setTakesPointer(false);
    }
    // Added last so that it lies over the points. Its hit area is 32 wide, though the disc has a
    // radius of only 9.
    auto& knob = slider.add("knob");
    knob.add("hitMc").graphics().rect(centred({}, reach, reach), hitArea());
    knob.addShape().circle({}, 9, filled(ui::ink).outlined(ui::accent, 3));
}

void drawRadioToggle(Clip& toggle, QSizeF area) {
    const QPointF centre = addToggleArea(toggle, area);
    // The radius of 7.3 plus half the stroke, 0.7, gives 8, the radius of the filled disc in frame
    // 2, so the mark keeps its size when it is chosen.
    toggle.addFrame().circle(centre, markSize / 2 - 0.7, stroked(ui::mutedInk, 1.4));
    toggle.addFrame()
        .circle(centre, markSize / 2, filled(ui::accent))
        .circle(centre, 3.2, filled(white));
}

void drawTickToggle(Clip& toggle, QSizeF area) {
    const QRectF box = centred(addToggleArea(toggle, area), markSize, markSize);
    // Shrunk by half the stroke, so that its outer edge matches the filled box of the second
    // frame.
    toggle.addFrame().roundRect(grown(box, -0.7), 3.5, stroked(ui::mutedInk, 1.4));
    ui::drawTick(toggle.addFrame().roundRect(box, 4, filled(ui::accent)), box.center(), 9, white);
}

void drawChoiceButton(Clip& button, QSizeF size) {
    addFaces(button, size, chosenFace);
    button.add<BoxedText>("txt", labelBox(size), ui::buttonLabel);
}

void drawTaskButton(Clip& button, QSizeF size) {
    // The frames are labelled with the two values of a flag, and showOn below ties the edge and
    // the ticked disc to "true".
    addFaces(button, size, assignedFace, {"false", "true"});
    button.setChildrenTakePointer(false);
    // Grey lettering on a pale face alone would read as "disabled": a green edge and a ticked
    // disc make it a task that is done.
    constexpr double tickRoom = 16;
    const QPointF disc(tickRoom, size.height() / 2);
    Shape& tick = button.addShape();
    tick.roundRect(grown({{}, size}, -0.5), 7, stroked(assignedEdge, 1.6));
    tick.circle(disc, 7.5, filled(ui::success));
    ui::drawTick(tick, disc, 8.5, white);
    button.showOn(tick, {"true"});
    // The disc ends at x 23.5 and the label starts at 28. It keeps that indent in both frames, so
    // the text does not jump when the tick appears.
    button.add<BoxedText>("txt", labelBox(size).adjusted(tickRoom + 3, 0, 0, 0),
                          ui::buttonLabel.sized(12).in(white).left());
}

void drawDropDown(Clip& dropDown, QSizeF size) {
    constexpr double chevronRoom = 16;
    addFaces(dropDown, size, chosenFace);
    drawChevron(dropDown.addShape(), {size.width() - chevronRoom, size.height() / 2}, -90, white);
    // Shortened by the chevron's room on both sides, which keeps the text centred in the box and
    // clear of the chevron.
    dropDown.add<BoxedText>("selectedTxt", labelBox(size).adjusted(chevronRoom, 0, -chevronRoom, 0),
                            ui::buttonLabel);
}

void drawListBacking(Sprite& list, QSizeF size) {
    list.graphics().rect({{}, size}, filled(0x66788E));
}

void drawListRow(Clip& row, QSizeF size) {
    row.addFrame().rect({{}, size}, filled(0x3B4A5C));
    row.addFrame().rect({{}, size}, filled(chosenFace));
    row.add<BoxedText>("txt", labelBox(size), ui::body);
}

} // namespace a320
