#pragma once

#include "library/service/drill_record.h"

#include <vector>

namespace a320 {

/// The service's answer to a login: the account and the drills it may use.
struct DrillList {
    static constexpr char acceptedStatus[] = "available";

    QString userName;
    QString status;
    std::vector<DrillRecord> drills;

    bool accepted() const { return status == acceptedStatus; }

    /// A reply that cannot be percent-decoded reads as a rejection. One that can, but is not XML,
    /// raises an Error.
    static DrillList parse(const QString& reply);
};

} // namespace a320
