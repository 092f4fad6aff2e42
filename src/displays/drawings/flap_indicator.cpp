/*
 * Builds the slat and flap indicator as one leading clip, `flaps`, and three followers: two
 * Surface clips and a PositionText. They share the configurations table and the frame layout from
 * addConfigurations, so one label means the same in each of them. When `flaps` enters a frame, its
 * handler passes that label on, and whether it is playing decides if the followers travel or jump.
 * Surfaces then move by a tween, while the text waits on a timer of the same length.
 */
#include "displays/drawings/flap_indicator.h"

#include "stage/tweens.h"

namespace a320 {
namespace {

using namespace synoptic;

/// The surfaces' notches are counted from 0, retracted.
struct Configuration {
    const char* label;
    const char* text;
    int slats;
    int flaps;
};

// The order fixes the frame numbers: the entry at index i owns frames 2i + 1 and 2i + 2. Wherever
// the flaps are out the slats are out too, and the code below relies on that by testing slats
// alone.
constexpr Configuration configurations[] = {
    {"UP", "0", 0, 0},     {"CONF_1", "1", 1, 0}, {"CONF_1F", "1+F", 1, 1},
    {"CONF_2", "2", 2, 2}, {"CONF_3", "3", 2, 3}, {"FULL", "FULL", 3, 4},
};

struct Track {
    const char* name;
    // Selects the column of the table to follow, so that one class serves both slats and flaps.
    int Configuration::*notch;
    int lastNotch;
    QPointF retracted;
    QPointF perNotch;
    Points outline;

    // Fractions are valid and give points between notches. Slats at notch 3 reach (-11.5, 0.5) + 3
    // * (-11, 4.6) = (-44.5, 14.3).
    QPointF at(double place) const { return retracted + perNotch * place; }
};

constexpr double travelSeconds = 3;

/// Every configuration has a second, unlabelled frame on which a playing clip comes to rest.
void addConfigurations(Clip& clip, const std::function<void(const Configuration&)>& show) {
    for (const Configuration& configuration : configurations)
        clip.addFrames({configuration.label, {}});
    clip.onFrame([&clip, show](int frame) {
        // Both frames of a pair give the same entry: 7 and 8 both give index 3, CONF_2. This must
        // run before stop(), because show asks playing(): stopped first, the resting frame would
        // make the surfaces jump to their end.
        show(configurations[(frame - 1) / 2]);
        if (frame % 2 == 0)
            clip.stop();
    });
}

/// A slat or a flap, with the line that ties it to the wing.
class Surface : public Clip {
public:
    // The track is kept as a copy, since the caller's table is local to drawFlapIndicator and the
    // handler runs long after that returns.
    explicit Surface(Track track) : track_(std::move(track)) {
        addConfigurations(*this, [this](const Configuration& to) { moveTo(to.*track_.notch); });
    }

private:
    void moveTo(int notch) {
        TweenOptions travel;
        travel.time = playing() ? travelSeconds : 0;
        // An earlier travel must end first, or two tweens would both set the place. The new one
        // starts from place_, wherever the surface has got to, and takes the full time however
        // short the way.
        Tweens::killTweensOf(*this);
        Tweens::between(
            *this, place_, notch, [this](double place) { drawAt(place); }, travel);
    }

    void drawAt(double place) {
        place_ = place;
        const QPointF pos = track_.at(place);
        graphics()
            .clear()
            .line(track_.retracted, pos, glass::line(Colours::GREEN, 1))
            .polygon(QPolygonF(track_.outline).translated(pos),
                     filled(Colours::GREEN).outlined(Colours::GREEN, 0.8));
    }

    Track track_;
    double place_ = 0;
};

/// The lever's position: cyan while the surfaces travel, then green, or blank when they are in.
class PositionText : public Clip {
public:
    PositionText() : text_(addField({}, "txt", glass::value)) {
        addConfigurations(*this, [this](const Configuration& to) { select(to); });
    }

private:
    void select(const Configuration& configuration) {
        // Set before anything can call arrive(), which reads it without a check. It points into
        // the constant table, so it stays valid.
        selected_ = &configuration;
        // A change during the travel begins the wait anew, so the text turns only when the last
        // selection arrives.
        arrival_.stop();
        if (!playing()) {
            arrive();
            return;
        }
        text_.setRuns({{configuration.text, glass::value.in(Colours::CYAN)}});
        arrival_.start();
    }

    void arrive() { text_.setText(selected_->slats > 0 ? selected_->text : ""); }

    TextField& text_;
    const Configuration* selected_ = nullptr;
    Timer arrival_{travelSeconds, Timer::Once, [this] { arrive(); }};
};

} // namespace

void drawFlapIndicator(Page& page, QPointF wing, bool withName) {
    const Track tracks[] = {
        {"slat_indicator",
         &Configuration::slats,
         3,
         {-11.5, 0.5},
         {-11, 4.6},
         {{2.5, -3}, {1, 2.5}, {-5, 3.5}, {-3, -0.5}}},
        {"flap_indicator",
         &Configuration::flaps,
         4,
         {12.5, 0.5},
         {8.5, 3.6},
         {{-2.5, -2.5}, {6.5, 3}, {-1, 2.5}}},
    };

    // The frame handler is attached last, after the followers it drives have been made.
    Clip& flaps = page.clip("flaps", wing);
    flaps.graphics().polygon({{-8.5, 3}, {-6.5, -3}, {7, -3}, {9.5, 3}},
                             glass::line(Colours::WHITE, 1.1));
    Shape& notches = flaps.addShape();
    std::vector<Clip*> followers;
    for (const Track& track : tracks) {
        // Notch 0 gets no dot, as the surface is then in. That leaves three dots for the slats and
        // four for the flaps.
        for (int notch = 1; notch <= track.lastNotch; ++notch)
            notches.circle(track.at(notch) + QPointF(0, 7), 1.2, filled(Colours::WHITE));
        followers.push_back(&page.root().addAt<Surface>(wing, track.name, track));
    }
    followers.push_back(
        &page.root().addAt<PositionText>(wing + QPointF(0, 22), "slat_flap_position"));
    // The list of followers is copied into the handler because the local vector is gone when it
    // runs.
    addConfigurations(flaps, [&flaps, &notches, followers](const Configuration& configuration) {
        notches.setVisible(configuration.slats > 0);
        for (Clip* follower : followers)
            flaps.playing() ? follower->gotoAndPlay(configuration.label)
                            : follower->gotoAndStop(configuration.label);
    });

    page.legend("s_text", wing + QPointF(-40, -1), "S");
    page.legend("f_text", wing + QPointF(42, -1), "F");
    const QPointF above = wing + QPointF(0, -13);
    if (withName)
        page.legend("flap_text", above, "FLAP", {white, amber, green, cyan, off});
    // The message takes the name's place when there is none, and otherwise stands 11 above it.
    page.legend("slat_flap_locked", above - QPointF(0, withName ? 11 : 0),
                {{"S_LOCKED", "S LOCKED", Colours::AMBER},
                 {"F_LOCKED", "F LOCKED", Colours::AMBER},
                 {"S_F_LOCKED", "S/F LOCKED", Colours::AMBER},
                 {"A_LOCK", "A LOCK", Colours::GREEN}},
                glass::label.sized(9.5))
        .hide();
}

} // namespace a320
