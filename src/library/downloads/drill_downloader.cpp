/*
 * Fetches a drill as a sequence of HTTP replies, each handled by the step that was passed to
 * fetch(). The first step, takeMainFile(), fills components_ and opens incoming_; onReply() then
 * asks for one component after another and installs the drill when none is left. Failures raised
 * on the way are caught in onReply(), and finish() turns either outcome into one dispatched
 * result. If mayStore() turns false, the work ends with no result at all.
 */
#include "library/downloads/drill_downloader.h"

#include "library/downloads/incoming_drill.h"
#include "library/downloads/resume_point.h"
#include "library/downloads/storage_names.h"
#include "platform/log.h"
#include "platform/xml.h"

namespace a320 {

DrillDownloader::DrillDownloader(Library& library) : library_(library) {}

// Defined here because the header only declares IncomingDrill, and unique_ptr needs the whole type
// to delete it.
DrillDownloader::~DrillDownloader() = default;

void DrillDownloader::xmlDownLoads(const ListedDrill& drill) {
    if (busy())
        throw Error("DrillDownloader: xmlDownLoads: another drill is being fetched");
    if (!mayStore())
        return;
    drill_ = drill;
    if (!drill.id)
        return refuse("its id is not a whole number of 64 bits");
    fetch(library_.protocol.drillDetails(drill),
          [this](const QByteArray& body) { takeMainFile(body); });
}

void DrillDownloader::refuse(const QString& reason) {
    // The result comes later, as that of any fetch does, so that a chain never nests.
    refusing_ = true;
    QMetaObject::invokeMethod(
        this,
        [this, reason] {
            // Cleared before finish(), because a listener may ask for the next drill during the
            // dispatch, and xmlDownLoads() throws while busy() is true.
            refusing_ = false;
            if (!mayStore())
                return;
            log(reason);
            finish(std::nullopt);
        },
        Qt::QueuedConnection);
}

void DrillDownloader::log(const QString& failure) const {
    developerLog(QString("DrillDownloader: \"%1\": %2").arg(drill_.name, failure));
}

void DrillDownloader::fetch(const QString& address, Step step) {
    request_ = library_.platform.http.get(
        address, *this,
        [this, step = std::move(step)](const HttpResponse& response) { onReply(response, step); });
}

void DrillDownloader::onReply(const HttpResponse& response, const Step& step) {
    // Dropping incoming_ deletes the files gathered so far.
    if (!mayStore())
        return incoming_.reset();
    std::optional<QString> mainFile;
    bool storageRefused = false;
    try {
        if (!response.ok())
            throw Error(response.error);
        step(response.body);
        // The step runs before this test because takeMainFile() sets both values. With two
        // components, the replies find nextComponent_ at 0, 1 and 2, and the third installs the
        // drill; with none, the main file's own reply does.
        if (nextComponent_ < components_.size())
            return fetchNextComponent();
        // A failed install leaves mainFile empty, which finish() reports as an error.
        mainFile = incoming_->install();
    } catch (const StorageRefused& error) {
        storageRefused = true;
        log(QString::fromUtf8(error.what()));
    } catch (const Error& error) {
        log(QString::fromUtf8(error.what()));
    }
    finish(mainFile, storageRefused);
}

void DrillDownloader::takeMainFile(const QByteArray& body) {
    const XmlElement root = XmlElement::parse(body);
    const XmlElement files = root.child("files");
    if (!files)
        throw Error("the main file has no list of files");
    components_.clear();
    nextComponent_ = 0;
    for (const XmlElement& role : files.children()) {
        const QString filename = role.attribute("filename");
        if (filename.isEmpty())
            continue;
        // Every name is checked before IncomingDrill is made, so a bad one ends the drill before
        // anything is written or any component is fetched.
        const std::optional<QString> path = storedComponentPath(filename);
        if (!path)
            throw Error(QString("\"%1\" is no name that the drill's folder can hold for the "
                                "drill loader")
                            .arg(filename));
        components_.push_back({filename, *path});
    }
    incoming_ = std::make_unique<IncomingDrill>(library_.platform.storage, drill_.name);
    incoming_->writeMainFile(root.toXml().toUtf8());
}

void DrillDownloader::fetchNextComponent() {
    // The index moves on as the request is made, so it counts components asked for, not those
    // received.
    const Component& component = components_[nextComponent_++];
    fetch(library_.protocol.component(component.filename),
          [this, path = component.storedPath](const QByteArray& body) {
              incoming_->write(path, XmlElement::parse(body).toXml().toUtf8());
          });
}

void DrillDownloader::finish(const std::optional<QString>& mainFile, bool storageRefused) {
    // Done before the dispatch, in which a listener may start the next drill and so reuse the
    // members. For the same reason onStored() gets drill_ before that.
    incoming_.reset();
    account::DownloadResult result{.isError = !mainFile,
                                   .selectedIndx = drill_.index,
                                   .drillID = drill_.id,
                                   .storageRefused = storageRefused};
    if (mainFile) {
        result.downlodedUrl = *mainFile;
        result.createdDate = QFileInfo(*mainFile).lastModified();
        onStored(drill_);
    }
    dispatch(account::CustomEvent(result));
}

bool Downloads::mayStore() const {
    return QFile::exists(library_.platform.storage.path(databaseName));
}

void Downloads::onStored(const ListedDrill& drill) {
    resumePoint_.moveTo(drill.index);
}

} // namespace a320
