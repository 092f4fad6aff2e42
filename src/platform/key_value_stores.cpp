#include "platform/key_value_stores.h"

#include "platform/log.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <unistd.h>

namespace a320 {
namespace {

QByteArray readWhole(const QString& file) {
    QFile stored(file);
    return stored.open(QIODevice::ReadOnly) ? stored.readAll() : QByteArray();
}

QJsonValue parseValue(const QByteArray& text) {
    return QJsonDocument::fromJson("[" + text + "]").array().at(0);
}

bool synced(QFile& file) {
    return file.flush() && ::fsync(file.handle()) == 0;
}

} // namespace

KeyValueStore::KeyValueStore(QString file)
    : file_(std::move(file)), writer_([this] { writeSlice(); }) {
    values_ = QJsonDocument::fromJson(readWhole(file_)).object();
    const QJsonObject files = values_.take(filesMember).toObject();
    for (auto entry = files.begin(); entry != files.end(); ++entry) {
        // Only a file of this store, in its folder, can hold one of its values.
        if (numberOf(entry.value().toString()))
            texts_[entry.key()] = {.pending = {}, .file = entry.value().toString()};
    }
    for (const QString& name : textFiles())
        lastNumber_ = std::max(lastNumber_, numberOf(name).value_or(0));
    removeUnnamedFiles();
}

KeyValueStore::~KeyValueStore() {
    finishWrite();
}

QJsonValue KeyValueStore::value(const QString& key) const {
    const auto text = texts_.find(key);
    if (text == texts_.end() || values_.contains(key))
        return values_.value(key);
    const Text& kept = text->second;
    const QJsonValue value =
        parseValue(kept.pending.isNull() ? readWhole(folder() + '/' + kept.file) : kept.pending);
    values_.insert(key, value);
    return value;
}

void KeyValueStore::setValues(const QJsonObject& values) {
    const bool changed = std::ranges::any_of(
        values.keys(), [&](const QString& key) { return value(key) != values.value(key); });
    if (!changed)
        return;
    finishWrite();
    for (auto entry = values.begin(); entry != values.end(); ++entry) {
        values_.insert(entry.key(), entry.value());
        texts_.erase(entry.key());
    }
    if (commit(committedFiles()))
        removeUnnamedFiles();
}

void KeyValueStore::setValuesInSlices(const QJsonObject& values,
                                      const std::map<QString, QByteArray>& texts) {
    cancelWrite();
    // The texts are shared, not copied.
    for (const auto& [key, text] : texts) {
        values_.remove(key);
        texts_[key].pending = text;
    }
    for (auto entry = values.begin(); entry != values.end(); ++entry) {
        values_.insert(entry.key(), entry.value());
        texts_.erase(entry.key());
    }
    QDir().mkpath(folder());
    for (const auto& [key, text] : texts_) {
        if (!text.pending.isNull())
            jobs_.push_back({.key = key, .file = newTextFile(), .text = text.pending});
    }
    writer_.start();
}

void KeyValueStore::writeSlice() {
    qsizetype left = sliceOfBytes;
    bool written = true;
    while (written && left > 0 && job_ < jobs_.size()) {
        const Job& job = jobs_[job_];
        if (!writing_) {
            writing_ = std::make_unique<QFile>(folder() + '/' + job.file);
            if (!(written = writing_->open(QIODevice::WriteOnly | QIODevice::Truncate)))
                break;
        }
        const qsizetype length = std::min(left, job.text.size() - at_);
        written = writing_->write(job.text.constData() + at_, length) == length;
        left -= length;
        at_ += length;
        if (written && at_ == job.text.size()) {
            // Whole on the disk before the store's file names it.
            if (!(written = synced(*writing_)))
                break;
            writing_.reset();
            at_ = 0;
            ++job_;
        }
    }
    // Each slice goes to the disk in its frame, so that the last finds little left to do.
    if (written && writing_)
        written = synced(*writing_);
    if (written && job_ < jobs_.size())
        return;
    if (!written) {
        developerLog(QString("KeyValueStore: cannot write %1: %2")
                         .arg(writing_->fileName(), writing_->errorString()));
    }
    endWrite();
}

void KeyValueStore::endWrite() {
    writer_.stop();
    std::map<QString, QString> files = committedFiles();
    for (const Job& job : jobs_)
        files[job.key] = job.file;
    if (job_ < jobs_.size() || !commit(files))
        return cancelWrite();
    for (const Job& job : jobs_)
        texts_.at(job.key) = {.pending = {}, .file = job.file};
    jobs_.clear();
    job_ = 0;
    removeUnnamedFiles();
}

void KeyValueStore::finishWrite() {
    while (writer_.running())
        writeSlice();
}

void KeyValueStore::cancelWrite() {
    writer_.stop();
    writing_.reset();
    for (const Job& job : jobs_)
        QFile::remove(folder() + '/' + job.file);
    jobs_.clear();
    job_ = 0;
    at_ = 0;
}

void KeyValueStore::clear() {
    cancelWrite();
    values_ = {};
    texts_ = {};
    QFile::remove(file_);
    removeUnnamedFiles();
}

bool KeyValueStore::commit(const std::map<QString, QString>& files) const {
    QJsonObject values = values_;
    for (const auto& [key, text] : texts_)
        values.remove(key);
    QJsonObject named;
    for (const auto& [key, file] : files)
        named.insert(key, file);
    if (!named.isEmpty())
        values.insert(filesMember, named);
    const QByteArray json = QJsonDocument(values).toJson(QJsonDocument::Compact);
    QDir().mkpath(folder());
    QSaveFile file(file_);
    if (file.open(QIODevice::WriteOnly) && file.write(json) == json.size() && file.commit())
        return true;
    developerLog(QString("KeyValueStore: cannot write %1: %2").arg(file_, file.errorString()));
    return false;
}

std::map<QString, QString> KeyValueStore::committedFiles() const {
    std::map<QString, QString> files;
    for (const auto& [key, text] : texts_) {
        if (!text.file.isEmpty())
            files.emplace(key, text.file);
    }
    return files;
}

QString KeyValueStore::folder() const {
    return QFileInfo(file_).path();
}

QString KeyValueStore::textFileName(int number) const {
    return QString("%1.%2.json").arg(QFileInfo(file_).completeBaseName()).arg(number);
}

std::optional<int> KeyValueStore::numberOf(const QString& textFile) const {
    // The name made from the number that it seems to hold must be the name itself.
    const QString prefix = QFileInfo(file_).completeBaseName() + '.';
    bool isNumber = false;
    const int number = textFile.mid(prefix.size()).section('.', 0, 0).toInt(&isNumber);
    if (!isNumber || number <= 0 || textFile != textFileName(number))
        return std::nullopt;
    return number;
}

QStringList KeyValueStore::textFiles() const {
    const QString pattern = QFileInfo(file_).completeBaseName() + ".*.json";
    QStringList files = QDir(folder()).entryList({pattern}, QDir::Files);
    files.removeIf([this](const QString& name) { return !numberOf(name); });
    return files;
}

void KeyValueStore::removeUnnamedFiles() const {
    QSet<QString> named;
    for (const auto& [key, text] : texts_)
        named.insert(text.file);
    for (const Job& job : jobs_)
        named.insert(job.file);
    for (const QString& name : textFiles()) {
        if (!named.contains(name))
            QFile::remove(folder() + '/' + name);
    }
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
