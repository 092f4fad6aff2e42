#include "platform/key_value_stores.h"

#include "platform/log.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

namespace a320 {

KeyValueStore::KeyValueStore(QString file) : file_(std::move(file)) {
    if (QFile stored(file_); stored.open(QIODevice::ReadOnly))
        values_ = QJsonDocument::fromJson(stored.readAll()).object();
}

QJsonValue KeyValueStore::value(const QString& key) const {
    if (const auto text = texts_.find(key); text != texts_.end() && !values_.contains(key))
        values_.insert(key, QJsonDocument::fromJson("[" + text->second + "]").array().first());
    return values_.value(key);
}

void KeyValueStore::setValues(const QJsonObject& values) {
    bool changed = false;
    for (auto entry = values.begin(); entry != values.end(); ++entry) {
        if (value(entry.key()) != entry.value()) {
            values_.insert(entry.key(), entry.value());
            texts_.erase(entry.key());
            changed = true;
        }
    }
    if (changed)
        flush();
}

void KeyValueStore::setValues(const QJsonObject& values,
                              const std::map<QString, QByteArray>& texts) {
    for (const auto& [key, text] : texts) {
        values_.remove(key);
        texts_[key] = text;
    }
    for (auto entry = values.begin(); entry != values.end(); ++entry) {
        values_.insert(entry.key(), entry.value());
        texts_.erase(entry.key());
    }
    flush();
}

void KeyValueStore::clear() {
    values_ = {};
    texts_ = {};
    QFile::remove(file_);
}

void KeyValueStore::flush() const {
    QDir().mkpath(QFileInfo(file_).path());
    // A value kept as a text is written from it, read or not.
    QJsonObject values = values_;
    for (const auto& [key, text] : texts_)
        values.remove(key);
    QByteArray json = QJsonDocument(values).toJson(QJsonDocument::Compact);
    // The values kept as texts go in before the closing brace, as members of the same object.
    json.chop(1);
    for (const auto& [key, text] : texts_) {
        if (json.size() > 1)
            json += ',';
        json += QJsonDocument(QJsonArray{key}).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
        json += ':' + text;
    }
    json += '}';
    QSaveFile file(file_);
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size() || !file.flush() ||
        !file.commit())
        developerLog(QString("KeyValueStore: cannot write %1: %2").arg(file_, file.errorString()));
}

void JsonArrayText::append(const QJsonArray& values) {
    if (values.isEmpty())
        return;
    if (!items_.isEmpty())
        items_ += ',';
    items_ += QJsonDocument(values).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

KeyValueStore& KeyValueStores::open(const QString& name) {
    return stores_.try_emplace(name, directory_ + '/' + name + ".json").first->second;
}

} // namespace a320
