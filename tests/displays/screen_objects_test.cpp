/*
 * Binds the mapping rows of the displays for each aircraft variant and checks the objects behind
 * them: each must draw something, and each that offers a pointer position must change its look
 * when given one. Both tests start from the fixture's list of bound rows, collect the names of the
 * objects that fail and compare the joined names with an empty text, so one run reports them all.
 */
#include "displays/display_manager.h"
#include "displays/screen_commands.h"
#include "mapping/binding.h"
#include "mapping/name_tables.h"
#include "support/bare_stage.h"

namespace a320 {
namespace {

class ScreenObjects : public BareStage, public testing::WithParamInterface<AircraftVariant> {
protected:
    /// The rows of every display, bound.
    std::vector<std::pair<QString, MappingRow*>> boundRows() {
        // The pointers lead into the fixture's table, so they hold only as long as the table does
        // and its rows stay in place. Rows that do not bind for this variant are left out.
        std::vector<std::pair<QString, MappingRow*>> bound;
        for (const QString& id : DisplayManager::displayIds()) {
            auto& rows = table.find(id)->elements;
            bindScreenRows(rows, displays.createDisplay(id), variantName(GetParam()));
            for (MappingRow& row : rows)
                if (row.bound())
                    bound.emplace_back(id + '.' + row.xmlData.name, &row);
        }
        return bound;
    }

    DisplayManager displays{GetParam()};
    ControllableScreenObjectMapping table;
};

/// Where everything in the object stands and what it says.
QStringList lookOf(DisplayObject& object) {
    QStringList look;
    // The object itself comes first, then its descendants if it can have any, so a plain object is
    // still described by its own line.
    std::vector<DisplayObject*> parts{&object};
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object))
        std::ranges::copy(CoreHelper::getAllDisplayObjectChildren(*sprite),
                          std::back_inserter(parts));
    for (const DisplayObject* part : parts) {
        look << QString("%1 %2 %3 %4")
                    .arg(part->x())
                    .arg(part->y())
                    .arg(part->rotation())
                    .arg(part->visible());
        if (const auto* field = dynamic_cast<const TextField*>(part))
            look << field->text();
    }
    return look;
}

// An object without frames is judged as it stands. A clip is stepped through its frames until one
// has an extent.
bool drawsOnSomeFrame(DisplayObject& object) {
    auto* clip = dynamic_cast<Clip*>(&object);
    if (!clip)
        return !object.bounds().isEmpty();
    const int shown = clip->currentFrame();
    bool draws = false;
    for (int frame = 1; frame <= clip->totalFrames() && !draws; ++frame) {
        clip->gotoAndStop(frame);
        draws = !clip->bounds().isEmpty();
    }
    // Back to the frame found at the start, so that looking does not change the display.
    clip->gotoAndStop(shown);
    return draws;
}

TEST_P(ScreenObjects, EachDrawsSomethingOnSomeFrame) {
    QStringList empty;
    for (const auto& [name, row] : boundRows())
        // The selected altitude has no text until one is selected.
        if (!drawsOnSomeFrame(*row->object()) && !name.endsWith("altitude_marker_number"))
            empty << name;
    EXPECT_EQ(empty.join(' '), QString());
}

TEST_P(ScreenObjects, EachOfferedAPointerPositionMoves) {
    QStringList still;
    for (const auto& [name, row] : boundRows()) {
        if (!row->xmlData.property.contains("pointerPosition"))
            continue;
        // A row that offers the property on an object that cannot take it is reported like a gauge
        // that stands still.
        auto* gauge = dynamic_cast<IPointerPosition*>(row->object());
        if (!gauge) {
            still << name;
            continue;
        }
        QStringList looks;
        // The looks after the two values are compared with each other and not with the rest state,
        // so a gauge that already rests at one of them is not taken for a still one.
        for (const char* value : {"1", "5000"}) {
            XmlData command = row->xmlData;
            // Replaces the whole parameter, so nothing that the row's own parameter held can delay
            // or stretch the movement.
            command.parameter = {.value = value};
            gauge->setPointerPosition(command);
            looks << lookOf(*row->object()).join(';');
        }
        if (looks.front() == looks.back())
            still << name;
    }
    EXPECT_EQ(still.join(' '), QString());
}

INSTANTIATE_TEST_SUITE_P(Variants, ScreenObjects, testing::ValuesIn(allVariants),
                         [](const auto& test) { return variantName(test.param).toStdString(); });

} // namespace
} // namespace a320
