/*
 * Draws the faces of push-buttons and keys into clips supplied by the caller. Shared helpers lay
 * down the shadow, the body and the legend fields, and the public functions add what sets one
 * button apart. Parts that can change, such as legends, bars and boxes, are named children, so
 * their names are part of the contract with the code that looks them up. The fire button also ties
 * its parts to the clip's frames.
 */
#include "controls/drawings/buttons.h"

#include "controls/drawings/materials.h"
#include "core/colours.h"

namespace a320 {
namespace {

using namespace material;

// Centres of the upper and lower halves of a square lens, measured from the button's middle.
constexpr QPointF upperLight(0, -9.5);
constexpr QPointF lowerLight(0, 9.3);
const TextFormat unlit = legend.in(unlitLegend);

QRectF faceOf(QSizeF size) {
    return centred({}, size.width(), size.height());
}

// Paints from the outside in: a recess, then the lens 2.2 further in, then a gleam over it. The
// shadow goes to the ground and lies 1.4 lower than the face.
void drawLens(Clip& button, const QRectF& face) {
    ground(button).roundRect(grown(face, 0.6).translated(0, 1.4), 3.5, shadow());
    button.graphics()
        .roundRect(face, 3, filled(recess))
        .roundRect(grown(face, -2.2), 2, shadedDown({0x2C2F32, 0x1B1D1F, 0x131416}))
        .roundRect(grown(face, -2.2), 2, gleam(0.16));
}

// `upperLegend` is the name of the field and not its words.
void drawSquareLens(Clip& button, const QString& upperLegend) {
    drawLens(button, centred({}, squareButtonSize, squareButtonSize));
    button.addField(upperLight, upperLegend, unlit.sized(9.5)).fitInto(32);
}

// A radius of 13 gives a light rim down to 11, a dark groove down to 9.8 and the cap inside that.
void drawRound(Clip& button, double radius) {
    ground(button).circle({0, 1.3}, radius + 0.6, shadow());
    button.graphics()
        .circle({}, radius, shadedDown({0xC3CAD0, 0x666E75}))
        .circle({}, radius - 2, filled(edge))
        .circle({}, radius - 3.2, shadedRound(0x55595D, 0x141618));
}

// Returns the legend's field, named "txt", so that callers can set its words or format. The words
// get 7 less than the key's width.
TextField& drawKey(Clip& key, QSizeF size, QPointF legendAt) {
    ground(key).roundRect(grown(faceOf(size), 0.4).translated(0, 1.3), 3.5, shadow());
    drawKeyCap(key.graphics(), faceOf(size));
    return key.addField(legendAt, "txt", legend.sized(8.5)).fitInto(size.width() - 7);
}

void drawBars(Shape& shape, QSizeF key, Colour colour) {
    const double width = key.width() - 13;
    // Distances from the key's top edge. On a key 24 high the bars lie at y = -7, -4.2 and -1.4,
    // which leaves the lower half to the legend.
    for (const double below : {5.0, 7.8, 10.6})
        shape.rect(centred({0, below - key.height() / 2}, width, 1.6), filled(colour));
}

struct FireLook {
    Colour centre;
    Colour rim;
    Colour letters;
};

void drawFireCap(Sprite& cap, const QRectF& face, const FireLook& look) {
    cap.graphics()
        .roundRect(face, 4, shadedRound(look.centre, look.rim).outlined(0x3A0705))
        .roundRect(grown(face, -2.5), 2.5, gleam(0.28));
    cap.addText({0, -6}, "FIRE", legend.sized(17).in(look.letters).spaced(1));
    cap.addText({0, 11}, "PUSH", legend.sized(9.5).in(look.letters).spaced(1));
}

} // namespace

void drawKeyCap(Shape& shape, const QRectF& key) {
    shape.roundRect(key, 3, filled(recess))
        .roundRect(grown(key, -1.5), 2.2, shadedDown({0x303336, 0x1D1F21, 0x161819}))
        .roundRect(grown(key, -1.5), 2.2, gleam(0.18));
}

void drawFaultLightButton(Clip& button) {
    drawSquareLens(button, "txt1");
    // The box is a clip of its own, so it can be shown or hidden apart from the legend inside it.
    button.add<Clip>("squareBox")
        .graphics()
        .roundRect(centred(lowerLight, 30, 13.5), 1, stroked(unlitLegend, 1));
    button.addField(lowerLight, "txt2", unlit).fitInto(26);
}

void drawGearIndicator(Clip& button) {
    drawSquareLens(button, "txt");
    button.add<Clip>("tr").graphics().polygon({{-10, 2.5}, {10, 2.5}, {0, 14.5}},
                                              filled(unlitLegend, 0.3).outlined(unlitLegend, 1.8));
}

void drawButtonTxtDots(Shape& dots) {
    for (const double x : {6.0, 15.7})
        dots.circle({x, 2.2}, 1.5, filled(unlitLegend));
}

void drawMasterButton(Clip& button) {
    drawLens(button, centred({}, 60, 52));
    button.addField({0, -9}, "mcwTxt1", unlit.sized(14)).fitInto(51);
    button.addField({0, 9}, "mcwTxt2", unlit.sized(14)).fitInto(51);
}

// The frames are at rest, pushed in and popped out, first dark and then lit.
void drawFireButton(Clip& button) {
    constexpr QRectF face(-34, -21, 68, 42);
    constexpr QPointF popped(0, -6);
    button.graphics().roundRect(grown(face, 3), 5, filled(recess));

    Shape& flank = button.addShape();
    flank.roundRect(grown(face, 4).translated(1, 5), 6, shadow(0.4));
    flank.roundRect(grown(face, 1.5).translated(0, 1), 4,
                    shadedAcross({0x3E0907, 0x7A1712, 0x3E0907}).outlined(0x260403));
    // The sides of the cap show on the two popped-out frames alone. They are added before the cap
    // so that it covers their middle.
    button.showOnFrames(flank, {3, 6});

    auto& cap = button.add("cap");
    auto& dark = cap.add();
    auto& lit = cap.add();
    // Unlit, the red cover is nearly black and only its legends show red, dimly.
    drawFireCap(dark, face, {0x3A100D, 0x1C0605, 0x8C2A22});
    drawFireCap(lit, face, {0xFF7A4D, 0xF2140A, 0xFFF4E0});
    // Darkness and light are two complete caps inside one parent, so the movement below is applied
    // once and serves both.
    button.showOnFrames(dark, {1, 2, 3});
    button.showOnFrames(lit, {4, 5, 6});
    button.onFrame([&cap, popped](int frame) {
        constexpr double scales[] = {1, 0.93, 1.07};
        // Frames count from 1 and repeat their positions after three. Frame 5 gives (5 - 1) % 3 =
        // 1, pushed in at scale 0.93, and frame 6 gives 2, popped out at 1.07 and raised by 6.
        const int travel = (frame - 1) % 3;
        cap.setScale(scales[travel]);
        cap.setPos(travel == 2 ? popped : QPointF());
    });
}

void drawRoundButton(Clip& button) {
    drawRound(button, 13);
}

void drawSmallRoundButton(Clip& button) {
    drawRound(button, 10);
}

void drawPlainKey(Clip& key, QSizeF size, const QString& label) {
    drawKey(key, size, {}).setText(label);
}

void drawAllKey(Clip& key) {
    drawPlainKey(key, ecpKeySize, "ALL");
}

void drawRclKey(Clip& key) {
    drawPlainKey(key, ecpKeySize, "RCL");
}

void drawKeypadKey(Clip& key) {
    drawKey(key, {28, 24}, {}).setFormat(legend.sized(10.5));
}

// The white bars are a child named "lines", and hiding it leaves a plain cap with its legend.
void drawEcpKey(Clip& key) {
    drawKey(key, ecpKeySize, {0, 5.5});
    drawBars(key.add<Clip>("lines").graphics(), ecpKeySize, Colours::WHITE);
}

void drawGreenBarKey(Clip& key, QSizeF size) {
    drawKey(key, size, {0, 5.5});
    // Dark bars belong to the key itself and the green ones lie exactly over them in "lines".
    // Hiding that clip uncovers the dark bars, so the key then looks unlit and not blank.
    drawBars(key.graphics(), size, 0x3A423D);
    drawBars(key.add<Clip>("lines").graphics(), size, Colours::GREEN);
}

} // namespace a320
