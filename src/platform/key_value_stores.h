#pragma once

#include <QJsonObject>
#include <QString>
#include <map>

namespace a320 {

/// A small persistent map, kept as a JSON file. Every change is on disk when its call returns.
class KeyValueStore {
public:
    /// A missing or damaged file gives an empty store.
    explicit KeyValueStore(QString file);

    /// Undefined when the key is unset, which reads as false, 0, "" or an empty array.
    QJsonValue value(const QString& key) const;
    void setValue(const QString& key, const QJsonValue& value) { setValues({{key, value}}); }
    /// Writes several keys in one step: after a crash the file holds all of them or none.
    void setValues(const QJsonObject& values);
    /// The same, with some values given as their JSON text. A long array made ahead a slice at a
    /// time is written as it is; it is read, once, only when it is asked for.
    void setValues(const QJsonObject& values, const std::map<QString, QByteArray>& texts);
    void clear();

private:
    void flush() const;

    QString file_;
    /// Those kept as texts are read in here when first asked for.
    mutable QJsonObject values_;
    std::map<QString, QByteArray> texts_;
};

/// The JSON text of an array, made a slice of values at a time.
class JsonArrayText {
public:
    void append(const QJsonArray& values);
    /// The text of the array of all the values appended.
    QByteArray text() const { return '[' + items_ + ']'; }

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
