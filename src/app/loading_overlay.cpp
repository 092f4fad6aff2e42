/*
 * Switches the overlay between waiting, loading, failure and out of sight. Every state is reached
 * through showIdle, which clears the one before, so the callers may come in any order. A failure
 * keeps two texts: the exact reason for reason(), and plain words for the trainee.
 */
#include "app/loading_overlay.h"

#include "app/drawings/loading.h"
#include "art/spinner.h"

namespace a320 {

// Both looks are hidden first, because showIdle shows the one for this device and does not touch
// the other.
LoadingOverlay::LoadingOverlay(bool mobile) : mobile_(mobile) {
    drawLoadingOverlay(*this, mobile);
    child("webDrillLoading").hide();
    child("ipadDrillLoading").hide();
    showIdle();
}

Sprite& LoadingOverlay::look() const {
    return child<Sprite>(mobile_ ? "ipadDrillLoading" : "webDrillLoading");
}

// The common ground of the other states: the failure is gone, the look is back and its spinner is
// at rest.
void LoadingOverlay::showIdle() {
    show();
    child("failure").hide();
    look().show();
    look().child<Spinner>("spinner").stop();
}

void LoadingOverlay::showLoading() {
    showIdle();
    look().child<Spinner>("spinner").start();
}

// The order of the tests matters, since "cannot load http" also contains "cannot load ". A failed
// request gets the advice about the connection, "cannot load XML/a.xml" the one about a missing
// file, and a reason with neither phrase, such as a wrong address, counts as damaged files.
QString LoadingOverlay::plainWords(const QString& reason, bool mobile) {
    // A request for a file says "cannot load" and the address; anything else is in what came.
    if (reason.contains("cannot load http") || reason.contains("drill service"))
        return "Its files could not be fetched from the drill service. Check the connection, "
               "then open the drill again.";
    if (reason.contains("cannot load "))
        return mobile ? "A file of this drill is missing from this device. Go online and open "
                        "the drill from the list."
                      : "A file of this drill is missing or cannot be read. Check the drill's "
                        "folder, then open the drill again.";
    return mobile ? "Its files are incomplete or damaged. Open it again later; if it still "
                    "fails, the makers of the drill have to mend it."
                  : "Its files are incomplete or damaged. Check the drill's files, then open "
                    "the drill again.";
}

void LoadingOverlay::showFailure(const QString& reason) {
    showWords(reason, plainWords(reason, mobile_));
}

void LoadingOverlay::showDiscardedCopy(const QString& reason) {
    showWords(reason, "The copy of this drill on this device is damaged, and has been removed "
                      "from the stored drills. Go online, then download it again.");
}

void LoadingOverlay::showFaultyDrill(const QString& reason) {
    showWords(reason, "This drill's files are faulty as the drill service sent them, so it cannot "
                      "be played. The makers of the drill have to mend it.");
}

// showIdle brings the look back, so it has to be hidden after that call. The field shows the plain
// words, while reason_ keeps the exact ones.
void LoadingOverlay::showWords(const QString& reason, const QString& words) {
    showIdle();
    look().hide();
    reason_ = reason;
    auto& failure = child<Sprite>("failure");
    failure.child<TextField>("reason").setText(words);
    failure.show();
}

// Going through showIdle stops the spinner and removes the failure, so nothing old is left for the
// next time. reason_ stays as it was.
void LoadingOverlay::dismiss() {
    showIdle();
    hide();
}

} // namespace a320
