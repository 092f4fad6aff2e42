// Makes the drill videos and their playlist. It needs `ffmpeg` with libx264 on the path, and is
// built on request only:
//
//     cmake --build build/release --target runway-videos
//     build/release/bin/runway-videos data

#include "view.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QProcess>
#include <QSaveFile>
#include <QXmlStreamWriter>

using namespace a320;

namespace {

// Metres, like the other visibilities, but this value puts "clear" into the file name instead of a
// number.
constexpr int clear = 20'000;

// Each scene is flown once and painted again for each visibility. Videos are numbered across all
// scenes: landing takes 1 to 7, so the rejected take-off begins at 8 and the take-off at 14. A
// visibility added to an earlier scene shifts all later numbers too.
struct Scene {
    const char* name;
    Flight (*fly)();
    /// Metres.
    std::vector<int> visibilities;
};

/// Drills name a video by its place in this order, so add new ones at the end.
const Scene scenes[] = {
    {"landing", landing, {clear, 2000, 800, 550, 300, 200, 125}},
    {"rejected_take_off", rejectedTakeOff, {clear, 2000, 800, 400, 200, 125}},
    {"take_off", takeOff, {clear, 2000, 800, 400, 200, 125}},
};

bool encode(const Flight& flight, int visibility, const QString& file) {
    // Raw frames carry no header, so the size, pixel layout and rate given here must match what
    // paintView produces.
    const QString options =
        QString("-y -loglevel error -f rawvideo -pix_fmt bgra -s %1x%2 -r %3 -i - "
                "-c:v libx264 -preset medium -crf 31 -g 1500 -pix_fmt yuv420p "
                "-threads 1 -movflags +faststart")
            .arg(videoSize.width())
            .arg(videoSize.height())
            .arg(videoFramesPerSecond);
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedChannels);
    // The file is added after the split, so a path with spaces stays one argument.
    ffmpeg.start("ffmpeg", options.split(' ') << file);
    if (!ffmpeg.waitForStarted())
        return false;
    for (const Pose& pose : flight) {
        const QImage frame = paintView(pose, visibility);
        ffmpeg.write(reinterpret_cast<const char*>(frame.constBits()), frame.sizeInBytes());
        // Each frame is handed over before the next is painted, so frames do not pile up in
        // memory. There is no time limit, but the wait fails if ffmpeg ends early.
        while (ffmpeg.bytesToWrite() > 0)
            if (!ffmpeg.waitForBytesWritten(-1))
                return false;
    }
    // The end of its input tells ffmpeg that the video is complete; without it, the wait below
    // would not end.
    ffmpeg.closeWriteChannel();
    return ffmpeg.waitForFinished(-1) && ffmpeg.exitStatus() == QProcess::NormalExit &&
           ffmpeg.exitCode() == 0;
}

bool writePlaylist(const QStringList& addresses, const QString& path) {
    // The playlist replaces an old one only on commit, so a failure before that leaves the old one
    // as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("PLAYLIST");
    for (int number = 1; const QString& address : addresses) {
        xml.writeStartElement("VIDEO");
        xml.writeAttribute("TITLE", "video" + QString::number(number++));
        xml.writeCharacters(address);
        xml.writeEndElement();
    }
    // This also closes the PLAYLIST element, which is still open.
    xml.writeEndDocument();
    return file.commit();
}

int fail(const QString& message) {
    qCritical().noquote() << message;
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    if (argc != 2)
        return fail("usage: runway-videos DATA_FOLDER");
    const QDir data(QDir(QCoreApplication::arguments()[1]).absolutePath());
    if (!data.mkpath("appdata/video") || !data.mkpath("XML"))
        return fail("cannot write in " + data.path());

    QStringList addresses;
    // The first failure ends the program. Videos already made stay, but the playlist is written
    // only after the last one has succeeded.
    for (const Scene& scene : scenes) {
        const Flight flight = scene.fly();
        for (const int visibility : scene.visibilities) {
            const QString weather =
                visibility == clear ? "clear" : QString::number(visibility) + "m";
            // The playlist keeps addresses relative to the data folder; the full path is formed
            // only for ffmpeg.
            addresses << QString("appdata/video/%1_%2.mp4").arg(scene.name, weather);
            if (!encode(flight, visibility, data.filePath(addresses.last())))
                return fail("ffmpeg could not make " + addresses.last());
        }
    }
    return writePlaylist(addresses, data.filePath("XML/videos.xml"))
               ? 0
               : fail("cannot write the playlist");
}
