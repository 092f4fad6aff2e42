/*
 * Opens web addresses through the opener if one is set, else through the desktop, and silently
 * drops others.
 */
#include "platform/browser.h"

#include "platform/address.h"

#include <QDesktopServices>
#include <QUrl>

namespace a320 {

void Browser::open(const QString& address) const {
    if (!isWebAddress(address))
        return;
    if (opener_)
        opener_(address);
    else
        QDesktopServices::openUrl(QUrl(address));
}

} // namespace a320
