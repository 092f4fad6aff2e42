#include "platform/key_value_stores.h"

#include "platform/log.h"

#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>

namespace a320 {

KeyValueStore::KeyValueStore(QString file) : file_(std::move(file)) {
    if (QFile stored(file_); stored.open(QIODevice::ReadOnly))
        values_ = QJsonDocument::fromJson(stored.readAll()).object();
}

void KeyValueStore::setValues(const QJsonObject& values) {
    bool changed = false;
    for (auto entry = values.begin(); entry != values.end(); ++entry) {
        if (value(entry.key()) != entry.value()) {
            values_.insert(entry.key(), entry.value());
            changed = true;
        }
    }
    if (changed)
        flush();
}

void KeyValueStore::clear() {
    values_ = {};
    QFile::remove(file_);
}

void KeyValueStore::flush() const {
    QDir().mkpath(QFileInfo(file_).path());
    const QByteArray json = QJsonDocument(values_).toJson(QJsonDocument::Compact);
    QSaveFile file(file_);
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size() || !file.flush() ||
        !file.commit())
        developerLog(QString("KeyValueStore: cannot write %1: %2").arg(file_, file.errorString()));
}

KeyValueStore& KeyValueStores::open(const QString& name) {
    return stores_.try_emplace(name, directory_ + '/' + name + ".json").first->second;
}

} // namespace a320
