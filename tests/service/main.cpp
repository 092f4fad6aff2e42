/*
 * Runs a DrillService as a process of its own, set up from the command line. serve() loads the
 * drills, pads them, adds the failures and changes, then writes the settings and prints the
 * address before it enters the event loop. An error thrown on the way leaves main() with a failing
 * exit status.
 */
#include "platform/log.h"
#include "platform/runtime.h"
#include "service/drill_service.h"

#include <QCommandLineParser>
#include <QSettings>
#include <QTextStream>

using namespace a320;

namespace {

/// Lists the bundled drills again and again, to try a long catalogue.
void padCatalogue(DrillService& service, int count) {
    // A copy, because push_back may move the vector it would otherwise read from. With 3 drills
    // and a count of 5, indexes 3 and 4 repeat the first and second as ids 4 and 5; a count below
    // 3 removes nothing.
    const std::vector<DrillService::Drill> bundled = service.drills;
    for (int index = static_cast<int>(bundled.size()); index < count && !bundled.empty(); ++index) {
        DrillService::Drill drill = bundled[index % bundled.size()];
        drill.id = QString::number(index + 1);
        drill.name += ' ' + drill.id;
        service.drills.push_back(drill);
    }
}

void writeSettings(const DrillService& service, const QString& file) {
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue("endpoint", service.endpoint());
    settings.setValue("apiKey", service.apiKey);
    // QSettings writes lazily, so status() can tell of a failed write only after sync().
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw Error("cannot write " + file);
}

int serve(const QCommandLineParser& options) {
    // Text that is no 16-bit number becomes 0, the same as the default.
    DrillService service(options.value("port").toUShort());
    service.addFolder(options.value("drills"));
    padCatalogue(service, options.value("count").toInt());
    for (const QString& text : options.values("fail"))
        service.overrides[text.toUtf8()] = {.status = 500};
    service.changed = options.values("changed");
    if (options.isSet("write-settings"))
        writeSettings(service, options.value("write-settings"));

    // Qt::endl flushes, so a waiting reader gets the address before exec() blocks.
    QTextStream(stdout) << "Serving " << service.drills.size() << " drills at "
                        << service.endpoint() << "\nLog in as " << service.email
                        << " with the password " << service.password << Qt::endl;
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription("A stand-in for the drill service, on loopback.");
    options.addHelpOption();
    options.addOptions({
        {"write-settings", "Write the trainer's settings for this service there.", "FILE"},
        {"port", "Listen there; by default on any free port.", "N", "0"},
        {"drills", "Serve this folder in place of the bundled drills.", "FOLDER",
         Runtime::defaultDataDirectory() + "/XML"},
        {"count", "Repeat the drills until the catalogue has that many.", "N"},
        {"fail", "Answer with an error every request that holds this text.", "TEXT"},
        {"changed", "Report this drill as changed at every update check.", "NAME"},
    });
    options.process(application);

    int status = EXIT_FAILURE;
    runHandler([&] { status = serve(options); });
    return status;
}
