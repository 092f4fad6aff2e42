#pragma once

#include "trainer/side_pages/side_page.h"
#include "trainer/side_pages/widgets/iphone_scroll.h"

namespace a320 {

/// The quick reference handbook, at the left edge.
class YellowPage : public SidePage {
public:
    explicit YellowPage(const Runtime& runtime);

    /// Only the first file counts: a restart loads the same one again.
    void showXML(const QByteArray& file) override;

protected:
    bool startsDrag(QPointF moved) const override;

private:
    void addScrolling(Sprite& container);

    std::unique_ptr<IPhoneScroll> touchScroller_;
    bool filled_ = false;
};

} // namespace a320
