#include "reference/reference.h"

#include "controls/fire_push_button.h"
#include "controls/guards.h"
#include "controls/lever.h"
#include "controls/panel_readouts.h"
#include "controls/rotary_selector.h"
#include "controls/thrust_lever.h"
#include "displays/display_classes.h"
#include "drill/mcdu_link.h"
#include "drill/screen_rows.h"
#include "driver/deck.h"
#include "panels/overview/hotspots.h"
#include "platform/clock.h"

#include <QDir>
#include <QTemporaryDir>
#include <cxxabi.h>

namespace a320 {
namespace {

/// The one command that makes the reference again, for whoever finds it out of date.
constexpr auto remake = "tools/make-reference.sh";

/// The two ECAM screens, where the displays of every group show.
constexpr QRectF upperScreen(693, 30.25, 320, 320);
constexpr QRectF lowerScreen(693, 379.25, 320, 320);
/// An SD page covers the top of the lower screen, and the bottom strip shows below it.
constexpr double sdPageHeight = 270;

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

const DisplayClass* displayClassOf(const QString& id) {
    for (const DisplayClass& known : displayClasses())
        if (id == QLatin1String(known.id))
            return &known;
    return nullptr;
}

QString cell(QString text) {
    return text.replace('|', "\\|").replace('\n', ' ');
}

QString code(const QString& text) {
    return text.isEmpty() ? QString() : '`' + cell(text) + '`';
}

QString codes(const QStringList& texts) {
    QStringList coded;
    for (const QString& text : texts)
        coded << code(text);
    return coded.join(", ");
}

/// The class's name, without namespace. A symbol is a kind with one of its looks: the kind is what
/// a drill deals with.
QString kindOf(const DisplayObject& object) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status), &std::free);
    QString kind = QString::fromLatin1(status == 0 ? name.get() : typeid(object).name());
    kind.remove("a320::");
    kind.remove("(anonymous namespace)::");
    if (kind.startsWith("Symbol<"))
        kind = kind.mid(7).section(',', 0, 0);
    return kind;
}

QString frameText(const Clip& clip, int frame) {
    for (const QString& label : clip.labels())
        if (clip.frameNamed(label) == frame)
            return label;
    return QString::number(frame);
}

/// Labels alone when every frame has one, else the count and the labelled frames.
QString framesOf(const DisplayObject& object) {
    const auto* clip = dynamic_cast<const Clip*>(&object);
    if (!clip || clip->totalFrames() < 2)
        return {};
    const QStringList labels = clip->labels();
    if (labels.size() == clip->totalFrames())
        return codes(labels);
    QStringList labelled;
    for (const QString& label : labels)
        labelled << QString("%1 (%2)").arg(code(label)).arg(*clip->frameNamed(label));
    const QString count = QString("%1 frames").arg(clip->totalFrames());
    return labelled.isEmpty() ? count : count + ": " + labelled.join(", ");
}

/// The commands that this object acts on, beyond `visible` and `colour`, which every one takes.
QString commandsOf(const DisplayObject& object) {
    QStringList commands;
    const bool isClip = dynamic_cast<const Clip*>(&object);
    if (isClip || dynamic_cast<const IGoToFrame*>(&object))
        commands << "gotoFrame";
    if (isClip)
        commands << "gotoAndPlay"
                 << "play";
    if (dynamic_cast<const TextField*>(&object))
        commands << "text"
                 << "addColourText";
    else if (dynamic_cast<const IColourText*>(&object))
        commands << "addColourText";
    if (dynamic_cast<const IPointerPosition*>(&object))
        commands << "pointerPosition";
    if (dynamic_cast<const IPulsing*>(&object))
        commands << "pulsing";
    if (dynamic_cast<const IPosition*>(&object))
        commands << "position";
    if (dynamic_cast<const ILimitMarks*>(&object))
        commands << "amberPosition"
                 << "redPosition";
    if (dynamic_cast<const IAltiPosition*>(&object))
        commands << "altiPosition";
    return commands.join(' ');
}

template <typename Kind>
std::optional<QStringList> detentsOf(const DisplayObject& control) {
    if (!dynamic_cast<const Kind*>(&control))
        return std::nullopt;
    QStringList labels;
    for (const Lever::Detent& detent : Kind::detents)
        labels << detent.label;
    return labels;
}

std::optional<QStringList> leverDetents(const DisplayObject& control) {
    for (const auto& detents :
         {detentsOf<EngineMasterSwitch>(control), detentsOf<FlapLever>(control),
          detentsOf<GearLever>(control), detentsOf<SpeedBrakeLever>(control),
          detentsOf<ThrustLever>(control)})
        if (detents)
            return detents;
    return std::nullopt;
}

/// What a key's `position` may say, where the row asks for one.
QString positionsOf(const DisplayObject& control, const MappingRow& row) {
    if (row.xmlData.property.value(0) != ControllablePanelObjectMapping::STATE_ACHIEVED)
        return "any action";
    if (const auto detents = leverDetents(control)) {
        const QString listed = codes(*detents);
        return dynamic_cast<const ThrustLever*>(&control)
                   ? listed + ", or between CLB and IDLE a percentage"
                   : listed;
    }
    if (dynamic_cast<const ContinuousRotarySelector*>(&control))
        return "a number; the knob counts from it to less than 61 above";
    if (const auto* positions = dynamic_cast<const MultiPositionSwitch*>(&control)) {
        QStringList frames;
        for (int frame = 1; frame <= positions->totalFrames(); ++frame)
            frames << QString("`%1` (%2)").arg(frame).arg(frameText(*positions, frame));
        return "a frame's number: " + frames.join(", ");
    }
    if (const QString table = row.xmlData.parameter.value.value_or(QString()); !table.isEmpty())
        return "the number of an angle: " + codes(table.split(','));
    return "the position it reports";
}

/// These kinds take a system state and show nothing of it.
bool ignoresSystemState(const DisplayObject& control) {
    if (dynamic_cast<const FirePushButton*>(&control))
        return false;
    return dynamic_cast<const Lever*>(&control) || dynamic_cast<const RotarySelector*>(&control) ||
           dynamic_cast<const MultiPositionSwitch*>(&control) ||
           dynamic_cast<const FcuPanelDisplay*>(&control) ||
           dynamic_cast<const PanelDisplayObject*>(&control);
}

/// The panel commands that reach this control.
QString settingsOf(const DisplayObject& control) {
    QStringList settings;
    if (dynamic_cast<const ISystemCommand*>(&control) && !ignoresSystemState(control))
        settings << "`system-set`";
    if (dynamic_cast<const ITextUserCommand*>(&control))
        settings << "`user-set` (text)";
    else if (dynamic_cast<const IFlagUserCommand*>(&control))
        settings << "`user-set` (on or off)";
    if (dynamic_cast<const ISystemSound*>(&control))
        settings << "`sound`";
    return settings.join(", ");
}

QString objectColumn(const MappingRow& row) {
    return row.sceneData.name == row.xmlData.name ? QString() : code(row.sceneData.name);
}

QString variantsOf(const MappingRow& row) {
    return row.xmlData.variant.isEmpty() ? "all" : row.xmlData.variant.join(' ');
}

/// What one variant's trainer has bound: for each table and key, one line per row, or nothing
/// for a row that found no object.
using Cells = std::vector<std::optional<QStringList>>;
using Bound = std::map<QString, Cells>;

struct Sighting {
    Bound screens;
    Bound panels;
    Bound mcdu;
};

/// One cell for each row, by the row and the object it found.
template <typename Describe>
Cells cellsOf(const std::vector<MappingRow>& rows, Describe describe) {
    Cells cells;
    cells.reserve(rows.size());
    for (const MappingRow& row : rows)
        cells.push_back(row.bound() ? std::optional(describe(row, *row.object())) : std::nullopt);
    return cells;
}

QStringList screenCell(const MappingRow&, const DisplayObject& object) {
    return {kindOf(object), commandsOf(object), framesOf(object)};
}

QStringList panelCell(const MappingRow& row, const DisplayObject& control) {
    return {kindOf(control), code(row.xmlData.property.value(0)), positionsOf(control, row),
            settingsOf(control)};
}

/// Binds every row of the name tables, as drills would on first use.
Sighting sight(Deck& deck) {
    Sighting seen;
    DrillRunners& runners = deck.trainer().drillRunners;
    NameTables& tables = deck.trainer().nameTables;
    for (auto& [key, entry] : tables.SCREEN_OBJECT_MAPPING.entries()) {
        if (key == "FMGC")
            continue;
        if (displayEntry(runners.context, key))
            initialiseScreenObjectData(runners.context, entry);
        seen.screens[key] = cellsOf(entry.elements, screenCell);
    }
    const ScreenElements scratchPad{
        XmlDrillScreenElement(XmlElement::parse(R"(<element name="scratchPad"/>)"))};
    for (MappingRow& row : tables.SCREEN_OBJECT_MAPPING.find("FMGC")->elements) {
        const QString page = row.isPage() ? row.xmlData.name : QString();
        runners.context.mcdu->fmgcDrillElementHandler(page, scratchPad, nullptr, false);
        seen.mcdu[row.xmlData.name] =
            cellsOf(row.isPage() ? row.elements : std::vector{row}, screenCell);
    }
    for (auto& [key, entry] : tables.PANEL_OBJECT_MAPPING.entries()) {
        if (!entry.elements.empty())
            runners.panelCommands.controlsNamed(key, entry.elements.front().xmlData.name);
        seen.panels[key] = cellsOf(entry.elements, panelCell);
    }
    return seen;
}

QImage crop(Deck& deck, QRectF area, double scale) {
    area = area.intersected(QRectF(0, 0, 1024, 768));
    const QRect pixels(QPointF(area.topLeft() * scale).toPoint(),
                       QPointF(area.bottomRight() * scale).toPoint());
    return deck.picture().copy(pixels);
}

/// What the panel draws, without its shadow.
QRectF panelArea(const Panel& panel) {
    QRectF area;
    for (const DisplayObject* child : panel.children())
        if (child->name() != "shadow" && child->drawn())
            area |= child->stageBounds();
    return area.adjusted(-2, -2, 2, 2);
}

void takePanelPictures(Deck& deck, Reference& reference) {
    PanelManager& panels = deck.trainer().panelManager;
    for (const QString& id : PanelManager::panelIds()) {
        const Panel& panel = panels.openPanel(id);
        deck.wait(0.5);
        reference.pictures["pictures/panel-" + id + ".png"] = crop(deck, panelArea(panel), 1);
        panels.closePanel();
    }
    deck.wait(0.5);
}

void takeScreenPictures(Deck& deck, Reference& reference) {
    // Pages bring their values up when they show, as the aircraft's do.
    const auto take = [&](const QString& id, QRectF area) {
        deck.wait(4);
        reference.pictures["pictures/screen-" + id + ".png"] = crop(deck, area, 1);
    };
    take("EWD", upperScreen);
    for (const QString& id : DisplayManager::displayIds()) {
        const DisplayClass* known = displayClassOf(id);
        if (!known || known->holder != DisplayClass::Holder::Sd)
            continue;
        if (id == DisplayManager::BOTTOM) {
            take(id, lowerScreen.adjusted(0, sdPageHeight, 0, 0));
            continue;
        }
        deck.trainer().sdScreenDisplayManager.initSDScreen(id,
                                                           SDScreenDisplayManager::USER_SELECTED);
        take(id, lowerScreen);
    }
    for (const QString side : {"CAPT", "FO"}) {
        deck.open(side + "_PFD_ND");
        take(side + "_PFD", upperScreen);
        take(side + "_ND", lowerScreen);
    }
    deck.open("EWD_SD");
}

QString calloutOf(const QString& id) {
    for (const Hotspot& hotspot : hotspots)
        if (id == QLatin1String(hotspot.id))
            return QString::fromLatin1(hotspot.callout);
    return {};
}

/// Writes a table's rows, each from the first variant whose trainer bound it.
class Writer {
public:
    Writer(const std::vector<Sighting>& sightings, Reference& reference)
        : sightings_(sightings), reference_(reference) {}

    QString picture(const QString& name, const QString& caption) {
        reference_.pictureNames << name;
        return QString("![%1](%2)\n\n").arg(caption, name);
    }

    /// The row's cells, or a note that no variant found its object.
    QStringList cellsOf(Bound Sighting::*table, const QString& key, size_t index,
                        const MappingRow& row, size_t width) const {
        for (size_t variant = 0; variant < sightings_.size(); ++variant) {
            const auto& cells = (sightings_[variant].*table).at(key);
            if (!row.appliesTo(variantName(allVariants[variant])))
                continue;
            if (index < cells.size() && cells[index])
                return *cells[index];
        }
        QStringList missing{"no object"};
        while (size_t(missing.size()) < width)
            missing << QString();
        return missing;
    }

private:
    const std::vector<Sighting>& sightings_;
    Reference& reference_;
};

QString tableHead(const QStringList& columns) {
    QString head = "| " + columns.join(" | ") + " |\n|";
    for (qsizetype column = 0; column < columns.size(); ++column)
        head += "---|";
    return head + '\n';
}

QString tableLine(const QStringList& cells) {
    return "| " + cells.join(" | ") + " |\n";
}

QString screenRowsText(Writer& writer, Bound Sighting::*table, const QString& key,
                       const std::vector<MappingRow>& rows) {
    if (rows.empty())
        return "No object of this screen is in the table.\n\n";
    QString text = tableHead({"name", "object", "variants", "kind", "commands", "frames"});
    for (size_t index = 0; index < rows.size(); ++index) {
        const MappingRow& row = rows[index];
        text += tableLine(QStringList{code(row.xmlData.name), objectColumn(row), variantsOf(row)} +
                          writer.cellsOf(table, key, index, row, 3));
    }
    return text + '\n';
}

QByteArray screensText(Writer& writer, NameTables& tables) {
    QString text = "# Screens\n\n"
                   "The objects that a graphics step or the default phase names, by screen key. "
                   "Every object takes `visible` and `colour`; the column of commands lists the "
                   "others that it acts on. A command that an object does not take is ignored.\n\n";
    for (auto& [key, entry] : tables.SCREEN_OBJECT_MAPPING.entries()) {
        if (key == "FMGC")
            continue;
        text += "## " + key + "\n\n";
        if (displayClassOf(key))
            text += writer.picture("pictures/screen-" + key + ".png", key);
        else
            text += "No display serves this key: a command to it changes nothing.\n\n";
        text += screenRowsText(writer, &Sighting::screens, key, entry.elements);
    }
    return text.toUtf8();
}

QByteArray mcduText(Writer& writer, NameTables& tables) {
    QString text = "# MCDU\n\n"
                   "The pages that a screen named `FMGC` shows, and the fields that its elements "
                   "write. The picture is that of the panel [FMGC](panels.md#fmgc).\n\n";
    for (MappingRow& row : tables.SCREEN_OBJECT_MAPPING.find("FMGC")->elements) {
        text += "## " + row.xmlData.name + "\n\n";
        if (!row.isPage())
            text += "Not a page: a screen without parameters writes it.\n\n";
        text += screenRowsText(writer, &Sighting::mcdu, row.xmlData.name,
                               row.isPage() ? row.elements : std::vector{row});
    }
    return text.toUtf8();
}

QByteArray panelsText(Writer& writer, NameTables& tables) {
    QString text = "# Panels\n\n"
                   "The controls that a `panel` command or a `key` names, as PANEL.name. A key "
                   "counts either at any action on the control or only when the control is left "
                   "at the key's `position`, which the last but one column explains. The last "
                   "column says which attributes of a `panel` command the control takes.\n\n";
    for (const QString& id : PanelManager::panelIds()) {
        const QString callout = calloutOf(id);
        text += "## " + id + "\n\n";
        text += callout.isEmpty() ? "It has no hotspot: only a drill opens it.\n\n"
                                  : "Its hotspot in the overview reads " + code(callout) + ".\n\n";
        text += writer.picture("pictures/panel-" + id + ".png", id);
        const MappingEntry* entry = tables.PANEL_OBJECT_MAPPING.find(id);
        if (!entry || entry->elements.empty()) {
            text += "No control of this panel is in the table.\n\n";
            continue;
        }
        text += tableHead({"name", "object", "kind", "a key counts", "position", "the drill sets"});
        for (size_t index = 0; index < entry->elements.size(); ++index) {
            const MappingRow& row = entry->elements[index];
            text += tableLine(QStringList{code(row.xmlData.name), objectColumn(row)} +
                              writer.cellsOf(&Sighting::panels, id, index, row, 4));
        }
        text += '\n';
    }
    return text.toUtf8();
}

QByteArray indexText(NameTables& tables) {
    QString text =
        "# Reference of panels and pages\n\n"
        "What a drill can name, read from the running trainer of each variant and from the two "
        "name tables. Do not edit it: after a change to a panel, a display or a table, make it "
        "again with\n\n"
        "    " +
        QString(remake) +
        "\n\n"
        "and commit what changed. The tests fail while the text is out of date. The pictures "
        "are of the EISII variant, at rest, at one pixel per stage unit.\n\n"
        "- [Panels](panels.md): each panel id with its picture, and the controls that `panel` "
        "commands and `key`s name.\n"
        "- [Screens](screens.md): each screen key with its picture, and the objects that "
        "graphics steps and the default phase name.\n"
        "- [MCDU](mcdu.md): the pages of the `FMGC` screen and their fields.\n\n"
        "A row of other variants is marked by them; \"no object\" marks a row that found nothing "
        "to bind, so that commands to it change nothing.\n\n"
        "| panel id | hotspot | controls |\n|---|---|---|\n";
    for (const QString& id : PanelManager::panelIds()) {
        const MappingEntry* entry = tables.PANEL_OBJECT_MAPPING.find(id);
        text += tableLine({QString("[%1](panels.md#%2)").arg(id, id.toLower()), code(calloutOf(id)),
                           QString::number(entry ? entry->elements.size() : 0)});
    }
    text += "\n| screen key | objects |\n|---|---|\n";
    for (auto& [key, entry] : tables.SCREEN_OBJECT_MAPPING.entries()) {
        const QString link = key == "FMGC" ? "mcdu.md" : "screens.md#" + key.toLower();
        text +=
            tableLine({QString("[%1](%2)").arg(key, link), QString::number(entry.elements.size())});
    }
    return text.toUtf8();
}

QStringList markdownIn(const QString& folder) {
    return QDir(folder).entryList({"*.md"}, QDir::Files, QDir::Name);
}

QStringList picturesIn(const QString& folder) {
    QStringList names;
    for (const QString& name : QDir(folder + "/pictures").entryList({"*.png"}, QDir::Files))
        names << "pictures/" + name;
    return names;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Reference makeReference(bool withPictures) {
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
        last = std::move(deck);
    }
    NameTables& tables = last->trainer().nameTables;
    Writer writer(sightings, reference);
    reference.texts["README.md"] = indexText(tables);
    reference.texts["panels.md"] = panelsText(writer, tables);
    reference.texts["screens.md"] = screensText(writer, tables);
    reference.texts["mcdu.md"] = mcduText(writer, tables);
    return reference;
}

void writeReference(const Reference& reference, const QString& folder) {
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
