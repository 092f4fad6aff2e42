#pragma once

#include <QString>
#include <functional>

namespace a320 {

class DisplayManager;

/// Decides which page the system display shows. The trainee's choice comes before the drill's,
/// and that before the drill's default page. The layers outlive a drill.
class SDScreenDisplayManager {
public:
    static constexpr auto USER_SELECTED = "userSelected";

    explicit SDScreenDisplayManager(DisplayManager& displays) : displays_(displays) {}

    /// Writes a layer, named in any letter case, then closes the page and shows the one that wins.
    /// An id of no display leaves the layer as it is, but as the drill's page it still drops the
    /// trainee's.
    void initSDScreen(const QString& pageId, const QString& layer);

    /// The page that shows; empty while no layer names one.
    const QString& currentSDScreen() const { return currentSDScreen_; }
    void setCurrentSDScreen(const QString& pageId) { currentSDScreen_ = pageId; }

    /// Called when a drill's page takes the place of the trainee's, whose key then has to go out.
    std::function<void()> onUserSelectionDropped = [] {};

    /// Set by every graphics step of the main drill; cleared by the STS key, which then knows
    /// that it has another page to come back to.
    bool isChangedCurrentScreen = false;

private:
    void writeLayer(const QString& pageId, const QString& layer);

    DisplayManager& displays_;
    QString userSelected_;
    QString systemSelected_;
    QString default_;
    QString currentSDScreen_;
};

} // namespace a320
