#include "mutator.h"
#include "platform/xml.h"
#include "played_drill.h"
#include "seeded_runs.h"
#include "support/drill_deck.h"
#include "support/files.h"
#include "support/mobile_device.h"

#include <QTemporaryDir>

namespace a320 {
namespace {

/// A copy of the bundled data whose documents may be spoilt and put back.
class DataCopy {
public:
    struct Drill {
        QString main;
        /// The main file first, then each that it names.
        QStringList files;
    };

    // The order matters: the originals are read first, restore() writes them into the copy, and
    // the drills are then found among them. Only the XML is copied; appdata is a link to the
    // bundled folder, so nothing may be written there.
    DataCopy() {
        const QString source = Runtime::defaultDataDirectory();
        for (const QString& file : filesBelow(source + "/XML").filter(".xml"))
            originals_[file] = readFile(source + "/XML/" + file);
        QFile::link(source + "/appdata", folder_.filePath("appdata"));
        restore();
        for (const auto& [file, text] : originals_) {
            const XmlElement parts = XmlElement::parse(text).child("files");
            if (!parts)
                continue;
            Drill drill{.main = file, .files = {file}};
            // Parts without an original are left out, because spoil() looks its file up with at(),
            // which throws for an unknown name.
            for (const XmlElement& part : parts.children())
                if (originals_.contains(part.attribute("filename")))
                    drill.files << part.attribute("filename");
            drills.push_back(drill);
        }
    }

    QString dataDirectory() const { return folder_.path(); }
    void restore() {
        for (const auto& [file, text] : originals_)
            writeFile(folder_.filePath("XML/" + file), text);
    }
    // Starts from the original and not from the file on disk, so faults do not pile up from round
    // to round.
    void spoil(const QString& file, Mutator& mutator) {
        writeFile(folder_.filePath("XML/" + file), mutator.mutate(originals_.at(file)));
    }

    std::vector<Drill> drills;

private:
    QTemporaryDir folder_;
    // By path below the XML folder.
    std::map<QString, QByteArray> originals_;
};

// Most of what this could find shows only in the sanitizers' build.
TEST(MutatedDocuments, BundledDrillsPagesAndPlaylistLoadAndPlay) {
    DataCopy data;
    ASSERT_GE(data.drills.size(), 3U);
    Mutator mutator(seed());
    std::unique_ptr<Deck> deck;
    const int total = runs(60, 16'000);
    int played = 0;
    for (int round = 0; round < total; ++round) {
        // Gives each drill one unbroken run of rounds, so that a deck can be used again: with 3
        // drills and 60 rounds, rounds 0 to 19 take the first, 20 to 39 the second and 40 to 59
        // the third.
        const auto& drill = data.drills[round * data.drills.size() / total];
        const bool playlist = mutator.chance(0.05);
        data.restore();
        data.spoil(playlist ? "videos.xml" : drill.files[mutator.below(int(drill.files.size()))],
                   mutator);
        // The playlist is read at the start, and a failed drill is left through Close.
        const bool fresh = !deck || playlist ||
                           deck->trainer().platform.runtime.mainXML != "XML/" + drill.main ||
                           !deck->find("desk/btnRestart").shown();
        if (fresh) {
            // The old deck must go before the new one is built; assigning alone would have both
            // alive at once.
            deck.reset();
            deck = std::make_unique<Deck>(
                TrainerOptions{.runtime = {.mainXML = "XML/" + drill.main,
                                           .dataDirectory = data.dataDirectory()}});
        } else {
            deck->click("desk/btnRestart");
        }
        awaitDrill(*deck);
        played += playSomeSteps(*deck, 1 + mutator.below(4));
        ASSERT_FALSE(deck->ended()) << "round " << round;
    }
    RecordProperty("played", played);
    // Guards against a test that passes because nearly everything fails to load: 60 rounds need a
    // sum above 20.
    EXPECT_GT(played, total / 3) << "too few went far enough to be played";
}

/// The stand-in service serves the bundled drills, and spoils some of its answers.
class MutatedService : public MobileDevice {
protected:
    void SetUp() override {
        MobileDevice::SetUp();
        service.addFolder(Runtime::defaultDataDirectory() + "/XML");
        // Any answer may be spoilt, those to the login included, so the test cannot count on
        // reaching the list of drills.
        service.alter = [this](const ServerRequest&, ServerReply& reply) {
            if (mutator.chance(0.3)) {
                reply.body = mutator.mutate(reply.body);
                ++spoilt;
            }
        };
    }

    void openDrill(int row) {
        const auto& rows = deck->get<Sprite>("root/containerMc/content").children();
        if (rows.empty())
            return;
        // The row wraps round, so any number from zero up will do: with 4 rows, 9 opens the one at
        // index 1.
        const auto& chosen = dynamic_cast<Sprite&>(*rows[row % rows.size()]);
        if (!chosen.shown())
            return;
        press(chosen);
        awaitDrill(*deck);
    }

    /// Whether the path leads to something in view.
    bool showing(const QString& path) {
        // A path that leads nowhere throws, which here means the same as out of view.
        try {
            return shown(path);
        } catch (const Error&) {
            return false;
        }
    }

    Mutator mutator{seed()};
    int spoilt = 0;
};

TEST_F(MutatedService, AnswersAreTakenAndTheirDrillsPlayed) {
    const int total = runs(12, 4'000);
    int played = 0;
    for (int round = 0; round < total; ++round) {
        // The test for a deck comes first, as showing() needs one. The fresh start every tenth
        // round comes even when the list is still in view.
        if (!deck || round % 10 == 0 || !showing("drillListMc")) {
            // The keychain may log in by itself.
            start();
            if (showing("emailTxt"))
                fillIn(service.password);
        }
        // If the login did not get through, the round plays nothing, and the next one starts the
        // trainer again.
        if (showing("drillListMc")) {
            if (mutator.chance(0.5)) {
                downloadAll();
            } else {
                // The update check comes every five minutes.
                service.changed = {service.drills[mutator.below(int(service.drills.size()))].name};
                deck->wait(300);
            }
            openDrill(mutator.below(10));
            played += playSomeSteps(*deck, 1 + mutator.below(3));
            // Leaves the drill by whichever way is open, so that the next round can find the list
            // again.
            if (showing("flightDeskPanel"))
                deck->click("desk/btnClose");
            else if (showing("mainDrillLdr/failure"))
                deck->click("root/mainDrillLdr");
            deck->wait(0.5);
        }
        // The stand-in's own record would only grow.
        service.requests.clear();
        ASSERT_FALSE(deck->ended()) << "round " << round;
    }
    RecordProperty("played", played);
    RecordProperty("spoilt", spoilt);
    EXPECT_GT(played, total / 3) << "too few went far enough to be played";
}

} // namespace
} // namespace a320
