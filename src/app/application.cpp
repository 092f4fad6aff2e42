#include "app/application.h"

#include "platform/speaker.h"

#include <QCoreApplication>

namespace a320 {

Application::Application(const TrainerOptions& options) : trainer(options), window(trainer.stage) {
    trainer.quit = &QCoreApplication::quit;
    // Finding the audio device can wait for the first picture, but not for the first alert.
    QTimer::singleShot(300, &window,
                       [this] { trainer.platform.sounds.setOutput(std::make_unique<Speaker>()); });
    window.showFitted();
}

} // namespace a320
