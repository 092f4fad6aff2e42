/*
 * Compares the elements and attributes of a parsed drill file with a grammar for its kind, and
 * returns a text for those that have no place in it. formatFindings() builds the grammar, then
 * FormatWalk descends the tree with it and gathers findings on the way. The grammar is keyed by
 * the parent's name, so what an element may be depends on its direct parent and not on the whole
 * path. Attribute values are not looked at, and neither are missing or repeated elements.
 */
#include "drill/drill_format_check.h"

#include "drill/drill_names.h"

namespace a320 {
namespace {

/// An element of the format: its attributes and the elements it may hold.
struct Shape {
    QStringList attributes;
    QStringList children;
    /// Its attributes after the first are parameters whose names are free (a screen's page).
    bool freeParameters = false;
};

const QStringList screenElementAttributes{"name",          "property",    "value",     "time",
                                          "ease",          "delay",       "wait",      "eventName",
                                          "system-state",  "user-state",  "color",     "font",
                                          "updatedColour", "updatedText", "appendText"};

const QStringList fileRoles{"main_graphic_control",
                            "default_flight_phase",
                            "parallel_drill1",
                            "parallel_graphic_control1",
                            "parallel_drill2",
                            "parallel_graphic_control2",
                            "qrh",
                            "environmental",
                            "decision_making",
                            "aircraft_state",
                            "flight_plan"};

/// Elements by their parent's name, for one kind of file. "" is the root.
using Grammar = std::map<QString, std::map<QString, Shape>>;

// The panel's free parameters depend on attribute order: `element` has to be written first, and a
// parameter written ahead of it is reported.
std::map<QString, Shape> stepChildren() {
    return {
        {"panel", {{"element"}, {}, true}},
        {"key",
         {{"action", "position", "system-response", "scratchpad", "c_type", "screen", "element",
           "value", "proparty"},
          {}}},
        {"help_box", {{"source", "help_text", "help_note", "complete"}, {}}},
        {"info_box", {{"type", "gotoFrame", "text"}, {}}},
        {"screen", {{"name", "screenID"}, {}}},
    };
}

Shape stepShape() {
    return {{"step", "flightdeck", "video", "videoDelay", "delay", "forced-delay", "parallel1",
             "parallel2", "inop-ecam-switching"},
            {"panel", "key", "help_box", "info_box", "screen"}};
}

// A parallel file may hold only the steps; the videos, file roles and recall are added for the
// main file.
Grammar stepsGrammar(bool main) {
    Grammar grammar;
    grammar[""]["steps"] = {{}, {"drill"}};
    grammar["steps"]["drill"] = stepShape();
    grammar["drill"] = stepChildren();
    if (!main)
        return grammar;
    // The list and its entries share one name: at the root <video> takes no attributes, and inside
    // that list it takes filename.
    grammar[""]["video"] = {{}, {"video"}};
    grammar[""]["files"] = {{}, fileRoles};
    // A misplaced entry, with its attributes here, has a finding of its own.
    grammar[""]["recall"] = {{"step", "graphic_control_step"}, {"recall"}};
    grammar["video"]["video"] = {{"filename"}, {}};
    // Each role gets its shape here, so a name added to fileRoles is accepted without a further
    // change to the grammar.
    for (const QString& role : fileRoles)
        grammar["files"][role] = {{"filename"}, {}};
    grammar["recall"]["recall"] = {{"step", "graphic_control_step"}, {}};
    return grammar;
}

Grammar graphicsGrammar(bool main) {
    Grammar grammar;
    grammar[""]["graphics"] = {{"step", "inop-screen", "white-line", "inop-ecam-switching"},
                               {"screen", "panel"}};
    grammar["graphics"]["screen"] = {{"name"}, {"element"}, true};
    grammar["graphics"]["panel"] = {{"element"}, {}, true};
    grammar["screen"]["element"] = {screenElementAttributes, {}};
    // Only the main graphics file may hold animations; in a parallel one the element is reported
    // as unknown.
    if (main) {
        grammar[""]["animations"] = {{"id"}, {"animation"}};
        QStringList animation = screenElementAttributes;
        // An animation takes the attributes of a screen element except `name`, which is therefore
        // reported there.
        animation.removeAll("name");
        grammar["animations"]["animation"] = {animation, {}};
    }
    return grammar;
}

// Screens and panels stand here without a <graphics> step around them. The screen has no free
// parameters, so an attribute beyond these three is reported.
Grammar defaultPhaseGrammar() {
    Grammar grammar;
    grammar[""]["screen"] = {{"name", "updateScreen", "gotoFrame"}, {"element"}};
    grammar[""]["panel"] = {{"element"}, {}, true};
    grammar["screen"]["element"] = {screenElementAttributes, {}};
    return grammar;
}

Grammar grammarOf(DrillFileKind kind) {
    switch (kind) {
    case DrillFileKind::Main:
        return stepsGrammar(true);
    case DrillFileKind::Parallel:
        return stepsGrammar(false);
    case DrillFileKind::Graphics:
        return graphicsGrammar(true);
    case DrillFileKind::ParallelGraphics:
        return graphicsGrammar(false);
    case DrillFileKind::DefaultPhase:
        return defaultPhaseGrammar();
    }
    // Reached only for a value outside the enumerators. An empty grammar has no root level, so the
    // walk ends at once without findings.
    return {};
}

class FormatWalk {
public:
    /// `anyDepth`: the root's elements count wherever they stand below it.
    FormatWalk(const Grammar& grammar, bool anyDepth) : grammar_(grammar), anyDepth_(anyDepth) {}

    void walk(const XmlElement& parent, const QString& parentName, bool isRoot) {
        // The root is looked up as "" whatever its own name, so a root called "steps" is not
        // mistaken for the <steps> element.
        const auto level = grammar_.find(isRoot ? QString() : parentName);
        // An element whose name has no level in the grammar is a leaf: whatever stands inside it,
        // as inside a <key>, is passed without a finding.
        if (level == grammar_.end())
            return;
        QStringList known;
        for (const auto& [name, shape] : level->second)
            known << name;
        for (const XmlElement& child : parent.children()) {
            const auto shape = level->second.find(child.name());
            if (shape == level->second.end()) {
                // An unknown element that holds a known one is treated as a mere wrapper: its
                // children are judged as if they stood at the root, and its own name and
                // attributes are not reported. In a graphics file, <group> around a <graphics> is
                // entered this way, while an empty <group> is reported.
                if (isRoot && anyDepth_ && holdsAny(child, known))
                    walk(child, {}, true);
                else
                    unknownElement(child, parent, isRoot, known);
                continue;
            }
            checkAttributes(child, shape->second);
            walk(child, child.name(), false);
        }
    }

    QStringList findings;

private:
    static bool holdsAny(const XmlElement& element, const QStringList& names) {
        return std::ranges::any_of(
            names, [&](const QString& name) { return !element.descendants(name).empty(); });
    }

    void unknownElement(const XmlElement& child, const XmlElement& parent, bool isRoot,
                        const QStringList& known) {
        const QString where = isRoot ? QString("the root") : '<' + parent.name() + '>';
        // Tested ahead of the general finding, so a misplaced recall gets one message, which says
        // where it belongs.
        if (child.name() == u"recall" && parent.name() == u"steps") {
            findings << QString("line %1: <recall> inside <steps> is passed over, and the RCL key "
                                "is then never armed: put it after </steps>, as "
                                "<recall><recall step=\"N\"/></recall>")
                            .arg(child.line());
            return;
        }
        // The names go in through a single arg() call, so a "%2" inside a name read from the file
        // is not taken for a place marker.
        findings << QString("line %1: <%2> is no element of %3, which is passed over%4")
                        .arg(child.line())
                        .arg(child.name(), where, DrillNames::offer(child.name(), known));
    }

    void checkAttributes(const XmlElement& element, const Shape& shape) {
        const auto& attributes = element.attributes();
        for (std::size_t i = 0; i < attributes.size(); ++i) {
            const QString& name = attributes[i].name;
            // The first attribute must be a listed one even where parameters are free; from the
            // second on, any name then passes. A listed name is accepted at any place.
            if (shape.attributes.contains(name) || (shape.freeParameters && i > 0))
                continue;
            findings << QString("line %1: <%2> has no attribute %3, which is passed over%4")
                            .arg(element.line())
                            .arg(element.name(), name, DrillNames::offer(name, shape.attributes));
        }
    }

    // Held by reference, so the grammar must outlive the walk.
    const Grammar& grammar_;
    bool anyDepth_;
};

} // namespace

QStringList formatFindings(const XmlElement& root, DrillFileKind kind) {
    const Grammar grammar = grammarOf(kind);
    // In the main and parallel step files the known elements must be direct children of the root;
    // the graphics and default phase files may wrap them.
    FormatWalk walk(grammar, kind != DrillFileKind::Main && kind != DrillFileKind::Parallel);
    // Root attributes are checked for the step files only, and `name` is the one allowed. The walk
    // itself starts with the root's children and would not look at them.
    if (kind == DrillFileKind::Main || kind == DrillFileKind::Parallel) {
        for (const auto& attribute : root.attributes())
            if (attribute.name != u"name")
                walk.findings << QString("line %1: the root has no attribute %2")
                                     .arg(root.line())
                                     .arg(attribute.name);
    }
    walk.walk(root, root.name(), true);
    return walk.findings;
}

} // namespace a320
