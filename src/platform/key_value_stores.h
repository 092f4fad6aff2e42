#pragma once

#include "platform/timer.h"

#include <QJsonObject>
#include <QSaveFile>
#include <QString>
#include <map>

namespace a320 {

/// A small persistent map, kept as a JSON file. Every change is on disk when its call returns,
/// but for those written a slice a frame.
class KeyValueStore {
public:
    /// A missing or damaged file gives an empty store.
    explicit KeyValueStore(QString file);
    /// Finishes a write under way.
    ~KeyValueStore();
    Q_DISABLE_COPY_MOVE(KeyValueStore)

    /// Undefined when the key is unset, which reads as false, 0, "" or an empty array.
    QJsonValue value(const QString& key) const;
    void setValue(const QString& key, const QJsonValue& value) { setValues({{key, value}}); }
    /// Writes several keys in one step: after a crash the file holds all of them or none.
    void setValues(const QJsonObject& values);
    /// The same, with some values given as their JSON text, such as a long array made ahead a
    /// slice at a time: it is read, once, only when it is asked for. The file is written a slice
    /// a frame. Until the last, the file holds the values from before, whole; the store reads as
    /// changed at once. Another change meanwhile writes the file at once.
    void setValuesInSlices(const QJsonObject& values, const std::map<QString, QByteArray>& texts);
    void clear();

    /// Written each frame by setValuesInSlices().
    static constexpr qsizetype sliceOfBytes = 1 << 21;

private:
    /// The file's text, in the order written; a text kept stays shared.
    std::vector<QByteArray> pieces() const;
    void flush();
    void writeSlice();
    void endWrite();

    QString file_;
    /// Those kept as texts are read in here when first asked for.
    mutable QJsonObject values_;
    std::map<QString, QByteArray> texts_;

    /// A write under way, where in its text it stands, and what it still has to write.
    std::unique_ptr<QSaveFile> pendingFile_;
    std::vector<QByteArray> toWrite_;
    std::size_t piece_ = 0;
    qsizetype at_ = 0;
    FrameTicker writer_;
};

/// The JSON text of an array, made a slice of values at a time.
class JsonArrayText {
public:
    void append(const QJsonArray& values);
    /// The text of the array of all the values appended; the text is then empty.
    QByteArray take();

private:
    QByteArray items_;
};

/// The named stores. Each is read when it is first asked for.
class KeyValueStores {
public:
    explicit KeyValueStores(QString directory) : directory_(std::move(directory)) {}

    KeyValueStore& open(const QString& name);

private:
    QString directory_;
    std::map<QString, KeyValueStore> stores_;
};

} // namespace a320
