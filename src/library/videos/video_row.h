#pragma once

#include <QString>

namespace a320 {

/// One entry of the video playlist.
struct VideoRow {
    QString videourl;
    QString videoTitle;
    QString updated;
};

} // namespace a320
