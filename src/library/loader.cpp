#include "library/loader.h"

#include "art/spinner.h"

namespace a320 {

Loader::Loader(double radius, Colour colour) : radius_(radius) {
    setTint(colour);
    hide();
}

void Loader::setRunning(bool running) {
    if (running == visible())
        return;
    setVisible(running);
    // Every row of the catalogue has one of these, so the arms exist only while they turn.
    if (running)
        addAt<Spinner>({radius_, radius_}, {}, radius_).start();
    else
        destroyChildren();
}

} // namespace a320
