#pragma once

#include "library/custom_event.h"
#include "library/library.h"
#include "stage/event_dispatcher.h"

namespace a320 {

class IncomingDrill;
class ResumePoint;

/// Fetches one drill at a time into application storage: its main file, then each component.
/// It answers with an account::CustomEvent that carries a DownloadResult.
class DrillDownloader : public EventDispatcher {
public:
    ~DrillDownloader() override;

    /// Raises an Error while another drill is being fetched.
    void xmlDownLoads(const ListedDrill& drill);
    bool busy() const { return refusing_ || request_.running(); }

protected:
    explicit DrillDownloader(Library& library);

    /// While this is false the work stops, without a result.
    virtual bool mayStore() const { return true; }
    virtual void onStored(const ListedDrill&) {}

    Library& library_;

private:
    using Step = std::function<void(const QByteArray& body)>;

    void refuse(const QString& reason);
    void log(const QString& failure) const;
    void fetch(const QString& address, Step step);
    void onReply(const HttpResponse& response, const Step& step);
    void takeMainFile(const QByteArray& body);
    void fetchNextComponent();
    void finish(const std::optional<QString>& mainFile, bool storageRefused = false);

    struct Component {
        QString filename;
        QString storedPath;
    };

    ListedDrill drill_;
    std::vector<Component> components_;
    std::size_t nextComponent_ = 0;
    std::unique_ptr<IncomingDrill> incoming_;
    HttpHandle request_;
    bool refusing_ = false;
};

/// First downloads. They need the database that will record them, and mark where to resume.
class Downloads : public DrillDownloader {
public:
    Downloads(Library& library, ResumePoint& resumePoint)
        : DrillDownloader(library), resumePoint_(resumePoint) {}

private:
    bool mayStore() const override;
    void onStored(const ListedDrill& drill) override;

    ResumePoint& resumePoint_;
};

/// Fetches a changed drill again.
class UpdateDrills : public DrillDownloader {
public:
    explicit UpdateDrills(Library& library) : DrillDownloader(library) {}
};

} // namespace a320
