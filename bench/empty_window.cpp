#include "first_frame.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

class EmptyWindow : public QWidget {
    void paintEvent(QPaintEvent*) override {
        QTimer::singleShot(0, this, [] {
            reportFirstFrame();
            QApplication::exit();
        });
    }
};

} // namespace

/// The baseline: a window as large as the trainer's, with nothing in it.
int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    EmptyWindow window;
    window.resize(QSize(4, 3).scaled(window.screen()->availableSize() * 0.94, Qt::KeepAspectRatio));
    window.show();
    return QApplication::exec();
}
