#pragma once

#include "library/touch_list/item_renderer.h"

namespace a320 {

/// A row of a filter's drop-down: one label.
class DropDownListItemRenderer : public ITouchListItemRenderer {
public:
    const QString& data() const { return data_; }
    void setData(const QString& label);
    /// Marks the choice in force.
    void setChosen(bool chosen);
    bool chosen() const { return chosen_; }

    /// A long label wraps, and makes the row taller. A separator lies below the row.
    double drawnHeight() const override;

private:
    void createParts() override;
    void updateParts() override;

    QString data_;
    bool chosen_ = false;
};

} // namespace a320
