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
    QJsonValue value(const QString& key) const { return values_.value(key); }
    void setValue(const QString& key, const QJsonValue& value) { setValues({{key, value}}); }
    /// Writes several keys in one step: after a crash the file holds all of them or none.
    void setValues(const QJsonObject& values);
    void clear();

private:
    void flush() const;

    QString file_;
    QJsonObject values_;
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
