#pragma once

#include "trainer/side_pages/side_page.h"

namespace a320 {

/// The environmental information, at the bottom edge: weather, NOTAMs and the technical state.
class BluePage : public SidePage {
public:
    explicit BluePage(const Runtime& runtime);

    /// Only the first file counts: a restart loads the same one again.
    void showXML(const QByteArray& file) override;

private:
    bool filled_ = false;
};

} // namespace a320
