// The key-value store: what a later run finds in its files, whenever this one ends.

#include "platform/key_value_stores.h"
#include "support/files.h"
#include "support/printers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace a320 {
namespace {

using testing::ElementsAre;

/// A JSON array text of `count` numbers from `first`, some 8 bytes each.
QByteArray numbers(int first, int count) {
    QJsonArray values;
    for (int value = first; value < first + count; ++value)
        values.append(value);
    return QJsonDocument(values).toJson(QJsonDocument::Compact);
}

/// Enough numbers for several slices of writing.
constexpr int longList = 2 * KeyValueStore::sliceOfBytes / 8;

class StoreFiles : public testing::Test {
protected:
    QString stores() const { return folder.filePath("stores"); }
    QString file() const { return stores() + "/store.json"; }

    /// What a run that starts now finds, as if this one had been killed: the store, opened on a
    /// copy of the folder, reading "mark" and "list" back.
    std::pair<QJsonValue, QJsonValue> afterAKill() const {
        const QTemporaryDir copy;
        for (const QString& name : filesBelow(stores()))
            QFile::copy(stores() + '/' + name, copy.filePath(name));
        const KeyValueStore store(copy.filePath("store.json"));
        return {store.value("mark"), store.value("list")};
    }

    /// Writes `longList` numbers from `first` under "list", and "mark" beside them.
    static void writeLong(KeyValueStore& store, int first, const QString& mark) {
        store.setValuesInSlices({{"mark", mark}}, {{"list", numbers(first, longList)}});
    }

    static void step() { Clock::instance().step(); }

    QTemporaryDir folder;
};

TEST_F(StoreFiles, ALongValueIsWholeAtEveryFrameOfItsWritingTheOneBeforeOrTheNew) {
    KeyValueStore store(file());
    writeLong(store, 0, "first");
    const QJsonValue first = QJsonDocument::fromJson(numbers(0, longList)).array();
    const QJsonValue second = QJsonDocument::fromJson(numbers(1, longList)).array();
    for (int frame = 0; frame < 10; ++frame)
        step();
    ASSERT_EQ(afterAKill().second, first);

    writeLong(store, 1, "second");
    // The store reads as changed at once; its files change at the last frame.
    EXPECT_EQ(store.value("list"), second);
    QStringList marks;
    for (int frame = 0; frame < 10; ++frame) {
        const auto [stored, list] = afterAKill();
        const QString mark = stored.toString();
        EXPECT_EQ(list, mark == "first" ? first : second) << "at frame " << frame;
        if (marks.isEmpty() || marks.back() != mark)
            marks << mark;
        step();
    }
    EXPECT_THAT(marks, ElementsAre("first", "second"));
    // The store's own file holds only the small values, and the long one's file from before is
    // gone.
    EXPECT_LT(QFileInfo(file()).size(), 100);
    EXPECT_THAT(filesBelow(stores()), ElementsAre("store.2.json", "store.json"));
    EXPECT_EQ(KeyValueStore(file()).value("list"), second);
}

TEST_F(StoreFiles, WhatComesWhileALongValueIsWrittenKeepsTheStoreWhole) {
    struct Case {
        const char* meanwhile;
        std::function<void(KeyValueStore&)> act;
        QJsonValue mark;
        int first;
    };
    const std::vector<Case> cases{
        {"a small change", [](KeyValueStore& store) { store.setValue("other", 1); }, "new", 1},
        {"another long value", [](KeyValueStore& store) { writeLong(store, 2, "newer"); }, "newer",
         2},
        {"the store's end", [](KeyValueStore&) {}, "new", 1},
        {"a clear", [](KeyValueStore& store) { store.clear(); }, QJsonValue::Undefined, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.meanwhile);
        {
            KeyValueStore store(file());
            writeLong(store, 0, "old");
            store.setValue("kept", true);
            writeLong(store, 1, "new");
            step();
            test.act(store);
        }
        for (int frame = 0; frame < 10; ++frame)
            step();
        KeyValueStore reopened(file());
        EXPECT_EQ(reopened.value("mark"), test.mark);
        const QJsonValue list = reopened.value("list");
        if (test.mark.isUndefined())
            EXPECT_TRUE(list.isUndefined());
        else
            EXPECT_EQ(list, QJsonDocument::fromJson(numbers(test.first, longList)).array());
        EXPECT_EQ(reopened.value("kept").toBool(), !test.mark.isUndefined());
        // Only the files that the store names are left.
        EXPECT_EQ(filesBelow(stores()).size(), test.mark.isUndefined() ? 0U : 2U);
        reopened.clear();
    }
}

TEST_F(StoreFiles, OpeningReadsOnlyTheFilesTheStoreNamesAndRemovesThoseLeftByAKill) {
    writeFile(file(), R"({"inline": [1, 2], "@files": {"list": "store.7.json",
                          "far": "../store.8.json", "other": "other.9.json",
                          "padded": "store.07.json"}})");
    for (const QString name : {"store.7.json", "store.07.json", "store.9.json", "other.9.json"})
        writeFile(stores() + '/' + name, "[3]");
    writeFile(folder.filePath("store.8.json"), "[4]");
    KeyValueStore store(file());
    // A store from before kept long values within its own file.
    EXPECT_EQ(store.value("inline"), QJsonArray({1, 2}));
    EXPECT_EQ(store.value("list"), QJsonArray({3}));
    for (const QString key : {"far", "other", "padded", "@files"})
        EXPECT_TRUE(store.value(key).isUndefined()) << qPrintable(key);
    EXPECT_THAT(filesBelow(stores()),
                ElementsAre("other.9.json", "store.07.json", "store.7.json", "store.json"));
    // A new file takes a number that none has.
    store.setValuesInSlices({}, {{"list", "[5]"}});
    step();
    EXPECT_THAT(filesBelow(stores()),
                ElementsAre("other.9.json", "store.07.json", "store.10.json", "store.json"));
    EXPECT_EQ(KeyValueStore(file()).value("list"), QJsonArray({5}));
}

/// Every element of the reader, read `slice` at a time; nothing once it finds the text spoilt.
QJsonArray readAll(JsonArrayReader reader, qsizetype slice) {
    QJsonArray all;
    for (int call = 0; !reader.ended(); ++call) {
        if (call > 10'000'000) {
            ADD_FAILURE() << "the reader does not end";
            break;
        }
        for (const QJsonValue element : reader.read(slice))
            all.append(element);
    }
    return reader.spoilt() ? QJsonArray() : all;
}

TEST(JsonArrayReading, GivesInSlicesWhatAWholeReadingGivesAndNothingOfASpoiltText) {
    const std::vector<QByteArray> texts{
        "",
        " [ ] ",
        "[1]",
        R"([ {"name": "a, b]", "list": [1, {"x": "}"}]}, "q\"]\\", [], {}, null, -2.5e3 ] )",
        "[\"\xc3\xa9t\xc3\xa9\",\n\t\"\\u00e9\"]\n",
        "[1,2",
        "[1,,2]",
        "[1,2,]",
        "[1,2]x",
        "[1,2]]",
        "[1}",
        "{\"a\": [1]}",
        "5",
        "[\"open]",
        "[1,2][3]",
        "[{\"a\":1} {\"b\":2}]",
    };
    for (const QByteArray& text : texts) {
        SCOPED_TRACE(text.toStdString());
        // What the store's own reading of the value gives.
        const QJsonArray whole = QJsonDocument::fromJson("[" + text + "]").array().at(0).toArray();
        for (const qsizetype slice : {1, 2, 1000})
            EXPECT_EQ(readAll(JsonArrayReader(text), slice), whole) << "slices of " << slice;
    }
}

TEST_F(StoreFiles, ALongValueIsReadFromItsFileInSlicesAsItWasWhenTheReadingBegan) {
    KeyValueStore store(file());
    writeLong(store, 0, "first");
    const QJsonArray first = QJsonDocument::fromJson(numbers(0, longList)).array();
    // Still being written, then on disk.
    EXPECT_EQ(readAll(store.arrayReader("list"), 100'000), first);
    for (int frame = 0; frame < 10; ++frame)
        step();
    JsonArrayReader reader = KeyValueStore(file()).arrayReader("list");
    const QJsonArray some = reader.read(3);
    EXPECT_EQ(some, QJsonArray({0, 1, 2}));
    // A later value, written whole, takes the file's place.
    writeLong(store, 1, "second");
    for (int frame = 0; frame < 10; ++frame)
        step();
    ASSERT_FALSE(QFileInfo::exists(stores() + "/store.1.json"));
    QJsonArray rest = some;
    for (const QJsonValue element : readAll(std::move(reader), 1000))
        rest.append(element);
    EXPECT_EQ(rest, first);

    // A value that the store holds in its own file, or none.
    store.setValue("small", QJsonArray{4, 5});
    store.setValue("number", 6);
    EXPECT_EQ(readAll(store.arrayReader("small"), 1), QJsonArray({4, 5}));
    EXPECT_EQ(readAll(store.arrayReader("number"), 1), QJsonArray());
    EXPECT_EQ(readAll(store.arrayReader("unset"), 1), QJsonArray());
}

} // namespace
} // namespace a320
