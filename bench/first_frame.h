#pragma once

#include <QFile>
#include <cstdio>

/// Tells the benchmark that started this process that its first frame is painted, and how many
/// kilobytes of memory it has held at most.
inline void reportFirstFrame() {
    QFile status("/proc/self/status");
    status.open(QFile::ReadOnly);
    const QString peak = QString(status.readAll()).section("VmHWM:", 1).section("kB", 0, 0);
    std::printf("%d\n", peak.toInt());
    std::fflush(stdout);
}
