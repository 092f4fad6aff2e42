#pragma once

#include "core/aircraft_variant.h"
#include "mapping/mapping_row.h"

namespace a320 {

/// Knows what this build is, and turns the word of a display command into its operation.
class KvoTrainerController {
public:
    static constexpr auto MODE_DEBUG = "MODE_DEBUG";
    static constexpr auto MODE_RELEASE = "MODE_RELEASE";

    explicit KvoTrainerController(RunMode runMode) : runMode_(runMode) {}

    /// Reads the variant off the flight desk's label, and shows the marker of a debug build.
    void initialise(Sprite& flightDesk);

    const QString& doreveType() const { return doreveType_; }
    bool debugMode() const { return runMode_ == RunMode::Debug; }
    QString getRunMode() const { return debugMode() ? MODE_DEBUG : MODE_RELEASE; }

    /// The word may be in any case; one that is no command does nothing.
    static void initialiseScreenElementData(MappingRow& row, const QString& word,
                                            const Record& parameters);
    /// Whether the word, in any case, names a display command.
    static bool knowsCommand(const QString& word);
    /// For values typed by hand, which stand in the order value, time, ease. Only the simpler
    /// commands read them.
    static void initialiseScreenElementData(MappingRow& row, const QString& word,
                                            const QStringList& values);

private:
    RunMode runMode_;
    QString doreveType_;
};

} // namespace a320
