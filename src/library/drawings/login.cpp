/*
 * Draws the splash and the login panel, with the form, two notices and the look of an automatic
 * login all built at once as named children. Nothing here decides which of them shows. Positions
 * derive from a few shared rectangles, so that card, fields, button and notices keep common edges.
 * The notice about the service is drawn with empty fields, and wordNoServiceNotice fills them
 * afterwards.
 */
#include "library/drawings/login.h"

#include "art/ui.h"
#include "core/doreve_type.h"
#include "library/drawings/approach_scene.h"
#include "library/drawings/symbols.h"
#include "library/loader.h"
#include "stage/clip.h"
#include "stage/input_field.h"
#include "stage/stage.h"

namespace a320 {
namespace {

constexpr double centreX = Stage::area.width() / 2;
constexpr auto productName = "A320 Procedures Trainer";

constexpr QPointF formOrigin(centreX - 150.5, 130);
// The card's middle is -22 + 345 / 2 = 150.5, the offset taken off in formOrigin, which centres
// the card on the stage. Change its x or width and that offset must follow.
constexpr QRectF formCard(-22, 4, 345, 266);
constexpr QSizeF fieldSize(263, 20);
constexpr QPointF emailCorner(19, 101);
constexpr QPointF passwordCorner(19, 155);
constexpr QRectF loginButton(9, 203, 283, 40);
// Lines up with the form's card on both sides. That card ends at 130 + 4 + 266 = 400, which leaves
// a gap of 14 above the notice.
constexpr QRectF noticeCard(formOrigin.x() + formCard.x(), 414, formCard.width(), 74);

// Shared by the splash and the automatic login, so the emblem and name stand at the same place in
// both.
void drawBrand(Sprite& look) {
    drawEmblem(look.addShape(), {centreX, 210}, 52);
    look.addText({centreX, 286}, productName, ui::title.sized(32).centred());
}

void drawTitle(Sprite& title) {
    constexpr double y = 92;
    constexpr double radius = 17;
    drawEmblem(title.addShape(), {noticeCard.left() + radius, y}, radius);
    title.addText({noticeCard.left() + 2 * radius + 12, y}, productName,
                  ui::title.anchored(Anchor::Middle));
}

void addEntry(Sprite& form, const QString& name, QPointF corner) {
    // The white box is 10 larger than the text on each side. A field from 19 to 282 gets a box
    // from 9 to 292, the same edges as the login button.
    const QRectF box = QRectF(corner, fieldSize).adjusted(-10, -10, 10, 10);
    // Added before the input field, which would otherwise be hidden under it.
    form.add(name + "Box").graphics().roundRect(box, ui::cornerRadius - 1, filled(0xFFFFFF));
    form.addAt<InputField>(corner, name, fieldSize, ui::body.sized(13).in(placeholderColour));
}

void drawForm(Sprite& form) {
    ui::drawCard(form.graphics(), formCard);
    form.addText({loginButton.left(), 26}, "Welcome", ui::heading.sized(19));
    form.addText({loginButton.left(), 55}, "Log in to reach your drills.",
                 ui::body.sized(13).in(ui::mutedInk));
    addEntry(form, "emailTxt", emailCorner);
    addEntry(form, "pwdTxt", passwordCorner);
    // The button gives way to the spinner, which then turns in this recess.
    form.graphics().roundRect(loginButton, ui::cornerRadius - 1, filled(ui::backdrop, 0.55));
    // Lies in the recess below the button, which is added after it and covers it while shown.
    form.addField(loginButton.center(), "retryHint",
                  ui::buttonLabel.faced(Face::Prose).in(ui::mutedInk), "Enter your details again");
    auto& button = addButton(form, "login_Btn", loginButton, "Log in", ui::accent);
    // Over the armed face while the button cannot be pressed, with its label still easy to read.
    auto& disarmed = button.add("disarmed");
    // addButton places the button at the rectangle's corner, so anything added to it counts from
    // 0, not from loginButton's own position.
    const QRectF face({}, loginButton.size());
    ui::drawButtonFace(disarmed.graphics(), face, ui::raised);
    disarmed.addText(face.center(), "Log in", ui::buttonLabel.sized(14).in(ui::mutedInk));
}

constexpr QPointF noticeSign(noticeCard.left() + 32, noticeCard.center().y());
constexpr QPointF noticeHeading(noticeCard.left() + 60, noticeCard.top() + 16);
constexpr QPointF noticeDetail(noticeHeading.x(), noticeHeading.y() + 24);

// Uses the same card as drawNoService, so the two notices would cover each other if both were
// shown.
void drawRejection(Sprite& notice) {
    ui::drawCard(notice.graphics(), noticeCard, ui::danger);
    notice.graphics().circle(noticeSign, 12, stroked(ui::danger, 2));
    ui::drawCross(notice.graphics(), noticeSign, 8, ui::danger);
    notice.addText(noticeHeading, "Incorrect email or password", ui::heading.sized(14));

    auto& link = notice.addAt(noticeDetail, "forgotpwd");
    const TextField& words = link.addText({}, "Forgot your password?",
                                          ui::body.sized(13).in(ui::highlight).underlined());
    // The area that takes a tap reaches 6 beyond the words on each side, since a single line of
    // small text is hard to hit. It is measured from the finished text and follows its wording.
    link.graphics().rect(grown(words.bounds(), 6), hitArea());
    link.setButtonMode(true);
}

void drawNoService(Sprite& notice) {
    ui::drawCard(notice.graphics(), noticeCard, ui::caution);
    drawNoSignal(notice.graphics(), noticeSign, 26, ui::caution);
    notice.addField(noticeHeading, "heading", ui::heading.sized(14));
    notice.addField(noticeDetail, "advice", ui::body.sized(13).in(ui::mutedInk));
}

void drawAutomaticLogin(Sprite& look) {
    constexpr double radius = 14;
    drawBrand(look);
    // A Loader's origin is its top left corner, so its radius is taken off to centre it.
    look.addAt<Loader>({centreX - radius, 372}, "spinner", radius, ui::ink);
    look.addText({centreX, 416}, "Logging you in", ui::body.sized(14).in(ui::mutedInk).centred());
}

} // namespace

void drawSplash(Sprite& splash) {
    addApproachScene(splash);
    drawBrand(splash);
}

// The scene goes in first, as everything else lies on it. The child names are what other code
// looks the parts up by, so they must stay spelled as they are.
void drawLoginPanel(Sprite& panel, AircraftVariant variant) {
    addApproachScene(panel);
    drawTitle(panel.add("loginPageTitle"));
    panel.addAt<DoreveType>({Stage::area.right() - 20, Stage::area.bottom() - 30}, "doreve",
                            variant, ui::caption.sized(12).right());
    drawForm(panel.addAt(formOrigin, "loginMc"));
    drawRejection(panel.add("incorrectLoginDetails"));
    drawNoService(panel.add("noInternatDetect"));
    drawAutomaticLogin(panel.add<Clip>("loginLoaderMc"));
    // Its centre is at 344 + 9 = 353, the height of the login button's middle: 130 + 203 + 20.
    panel.addAt<Loader>({505, 344}, "_ldr", 9, ui::ink);
}

// Needs the sprite that drawNoService has filled, because it looks up both fields by name.
void wordNoServiceNotice(Sprite& notice, bool configured) {
    notice.child<TextField>("heading").setText(configured ? "The drill service cannot be reached"
                                                          : "No drill service is set up");
    notice.child<TextField>("advice").setText(configured ? "Check your connection and try again."
                                                         : "Set an endpoint in settings.ini.");
}

} // namespace a320
