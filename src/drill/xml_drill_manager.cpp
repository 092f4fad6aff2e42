/*
 * Loads a drill as a chain of requests. The main file comes first, its consumer queues the files
 * it names, and each success requests the next entry. Files for the runners are parsed, checked
 * and handed over before the next request goes out, while side pages go straight to their page. An
 * empty queue reports completion; the first failure empties the queue and reports an error.
 */
#include "drill/xml_drill_manager.h"

#include "drill/drill_runners.h"
#include "platform/address.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "trainer/side_pages/side_page.h"

#include <QRandomGenerator>

namespace a320 {
namespace {

/// For messages: a query may hold the service's key.
QString withoutQuery(const QString& address) {
    // Keeps what precedes the first question mark: `a.xml?k=1` becomes `a.xml`, and an address
    // without one stays whole.
    return address.section('?', 0, 0);
}

/// Parses a file into the record that a runner's entry point takes, and has it checked first.
template <typename Runner, typename FileRecord>
auto parsedFor(Runner& runner, void (Runner::*take)(std::shared_ptr<const FileRecord>),
               std::function<void(const FileRecord&)> check) {
    // The runner is held by reference and must outlive the queued consumer. If the record's
    // constructor throws, the runner is not touched and the load fails.
    return [&runner, take, check = std::move(check)](const QByteArray& text) {
        const auto record = std::make_shared<const FileRecord>(text);
        check(*record);
        (runner.*take)(record);
    };
}

} // namespace

// The number is drawn once, from 0 up to but not including 500, so all requests of this manager
// carry the same one.
XmlDrillManager::XmlDrillManager(Platform& platform, DrillRunners& runners)
    : cacheBreaker("?cacheBreaker=" + toText(QRandomGenerator::global()->bounded(500.0))),
      platform_(platform), runners_(runners), check_(runners.context) {
    check_.onFinding = [](const QString& finding) { developerLog("Drill check: " + finding); };
}

void XmlDrillManager::loadDrill(const QString& drillUrl, Listener onComplete, Listener onFail) {
    // The former load has to be dropped before its fields are overwritten, or its late answer
    // would run with the new addresses and listeners.
    abandonLoad();
    drillUrl_ = drillUrl;
    mainUrl_ = baseFolder(drillUrl);
    fromService_ = !platform_.settings.endpoint.isEmpty() &&
                   mainUrl_ == platform_.settings.endpoint + "xmlv2/";
    onComplete_ = std::move(onComplete);
    onFail_ = std::move(onFail);
    check_.begin();
    // The main file is fetched from the given address itself; only the files it names come from
    // `mainUrl_`.
    waitingFor_.push_back(
        {"main", drillUrl, std::bind_front(&XmlDrillManager::takeMainDrill, this)});
    requestNext();
}

void XmlDrillManager::resetDrills() {
    // Done before the runners are reset, so that no late file reaches them afterwards.
    abandonLoad();
    runners_.resetDrills();
}

// Calls neither listener.
void XmlDrillManager::abandonLoad() {
    request_.cancel();
    waitingFor_.clear();
}

QString XmlDrillManager::baseFolder(const QString& drillUrl) const {
    const QString& endpoint = platform_.settings.endpoint;
    // Sections 0 to 2 are the scheme and the host. The added slash makes the host match as a
    // whole, so a longer host name that merely begins alike does not count.
    const bool onSecureService =
        endpoint.startsWith("https:") && drillUrl.startsWith(endpoint.section('/', 0, 2) + '/');
    // Without a service, a drill on the web has its files beside it, as anywhere else.
    if (!endpoint.isEmpty() && (drillUrl.startsWith("http:") || onSecureService))
        return endpoint + "xmlv2/";
    const auto& pageScript = platform_.runtime.pageScript;
    if (pageScript && drillUrl.contains('/') &&
        !pageScript("window.location.href.toString").isEmpty())
        return drillUrl.section('/', 0, 0) + '/';
    // Keeps everything up to and including the last separator: `drills/a/b.xml` gives `drills/a/`.
    // With no separator lastIndexOf gives -1, so left(0) yields an empty folder and files are
    // addressed by their bare names.
    return drillUrl.left(drillUrl.lastIndexOf(drillUrl.contains('\\') ? '\\' : '/') + 1);
}

// An exception from a check is only logged, whereas one from parsing or from a runner fails the
// load.
void XmlDrillManager::check(const std::function<void()>& checking) {
    try {
        checking();
    } catch (const std::exception& error) {
        developerLog("Drill check: could not finish: " + QString::fromUtf8(error.what()));
    }
}

void XmlDrillManager::takeMainDrill(const QByteArray& text) {
    const auto drill = std::make_shared<const XmlMainDrill>(text);
    check([&] { check_.mainDrill(withoutQuery(drillUrl_).section('/', -1), *drill); });
    // The runner has the main drill before any of its parts is requested. If expectParts() then
    // throws, the load fails although the runner keeps the drill.
    runners_.mainDrill.mainDrillData(drill);
    expectParts(*drill);
}

void XmlDrillManager::expectParts(const XmlMainDrill& drill) {
    // The file name and number are captured by value because the check runs when the file arrives,
    // long after this method has returned. `number` is empty for the main graphics and 1 or 2 for
    // parallel files.
    const auto checked = [this](auto method, const QString& file, auto... number) {
        return [this, method, file, number...](const auto& record) {
            check([&] { (check_.*method)(file, record, number...); });
        };
    };
    // This file and the default phase are required: an empty name is queued all the same and fails
    // the load when its turn comes.
    expect("main_graphic_control", drill.getMainGraphicControlUrl(),
           parsedFor(runners_.graphicControl, &XmlGraphicControlBridge::mainDrillGraphicControl,
                     std::function<void(const XmlGraphicControl&)>(
                         checked(&DrillCheck::graphicControl, drill.getMainGraphicControlUrl()))));
    // Written out rather than built with parsedFor(), since this runner takes a plain reference to
    // a record that lives only for the call.
    expect("default_flight_phase", drill.getDefaultPhaseUrl(),
           [this, file = drill.getDefaultPhaseUrl()](const QByteArray& text) {
               const XmlDefaultPhase phase(text);
               check([&] { check_.defaultPhase(file, phase); });
               runners_.defaultPhase.defaultPhaseData(phase);
           });

    const std::tuple<QString, QString, QString, XmlParallelDrillBridge&,
                     XmlParallelGraphicControlBridge&>
        parallels[] = {
            {"1", drill.getParallelDrill1Url(), drill.getParallelGraphicControl1Url(),
             runners_.parallelDrill1, runners_.parallelGraphicControl1},
            {"2", drill.getParallelDrill2Url(), drill.getParallelGraphicControl2Url(),
             runners_.parallelDrill2, runners_.parallelGraphicControl2},
        };
    for (const auto& [number, stepsFile, graphicsFile, runner, graphics] : parallels) {
        // There is no second parallel drill without a first.
        if (stepsFile.isEmpty())
            break;
        const int n = number.toInt();
        expect("parallel_drill" + number, stepsFile,
               parsedFor(runner, &XmlParallelDrillBridge::parallelDrillData,
                         std::function<void(const XmlParallelDrill&)>(
                             checked(&DrillCheck::parallelDrill, stepsFile, n))));
        // Once a steps file is named, its graphics file is required too.
        expect("parallel_graphic_control" + number, graphicsFile,
               parsedFor(graphics, &XmlParallelGraphicControlBridge::parallelGraphicControlData,
                         std::function<void(const XmlParallelGraphicControl&)>(
                             checked(&DrillCheck::parallelGraphicControl, graphicsFile, n))));
    }

    const std::pair<QString, QString> sidePages[] = {
        {"quickReferenceHandbook", drill.getQuickReferenceHandbookPanelUrl()},
        {"environmentalInfo", drill.getEnvironmentalInfoUrl()},
        {"decisionMaking", drill.getDecisionMakingUrl()},
    };
    // Side pages are optional, so an empty name is skipped here instead of failing the load.
    for (const auto& [page, fileName] : sidePages)
        if (!fileName.isEmpty())
            expect(page, fileName, std::bind_front(&XmlDrillManager::showSidePage, this, page));
}

void XmlDrillManager::expect(const QString& role, const QString& fileName, Consumer consume) {
    // The service's other folders are not the drill's to name, however the name is escaped.
    if (fromService_ && !fileName.isEmpty() && !staysInFolder(fileName))
        throw Error(QString("the %1 file \"%2\" lies outside the service's folder of drill files")
                        .arg(role, fileName));
    // An empty address marks the missing name for requestNext(); joined to the folder, it would
    // request the folder itself.
    const QString address = fileName.isEmpty() ? QString() : mainUrl_ + fileName;
    waitingFor_.push_back({role, address, std::move(consume)});
}

void XmlDrillManager::showSidePage(const QString& page, const QByteArray& text) {
    runners_.context.deskChild<SidePage>(page).showXML(text);
}

void XmlDrillManager::requestNext() {
    if (waitingFor_.empty()) {
        onComplete_(XmlDrillEvent(XmlDrillEvent::EVENT_LOAD_DRILL_COMPLETE));
        return;
    }
    // The entry leaves the queue before its consumer runs, because the main file's consumer
    // appends to the same queue.
    const File file = std::move(waitingFor_.front());
    waitingFor_.pop_front();
    if (file.address.isEmpty()) {
        fail(withoutQuery(drillUrl_) + ": the drill names no " + file.role + " file");
        return;
    }
    // The handle is kept so that abandonLoad() can cancel the request.
    request_ = platform_.http.get(file.address + cacheBreaker, *this,
                                  [this, file](const HttpResponse& response) {
                                      if (response.ok())
                                          onXmlLoadSuccess(file, response.body);
                                      else
                                          fail(response.error);
                                  });
}

void XmlDrillManager::onXmlLoadSuccess(const File& file, const QByteArray& text) {
    try {
        file.consume(text);
    } catch (const std::exception& error) {
        fail(withoutQuery(file.address) + ": " + QString::fromUtf8(error.what()));
        return;
    }
    // Outside the try block, so an exception from the completion listener is not reported as an
    // error in this file.
    requestNext();
}

void XmlDrillManager::fail(const QString& errorText) {
    // Nothing queued behind the failed file is requested any more. Files already handed over stay
    // with their runners.
    waitingFor_.clear();
    XmlDrillEvent event(XmlDrillEvent::EVENT_LOAD_DRILL_ERROR);
    event.setErrorText(errorText);
    onFail_(event);
}

} // namespace a320
