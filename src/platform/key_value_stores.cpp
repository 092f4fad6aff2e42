#include "platform/key_value_stores.h"

#include "platform/log.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <unistd.h>

namespace a320 {

KeyValueStore::KeyValueStore(QString file)
    : file_(std::move(file)), writer_([this] { writeSlice(); }) {
    if (QFile stored(file_); stored.open(QIODevice::ReadOnly))
        values_ = QJsonDocument::fromJson(stored.readAll()).object();
}

KeyValueStore::~KeyValueStore() {
    while (writer_.running())
        writeSlice();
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

void KeyValueStore::setValuesInSlices(const QJsonObject& values,
                                      const std::map<QString, QByteArray>& texts) {
    // The texts are shared, not copied.
    for (const auto& [key, text] : texts) {
        values_.remove(key);
        texts_[key] = text;
    }
    for (auto entry = values.begin(); entry != values.end(); ++entry) {
        values_.insert(entry.key(), entry.value());
        texts_.erase(entry.key());
    }
    endWrite();
    QDir().mkpath(QFileInfo(file_).path());
    pendingFile_ = std::make_unique<QSaveFile>(file_);
    if (!pendingFile_->open(QIODevice::WriteOnly)) {
        developerLog(
            QString("KeyValueStore: cannot write %1: %2").arg(file_, pendingFile_->errorString()));
        pendingFile_.reset();
        return;
    }
    toWrite_ = pieces();
    piece_ = 0;
    at_ = 0;
    writer_.start();
}

void KeyValueStore::writeSlice() {
    QSaveFile& file = *pendingFile_;
    qsizetype left = sliceOfBytes;
    while (left > 0 && piece_ < toWrite_.size()) {
        const QByteArray& piece = toWrite_[piece_];
        const qsizetype length = std::min(left, piece.size() - at_);
        if (file.write(piece.constData() + at_, length) != length)
            break;
        left -= length;
        at_ += length;
        if (at_ == piece.size()) {
            ++piece_;
            at_ = 0;
        }
    }
    // Each slice goes to the disk in its frame, so that the last finds little left to do.
    const bool written = file.flush() && ::fsync(file.handle()) == 0;
    if (piece_ < toWrite_.size() && written && file.error() == QFileDevice::NoError)
        return;
    writer_.stop();
    if (!written || file.error() != QFileDevice::NoError || !file.commit())
        developerLog(QString("KeyValueStore: cannot write %1: %2").arg(file_, file.errorString()));
    pendingFile_.reset();
    toWrite_.clear();
}

void KeyValueStore::endWrite() {
    // A write that gives way leaves the file as it was.
    writer_.stop();
    if (pendingFile_)
        pendingFile_->cancelWriting();
    pendingFile_.reset();
    toWrite_.clear();
}

void KeyValueStore::clear() {
    endWrite();
    values_ = {};
    texts_ = {};
    QFile::remove(file_);
}

std::vector<QByteArray> KeyValueStore::pieces() const {
    QJsonObject values = values_;
    for (const auto& [key, text] : texts_)
        values.remove(key);
    QByteArray json = QJsonDocument(values).toJson(QJsonDocument::Compact);
    // The values kept as texts go in before the closing brace, as members of the same object.
    json.chop(1);
    std::vector<QByteArray> pieces;
    bool first = values.isEmpty();
    for (const auto& [key, text] : texts_) {
        if (!std::exchange(first, false))
            json += ',';
        json += QJsonDocument(QJsonArray{key}).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
        json += ':';
        pieces.push_back(std::exchange(json, {}));
        pieces.push_back(text);
    }
    pieces.push_back(json + '}');
    return pieces;
}

void KeyValueStore::flush() {
    endWrite();
    QDir().mkpath(QFileInfo(file_).path());
    QSaveFile file(file_);
    bool written = file.open(QIODevice::WriteOnly);
    for (const QByteArray& piece : pieces())
        written = written && file.write(piece) == piece.size();
    if (!written || !file.flush() || !file.commit())
        developerLog(QString("KeyValueStore: cannot write %1: %2").arg(file_, file.errorString()));
}

void JsonArrayText::append(const QJsonArray& values) {
    if (values.isEmpty())
        return;
    items_ += items_.isEmpty() ? '[' : ',';
    items_ += QJsonDocument(values).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

QByteArray JsonArrayText::take() {
    if (items_.isEmpty())
        return "[]";
    items_ += ']';
    return std::exchange(items_, {});
}

KeyValueStore& KeyValueStores::open(const QString& name) {
    return stores_.try_emplace(name, directory_ + '/' + name + ".json").first->second;
}

} // namespace a320
