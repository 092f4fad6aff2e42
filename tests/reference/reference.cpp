/*
 * Builds the reference in memory from one trainer for each variant, writes it into a folder, and
 * compares it with what a folder holds. makeReference() starts each trainer on a drill that
 * commands nothing, gathers a Sighting from it and hands them all to writePages().
 * writeReference() and staleParts() then work from that result alone, joining its map keys to the
 * folder as relative file names.
 */
#include "reference/reference.h"

#include "driver/deck.h"
#include "platform/clock.h"
#include "reference/pages.h"
#include "reference/pictures.h"
#include "reference/sighting.h"

#include <QDir>
#include <QTemporaryDir>

namespace a320 {
namespace {

using namespace reference;

/// A drill that commands nothing, so that everything shows as it rests.
class QuietDrill {
public:
    QuietDrill() {
        write("graphics.xml", "<control><graphics step=\"0\"/></control>");
        write("phase.xml", "<phase/>");
        write("main.xml", R"(<main><files><main_graphic_control filename="graphics.xml"/>)"
                          R"(<default_flight_phase filename="phase.xml"/></files>)"
                          R"(<steps><drill step="0"><help_box help_text="-"/></drill></steps>)"
                          R"(</main>)");
    }

    QString path() const { return folder_.filePath("main.xml"); }

private:
    void write(const QString& name, const QByteArray& text) {
        QFile file(folder_.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            throw Error("cannot write " + file.fileName());
    }

    QTemporaryDir folder_;
};

QStringList markdownIn(const QString& folder) {
    return QDir(folder).entryList({"*.md"}, QDir::Files, QDir::Name);
}

// The prefix gives the names the form they have in Reference, so staleParts() can compare them
// directly.
QStringList picturesIn(const QString& folder) {
    QStringList names;
    for (const QString& name : QDir(folder + "/pictures").entryList({"*.png"}, QDir::Files))
        names << "pictures/" + name;
    return names;
}

// A file that cannot be opened reads as empty, so staleParts() reports a missing text through the
// same comparison as a changed one.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Reference makeReference(bool withPictures) {
    // Declared before the decks and so destroyed after them: the drill's folder goes with it, and
    // they run from its files.
    const QuietDrill drill;
    std::vector<Sighting> sightings;
    Reference reference;
    std::unique_ptr<Deck> last;
    for (const AircraftVariant variant : allVariants) {
        auto deck = std::make_unique<Deck>(
            TrainerOptions{.runtime = {.mainXML = drill.path()}, .variant = variant});
        // The screens and the clock panel show the time of day: one fixed noon keeps the
        // pictures the same from one making to the next.
        Clock::instance().setUtc(QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC));
        deck->wait(1);
        if (withPictures && variant == AircraftVariant::EISII) {
            takePanelPictures(*deck, reference);
            takeScreenPictures(*deck, reference);
        }
        sightings.push_back(sight(*deck));
        // Keeps this trainer alive past the loop, since writePages() needs its name tables. The
        // previous deck goes only now, after the new one was built, so two exist for a while.
        last = std::move(deck);
    }
    writePages(sightings, last->trainer().nameTables, reference);
    return reference;
}

void writeReference(const Reference& reference, const QString& folder) {
    // Clearing first leaves no page or picture behind that the reference no longer has; other
    // files in the folder stay. An error further down leaves the folder partly filled.
    QDir(folder + "/pictures").removeRecursively();
    for (const QString& name : markdownIn(folder))
        QFile::remove(folder + '/' + name);
    QDir().mkpath(folder + "/pictures");
    for (const auto& [name, text] : reference.texts) {
        QFile file(folder + '/' + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            throw Error("cannot write " + file.fileName());
    }
    for (const auto& [name, picture] : reference.pictures)
        if (!picture.save(folder + '/' + name))
            throw Error("cannot write " + folder + '/' + name);
}

QStringList staleParts(const Reference& reference, const QString& folder) {
    QStringList stale;
    for (const auto& [name, text] : reference.texts)
        if (readAll(folder + '/' + name) != text)
            stale << name + " is not what the trainer gives";
    for (const QString& name : markdownIn(folder))
        if (!reference.texts.contains(name))
            stale << name + " is left over";
    const QStringList pictures = picturesIn(folder);
    // Goes by pictureNames rather than by the pictures, so a reference made without pictures can
    // be checked too.
    for (const QString& name : reference.pictureNames)
        if (!pictures.contains(name))
            stale << name + " is missing";
    for (const QString& name : pictures)
        if (!reference.pictureNames.contains(name))
            stale << name + " is left over";
    if (!stale.isEmpty())
        stale << QString("Make the reference again with ") + remake + '.';
    return stale;
}

} // namespace a320
