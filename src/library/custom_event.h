#pragma once

#include "library/service/drill_record.h"
#include "stage/event.h"

#include <QDateTime>
#include <variant>
#include <vector>

// A namespace of its own, because the side pages have an event of the same name.
namespace a320::account {

/// The login panel has been set up.
struct LoginPageAdded {};

/// The end of one drill's download.
struct DownloadResult {
    bool isError = true;
    int selectedIndx = 0;
    DrillId drillID = 0;
    /// The stored main file and when it was written; empty after a failure, which stores nothing.
    QString downlodedUrl;
    QDateTime createdDate;
    /// Whether the failure was storage that refused a write.
    bool storageRefused = false;

    bool isSelected() const { return !isError; }
};

/// One of the database's tables is there.
struct DatabaseCreated {};

struct DownloadedList {
    std::vector<DownloadedDrillRecord> offLineDownLoadedList;
};

/// Carries results between the parts of the account side.
class CustomEvent : public Event {
public:
    static constexpr EventType DEFAULT_NAME = "CustomEvent";
    static constexpr EventType ON_UPDATE = "onUpdate";

    using Params = std::variant<LoginPageAdded, DownloadResult, DatabaseCreated, DownloadedList>;

    explicit CustomEvent(Params params) : Event(ON_UPDATE), params(std::move(params)) {}

    Params params;
};

} // namespace a320::account
