/*
 * Turns a sound's wave function into 16-bit mono samples for the default audio device.
 * Speaker::start() returns a Voice, from which an audio sink pulls samples through readData()
 * until the last repetition is done. The sink is made later, from the event loop.
 */
#include "platform/speaker.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>
#include <cstring>

namespace a320 {
namespace {

using Sample = std::int16_t;
constexpr int sampleRate = 22050;
constexpr qint64 sampleSize = sizeof(Sample);

QAudioFormat monoFormat() {
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

/// Computes the samples as the device asks for them.
class Voice : public QIODevice {
public:
    // Half a second is 11025 samples, and three times that makes a total of 33075.
    Voice(const Sound& sound, int times)
        : sound_(sound), period_(std::lround(sound.seconds * sampleRate)), total_(period_ * times) {
        open(ReadOnly);
        // Opening the device can wait until the press that raised the alert has been answered.
        QTimer::singleShot(0, this, [this] { connectToDevice(); });
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override {
        // The base class adds what waits in its own read buffer, which `next_` already counts as
        // taken.
        return (total_ - next_) * sampleSize + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 count = std::min(maxSize / sampleSize, total_ - next_);
        for (qint64 index = 0; index < count; ++index) {
            // The remainder starts the wave again at each repetition. A sound too short for one
            // sample has a total of 0, so the loop never divides by a zero period.
            const double time = static_cast<double>(next_++ % period_) / sampleRate;
            // A wave that overshoots 1 would not fit into a sample without the clamp.
            const auto sample = static_cast<Sample>(std::clamp(sound_.wave(time), -1.0, 1.0) *
                                                    std::numeric_limits<Sample>::max());
            // Copied bytewise, because `data` need not be aligned for a sample.
            std::memcpy(data + index * sampleSize, &sample, sampleSize);
        }
        return count * sampleSize;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    void connectToDevice() {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return;
        sink_ = std::make_unique<QAudioSink>(device, monoFormat());
        sink_->start(this);
    }

    Sound sound_;
    qint64 period_;
    qint64 total_;
    qint64 next_ = 0;
    // Declared last and so destroyed first, while the members that readData() uses still exist.
    std::unique_ptr<QAudioSink> sink_;
};

} // namespace

Speaker::Speaker() {
    QMediaDevices::defaultAudioOutput();
}

std::unique_ptr<QObject> Speaker::start(const Sound& sound, int times) {
    return std::make_unique<Voice>(sound, times);
}

} // namespace a320
