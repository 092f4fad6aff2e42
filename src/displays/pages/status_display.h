#pragma once

#include "core/lifecycle.h"

namespace a320 {

class EcamText;

/// A STATUS page: limitations and procedures on the left, inoperative systems on the right.
class StatusDisplay : public Display {
public:
    StatusDisplay();

    void onCreate() override;

    /// Whether a drill has written to the page since the last reset.
    bool isHasData() const { return isHasData_; }

private:
    void setHasData(bool hasData);

    EcamText& statusText_;
    bool isHasData_ = false;
};

} // namespace a320
