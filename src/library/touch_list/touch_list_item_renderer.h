#pragma once

#include "library/service/drill_record.h"
#include "library/touch_list/item_renderer.h"

namespace a320 {

/// A drill's row in the catalogue. It takes presses only where it draws something.
class TouchListItemRenderer : public ITouchListItemRenderer {
public:
    explicit TouchListItemRenderer(const ListedDrill& drill);
    /// Takes the height of its wrapped texts from an earlier measure.
    TouchListItemRenderer(ListedDrill drill, double wrappedHeight);

    const ListedDrill& drill() const { return drill_; }
    /// A long name, system or phase wraps, and makes the row taller.
    double drawnHeight() const override { return std::max(itemHeight(), wrappedHeight_); }

    /// Shows the circle for a downloaded drill and the arrow for any other.
    void filterSelectedList(bool isSelected);
    /// Marks the row busy: the indicator beside the circle.
    void pressHandler();
    /// Takes the busy indicator out of the row for good.
    void removeDownLoader();

    enum class Indicator { Hidden, Shown, Removed };
    Indicator indicator() const { return indicator_; }
    /// For a row made again, as it comes back into view.
    void setIndicator(Indicator indicator);

private:
    void createParts() override;
    void updateParts() override;

    ListedDrill drill_;
    double wrappedHeight_;
    Indicator indicator_ = Indicator::Hidden;
};

} // namespace a320
