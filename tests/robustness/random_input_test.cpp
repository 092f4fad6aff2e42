/*
 * Feeds a long run of drawn events to a live trainer, on the desktop and as a mobile device, and
 * fails if something other than an Error escapes from an event. The test loop starts a trainer
 * whenever none is alive, notes every fifty events where small objects stand, and lets one event
 * follow another. The draws for events, places and rows come from one seeded generator, so adding,
 * dropping or reordering a draw changes all that follows it. Two counts at the end show whether
 * the run was worth anything: how many trainers were started, and how often a flight desk was in
 * view.
 */
#include "mutator.h"
#include "panels/overview/hotspots.h"
#include "seeded_runs.h"
#include "stage/sprite.h"
#include "support/drill_deck.h"
#include "support/mobile_device.h"

namespace a320 {
namespace {

const QString keys[] = {"F1",    "F2", "Esc",  "Return", "Backspace", "Delete", "Tab",    "Left",
                        "Right", "Up", "Down", "Space",  "A",         "Z",      "1",      "0",
                        "/",     ".",  "+",    "-",      "Ctrl+V",    "Home",   "PgDown", "F5"};
// Text that is hard on a field or a parser: a number near the limit of a double, a printf
// conversion, blanks and a line break.
const QString words[] = {"", "FL340", "-1e308", "9999999", "LFPG/EGLL", "%s", "  ", "\n"};

// One instance of the test; the name becomes the suffix of the test's name, so it must be unique
// and hold no spaces.
struct Setting {
    const char* name;
    bool mobile;
    RunMode runMode;
};

const Setting settings[] = {{"Desktop", false, RunMode::Release},
                            {"DesktopDebug", false, RunMode::Debug},
                            {"Mobile", true, RunMode::Release},
                            {"MobileDebug", true, RunMode::Debug}};

/// A trainee who does anything at all, anywhere, in any order.
class RandomInput : public MobileDevice, public testing::WithParamInterface<Setting> {
protected:
    void SetUp() override {
        MobileDevice::SetUp();
        options.runMode = GetParam().runMode;
        // A device gets its drills from the service, so the service must have them before anyone
        // logs in. The desktop reads them from disk and needs the storage folder below instead.
        if (GetParam().mobile) {
            service.addFolder(Runtime::defaultDataDirectory() + "/XML");
            return;
        }
        options.runtime.platformCode = Runtime::hostPlatformCode();
        options.settings = {.storageDirectory = folder.path()};
    }

    /// A fresh trainer: on the desktop with the next bundled drill, on a device logged in.
    void begin() {
        if (GetParam().mobile) {
            logIn();
            downloadAll();
            return;
        }
        // Takes the drills in turn: the fifth trainer of a test has the first drill again, as 4 %
        // 4 is 0.
        options.runtime.mainXML = "XML/" + drills[opened++ % drills.size()] + ".xml";
        start();
        awaitDrill(*deck);
    }

    /// Places worth aiming at: whatever is in view and small enough to be a control.
    void survey() {
        targets.clear();
        const std::function<void(const DisplayObject&)> walk = [&](const DisplayObject& object) {
            if (!object.drawn())
                return;
            const QRectF bounds = object.stageBounds();
            // The limit is an area: 200 by 199 is 39,800 and counts, 200 by 200 does not. A larger
            // object is left out, yet its children are still walked.
            if (bounds.intersects(Stage::area) && bounds.width() * bounds.height() < 40'000)
                targets.push_back(bounds);
            if (const auto* sprite = dynamic_cast<const Sprite*>(&object))
                for (const DisplayObject* child : sprite->children())
                    walk(*child);
        };
        walk(deck->trainer().stage);
    }

    QPointF somewhere() {
        // One point in five ignores the targets and may lie up to 40 outside the left or top edge.
        // The check for no targets must come first, as below(0) has no valid range to draw from.
        if (targets.empty() || random.chance(0.2))
            return {random.below(1100) - 40.0, random.below(840) - 40.0};
        const QRectF& target = targets[random.below(int(targets.size()))];
        // Multiplying by the width first keeps this out of whole-number division. A draw of 30 on
        // a target 50 wide lands 15 from its left edge; 0 and 100 hit the edges themselves.
        return target.topLeft() + QPointF(target.width() * random.below(101) / 100,
                                          target.height() * random.below(101) / 100);
    }

    bool showing(const QString& path) {
        try {
            return shown(path);
        } catch (const Error&) {
            return false;
        }
    }

    void clickIfShown(const QString& path) {
        if (deck->find(path).shown())
            deck->click(path);
    }

    /// One event, or a short pause.
    void act() {
        // Of twenty equal draws, six move the pointer and two each press or release it. These are
        // independent, so a second press without a release, or a drag across half the stage, comes
        // up by itself.
        switch (random.below(20)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
            deck->moveTo(somewhere());
            break;
        case 6:
        case 7:
            deck->down();
            break;
        case 8:
        case 9:
            deck->up();
            break;
        case 10:
        case 11:
            deck->wait(random.below(20) / 60.0);
            break;
        case 12:
            deck->wheel(random.below(7) - 3);
            break;
        case 13:
        case 14:
            deck->key(keys[random.below(int(std::size(keys)))]);
            break;
        case 15:
            deck->type(words[random.below(int(std::size(words)))]);
            break;
        case 16:
            deck->open(hotspots[random.below(int(std::size(hotspots)))].id);
            break;
        case 17:
            clickIfShown(random.chance(0.7) ? "desk/btnPlay" : "desk/btnRestart");
            break;
        case 18:
            // Close is tried about once in 400 events, one draw in twenty and then one in twenty
            // again. Were it frequent, the desktop runs would exceed the test's limit on trainers.
            if (random.chance(0.05))
                clickIfShown("desk/btnClose");
            break;
        default:
            deck->wait(random.below(3) * 0.5);
        }
    }

    /// On a device, logs in again or picks a drill, as a trainee lost in the account screens
    /// would.
    void findAWayBack() {
        // This runs outside the test's try block, so an Error from here fails the test. That is
        // why each screen and row is checked before it is worked.
        if (showing("loginMc")) {
            fillIn(service.password);
            return;
        }
        if (!showing("drillListMc"))
            return;
        const auto& rows = deck->get<Sprite>("root/containerMc/content").children();
        if (rows.empty())
            return;
        const auto& row = dynamic_cast<Sprite&>(*rows[random.below(int(rows.size()))]);
        if (!row.shown())
            return;
        press(row);
    }

    const QStringList drills{"tz_training02", "hydraulic_failure", "electrical_failure",
                             "mcdu_preflight"};
    // The fixture is built anew for each setting, so all four settings begin with the same seed.
    Mutator random{seed()};
    std::vector<QRectF> targets;
    int opened = 0;
};

TEST_P(RandomInput, NeverBreaksTheTrainer) {
    const int total = runs(5'000, 1'000'000);
    int trainers = 0;
    int onADesk = 0;
    for (int event = 0; event < total; ++event) {
        // An event may have ended the trainer, so this is asked before each one. The targets are
        // not renewed here: until the next survey, clicks aim at where the previous trainer had
        // its controls.
        if (!deck || deck->ended()) {
            begin();
            ++trainers;
        }
        if (event % 50 == 0) {
            survey();
            // The stand-in's own record would only grow.
            service.requests.clear();
        }
        onADesk += showing("flightDeskPanel");
        // Only an Error is forgiven. Any other exception leaves the loop and fails the test.
        try {
            act();
        } catch (const Error&) {
            // Not there to be worked, which is no fault of the trainer.
        }
        if (GetParam().mobile && random.chance(0.02))
            findAWayBack();
    }
    RecordProperty("trainers", trainers);
    RecordProperty("onADesk", onADesk);
    // For 5,000 events, fewer than 250 trainers may be started, and a desk must be in view before
    // more than 1,250 of the events.
    EXPECT_LT(trainers, total / 20) << "the trainer hardly lived";
    EXPECT_GT(onADesk, total / 4) << "the drills were hardly reached";
}

INSTANTIATE_TEST_SUITE_P(All, RandomInput, testing::ValuesIn(settings),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace a320
