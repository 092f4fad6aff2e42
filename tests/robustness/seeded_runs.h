#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdint>

namespace a320 {

/// The short runs go with every test run; `./test.sh --long` sets A320_LONG_RUNS for the long ones.
inline int runs(int shortRun, int longRun) {
    return qEnvironmentVariableIsSet("A320_LONG_RUNS") ? longRun : shortRun;
}

/// A320_SEED repeats another run; by default every run draws the same.
inline std::uint32_t seed() {
    bool given = false;
    const auto chosen = qEnvironmentVariable("A320_SEED").toUInt(&given);
    return given ? chosen : 20261229;
}

} // namespace a320
