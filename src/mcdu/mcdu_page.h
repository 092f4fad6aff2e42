#pragma once

#include "stage/clip.h"

namespace a320 {

class McduDisplayManager;

/// The base of a page that answers keys itself. By default it refuses them all.
class McduPage : public Clip {
public:
    static constexpr int LSK1 = 1, LSK2 = 2, LSK3 = 3, LSK4 = 4, LSK5 = 5, LSK6 = 6;
    static constexpr int RSK1 = 1, RSK2 = 2, RSK3 = 3, RSK4 = 4, RSK5 = 5, RSK6 = 6;

    /// What an entry has to keep within, the ends included.
    struct Limits {
        double lowest;
        double highest;
        int shortest;
        int longest;
    };

    explicit McduPage(McduDisplayManager& display) : display_(display) {}

    virtual void onCreate() {}
    virtual void onShow() {}
    virtual void onHide() {}

    virtual void lsk(int line);
    virtual void rsk(int line);
    virtual void scrollDown() { refuse(); }
    virtual void scrollUp() { refuse(); }
    virtual void nextPage() { refuse(); }
    virtual void prevPage() { refuse(); }

    /// "35" gives "3500", and "350" and "35000" give "FL350".
    static QString formatUserAltitudeInput(const QString& text);

    /// Takes a good entry off the scratchpad, and answers a bad one with a message.
    std::optional<double> validateSingleNumberInput(const QString& text, const Limits& limits);
    /// The same for one side of an entry such as "250/35". An empty side gives nothing, silently.
    std::optional<double> validateLeftNumberInput(const QString& text, const Limits& limits);
    std::optional<double> validateRightNumberInput(const QString& text, const Limits& limits);

    bool usesSecFP = false;

private:
    void refuse();

    McduDisplayManager& display_;
};

} // namespace a320
