#pragma once

#include "drill/drill_check.h"
#include "drill/xml_drill_event.h"
#include "platform/http_client.h"

#include <deque>

namespace a320 {

class DrillRunners;
class Platform;
class XmlMainDrill;

/// Fetches the files of a drill one after another, and hands each over as soon as it has arrived.
class XmlDrillManager : public QObject {
public:
    using Listener = std::function<void(const XmlDrillEvent&)>;

    XmlDrillManager(Platform& platform, DrillRunners& runners);

    /// Returns at once. One of the listeners is called, once, unless another load or a reset
    /// comes first.
    void loadDrill(const QString& drillUrl, Listener onComplete, Listener onFail);
    void resetDrills();

    /// Where the files that the main file names are fetched from.
    const QString& mainUrl() const { return mainUrl_; }

    /// What the author of the drill now loading, or last loaded, should know. Each finding also
    /// goes to the developer log as it is found.
    const QStringList& findings() const { return check_.findings(); }

    /// Follows every address, so that no cache answers from an earlier run of the trainer.
    const QString cacheBreaker;

private:
    /// May raise an Error, which fails the load.
    using Consumer = std::function<void(const QByteArray& text)>;

    struct File {
        QString role;
        /// Empty when the drill names no file for the role.
        QString address;
        Consumer consume;
    };

    QString baseFolder(const QString& drillUrl) const;
    void takeMainDrill(const QByteArray& text);
    /// The check never stops a load.
    void check(const std::function<void()>& checking);
    void expectParts(const XmlMainDrill& drill);
    void expect(const QString& role, const QString& fileName, Consumer consume);
    void showSidePage(const QString& page, const QByteArray& text);
    void requestNext();
    void onXmlLoadSuccess(const File& file, const QByteArray& text);
    void fail(const QString& errorText);
    void abandonLoad();

    Platform& platform_;
    DrillRunners& runners_;
    QString drillUrl_;
    QString mainUrl_;
    /// Whether the files come from the service's folder of drill files.
    bool fromService_ = false;
    std::deque<File> waitingFor_;
    HttpHandle request_;
    Listener onComplete_;
    Listener onFail_;
    DrillCheck check_;
};

} // namespace a320
