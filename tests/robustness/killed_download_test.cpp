/*
 * Checks that the drills recorded by an interrupted download or update can be played offline. Each
 * round runs a trainer in another process against a faulty service, ends it, and then opens a deck
 * in this process on what was stored. The hooks on the service act only while `faulty` is set, and
 * count down `requestsToLive`, which the test sets before each launch.
 */
#include "mutator.h"
#include "played_drill.h"
#include "seeded_runs.h"
#include "support/drill_deck.h"
#include "support/full_disk.h"
#include "support/mobile_device.h"
#include "support/trainer_process.h"

namespace a320 {
namespace {

/// Downloads and updates in another process, which is killed at a random request, loses some of
/// its connections, and may find the disk full.
class KilledDownload : public MobileDevice {
protected:
    void SetUp() override {
        MobileDevice::SetUp();
        service.addFolder(Runtime::defaultDataDirectory() + "/XML");
        arguments = writeSettingsForAnother();
        // With requestsToLive at 3, the third request after the login kills the process. Later
        // ones take the count below zero, so the kill comes once a round.
        service.onRequest = [this] {
            if (other && faulty && --requestsToLive == 0)
                other->kill();
        };
        // About 9 replies in 100 are cut off and 1 in 100 never comes.
        service.alter = [this](const ServerRequest&, ServerReply& reply) {
            if (faulty && random.chance(0.1))
                reply.delivery = random.chance(0.9) ? ServerReply::CutOff : ServerReply::Never;
        };
    }

    void launch() {
        // Declared outside the condition so that it lasts until the process has started. The limit
        // lies between 1,000 and 100,000.
        std::optional<FullDisk> disk;
        // The limit and the ignored signal pass to the child.
        if (random.chance(0.3))
            disk.emplace(1'000 * (1 + random.below(100)));
        other.emplace(arguments);
    }

    bool shownThere(const QString& path) {
        // An Error counts as not shown, whatever its cause, so work() simply passes over the
        // login.
        try {
            return other->run({"get", path})["shown"].toBool();
        } catch (const Error&) {
            return false;
        }
    }

    void work() {
        faulty = false;
        other->run({"wait", 0.5});
        if (shownThere("root/emailTxt"))
            fillInThere(*other);
        faulty = true;
        if (random.chance(0.7)) {
            other->run({"click", "root/settingBtn"});
            other->run({"wait", 0.8});
            other->run({"click", "root/downLoadAllDrillBtn"});
            other->run({"wait", 5});
        } else {
            offerUpdates();
            // Just past the five minutes between two update checks.
            other->run({"wait", 301});
        }
    }

    /// Some drills change on the service, each file still whole.
    void offerUpdates() {
        service.changed.clear();
        for (const DrillService::Drill& drill : service.drills) {
            if (!random.chance(0.5))
                continue;
            service.changed << drill.name;
            // A comment after the root element keeps the XML well formed, and the file grows each
            // time, so it differs even if the number repeats.
            service.files[drill.mainFile] +=
                "\n<!-- " + QByteArray::number(random.below(1000)) + " -->";
        }
    }

    /// Opens each drill that the database lists, without the service.
    void expectStoredDrillsPlay(int round) {
        service.setReachable(false);
        start();
        deck->wait(10);
        const QStringList recorded = query("SELECT name FROM user_download_status");
        // Offline, the catalogue offers exactly the recorded drills, each marked as downloaded.
        QStringList offered = rows();
        // The star marks a downloaded drill. With A and B recorded, rows "A*" and "B" pass the
        // comparison of names but fail the count below, 1 against 2.
        offered.replaceInStrings(QRegularExpression("\\*$"), "");
        EXPECT_THAT(offered, testing::UnorderedElementsAreArray(recorded)) << "round " << round;
        EXPECT_EQ(rows().filter(QRegularExpression("\\*$")).size(), recorded.size());
        for (const QString& name : recorded) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", drill " << qPrintable(name));
            const auto& list = deck->get<Sprite>("root/containerMc/content");
            ASSERT_TRUE(list.findChild(name)) << "not in the catalogue";
            const auto& row = list.child<Sprite>(name);
            ASSERT_TRUE(row.child("circle").shown()) << "not marked as downloaded";
            press(row);
            awaitDrill(*deck);
            EXPECT_FALSE(shown("mainDrillLdr/failure"));
            EXPECT_TRUE(playSomeSteps(*deck, 1));
            if (shown("flightDeskPanel"))
                deck->click("desk/btnClose");
            else
                deck->click("root/mainDrillLdr");
            deck->wait(0.5);
        }
        deck.reset();
        service.setReachable(true);
    }

    Mutator random{seed()};
    QStringList arguments;
    std::optional<TrainerProcess> other;
    int requestsToLive = 0;
    /// Logging in goes well, so that there is something to break.
    bool faulty = false;
};

TEST_F(KilledDownload, EveryStoredDrillStillPlaysOffline) {
    const int total = runs(6, 200);
    int killed = 0;
    for (int round = 0; round < total; ++round) {
        requestsToLive = 1 + random.below(40);
        launch();
        work();
        // Asked before the reset, which ends the process so that it is gone when the deck opens
        // the stored data.
        killed += !other->alive();
        other.reset();
        expectStoredDrillsPlay(round);
        // A failed ASSERT returns only from expectStoredDrillsPlay(), possibly with the service
        // still unreachable, so the rounds must stop here.
        if (HasFailure())
            return;
    }
    RecordProperty("killed", killed);
}

} // namespace
} // namespace a320
