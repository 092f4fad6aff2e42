// The catalogue of a large fleet of drills: its arrival at login, and scrolling it.

#include "figures.h"
#include "library/touch_list/touch_list.h"
#include "support/drill_deck.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

namespace a320 {
namespace {

/// The stand-in service in a process of its own, so that what it does to answer is not counted
/// as the trainer's.
class ServiceProcess {
public:
    explicit ServiceProcess(int drills) {
        service_.start(QCoreApplication::applicationDirPath() + "/drill-service",
                       {"--count", QString::number(drills), "--write-settings", settings()});
        // "Serving N drills at ENDPOINT", then "Log in as EMAIL with the password PASSWORD".
        while (password.isEmpty() &&
               (service_.canReadLine() || service_.waitForReadyRead(60'000))) {
            const QStringList words = QString(service_.readLine()).simplified().split(' ');
            if (words.value(0) == "Serving")
                endpoint = words.value(4);
            if (words.value(0) == "Log") {
                email = words.value(3);
                password = words.value(7);
            }
        }
    }
    ~ServiceProcess() {
        service_.kill();
        service_.waitForFinished();
    }
    Q_DISABLE_COPY_MOVE(ServiceProcess)

    QString settings() const { return folder_.filePath("settings.ini"); }

    QString endpoint;
    QString email;
    QString password;

private:
    QTemporaryDir folder_;
    QProcess service_;
};

std::unique_ptr<Deck> mobileDeck(const ServiceProcess& service, const QTemporaryDir& storage) {
    TrainerOptions options{{.endpoint = service.endpoint,
                            .apiKey = "STANDINSERVICEKEY000",
                            .storageDirectory = storage.path()}};
    options.runtime.platformCode = "AND";
    return std::make_unique<Deck>(options, 2);
}

void fillIn(Deck& deck, const ServiceProcess& service) {
    deck.wait(0.5);
    deck.click("root/emailTxt");
    deck.type(service.email);
    deck.click("root/pwdTxt");
    deck.type(service.password);
    deck.move("root/login_Btn");
}

/// From the press of Log in until the catalogue is shown and its rows are all in the list.
double slowestFrameOfArrival(int drills, benchmark::State& state) {
    const ServiceProcess service(drills);
    const QTemporaryDir storage;
    auto deck = mobileDeck(service, storage);
    fillIn(*deck, service);
    const Deck::Measurement arrival = deck->measure(6, [&] {
        deck->down();
        deck->up();
    });
    const auto& list = deck->get<TouchList>("root/containerMc/touchList");
    constexpr double rowHeight = 30;
    if (!deck->find("root/drillListMc").shown() || list.contentHeight() < drills * rowHeight)
        state.SkipWithError("the catalogue was not shown whole in time");
    return arrival.quantile(1);
}

void catalogueOf100000Drills(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state)
        reportLimit(state, "ms, slowest frame of the login; 50 drills",
                    slowestFrameOfArrival(100'000, state), slowestFrameOfArrival(50, state), 50);
}
FIGURE(catalogueOf100000Drills);

double scrollingFrame(int drills) {
    const ServiceProcess service(drills);
    const QTemporaryDir storage;
    auto deck = mobileDeck(service, storage);
    fillIn(*deck, service);
    deck->click("root/login_Btn");
    deck->wait(6);
    deck->move("root/containerMc", 0.5, 0.95);
    deck->down();
    return typical(120, [&] {
        return deck->measure(0.01, [&] { deck->moveBy({0, -3}); }).quantile(1);
    });
}

void scrolling100000Drills(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state)
        reportRatio(state, "ms a frame; 50 drills", scrollingFrame(100'000), scrollingFrame(50),
                    1.5);
}
FIGURE(scrolling100000Drills);

} // namespace
} // namespace a320
