#pragma once

#include "app/trainer.h"
#include "platform/real_time_pacer.h"
#include "stage/stage_window.h"

namespace a320 {

/// The trainer as a person meets it: in a window, in real time and with sound.
struct Application {
    explicit Application(const TrainerOptions& options);

    RealTimePacer pacer;
    Trainer trainer;
    StageWindow window;
};

} // namespace a320
