#pragma once

#include "driver/deck.h"

#include <QTemporaryDir>

namespace a320 {

/// A small drill, written in a test. Each text is what stands inside the root of its file.
struct DrillText {
    /// The `drill` elements of the main file.
    QString steps = R"(<drill step="0"/>)";
    QString graphics;
    QString defaultPhase;
    /// What else the main file's root holds, such as `recall` and `video`.
    QString extra;
    /// Further files, whole, by their role: "parallel_drill1", "qrh" and so on.
    std::map<QString, QString> files;
};

/// Numbers the steps from 0. Each text is what follows `step`: further attributes, ">", content.
QString steps(const QStringList& bodies);

/// Graphics that climb the first officer's altimeter tape from 0 to `feet` in `seconds`, from a
/// tenth of a second into the drill: what a conditional key waits on.
QString climbingFoTape(double seconds, double feet);

/// A temporary folder with the files of a drill: main.xml, and ROLE.xml for each other one.
class DrillFolder {
public:
    explicit DrillFolder(const DrillText& drill);

    QString path(const QString& file = "main.xml") const { return folder_.filePath(file); }
    /// The same options, set to open this drill.
    TrainerOptions opening(TrainerOptions options) const;

private:
    QTemporaryDir folder_;
};

/// Waits until the drill has loaded or failed to, and its first commands have acted.
void awaitDrill(Deck& deck);

/// The whole application with such a drill loaded.
class DrillDeck : public DrillFolder, public Deck {
public:
    explicit DrillDeck(const DrillText& drill = {}, const TrainerOptions& options = {},
                       double scale = 1);
};

} // namespace a320
