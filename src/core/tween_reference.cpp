/*
 * Resolves easing names through a hash that is built once from a table of families. Each family
 * contributes three names, one for each direction, all in upper case, and the look-up raises its
 * argument to match.
 */
#include "core/tween_reference.h"

#include "core/core_helper.h"

namespace a320::TweenReference {
namespace {

struct Family {
    const char* name;
    Ease in;
    Ease out;
    Ease inOut;
};

constexpr Family families[] = {
    {"LINEAR", Ease::Linear, Ease::Linear, Ease::Linear},
    {"BACK", Ease::InBack, Ease::OutBack, Ease::InOutBack},
    {"BOUNCE", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
    {"CIRCULAR", Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    {"ELASTIC", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    {"QUADRATIC", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {"QUARTIC", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {"QUINTIC", Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {"SINE", Ease::InSine, Ease::OutSine, Ease::InOutSine},
};

QHash<QString, Ease> easesByName() {
    // The linear family has this extra name, which the loop below does not produce.
    QHash<QString, Ease> eases{{"LINEAR.EASENONE", Ease::Linear}};
    for (const Family& family : families) {
        const QString name = family.name;
        eases[name + ".EASEIN"] = family.in;
        eases[name + ".EASEOUT"] = family.out;
        eases[name + ".EASEINOUT"] = family.inOut;
    }
    return eases;
}

} // namespace

Ease getEaseType(const QString& name) {
    // Built at the first call and kept.
    static const auto eases = easesByName();
    // "Quadratic.easeOut" becomes "QUADRATIC.EASEOUT" and finds Ease::OutQuad.
    const auto found = eases.find(name.toUpper());
    if (found != eases.end())
        return *found;
    CoreHelper::debugTrace("Error! Unknown ease type: " + name);
    return Ease::Linear;
}

} // namespace a320::TweenReference
