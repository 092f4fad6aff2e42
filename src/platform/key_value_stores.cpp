/*
 * Keeps a map of JSON values in one small file, with long values in numbered files beside it, and
 * reads long arrays back in slices. A change goes to disk in a fixed order: new text files first,
 * then the store's file that names them, then removal of the files no longer named, so a cut at
 * any point leaves a whole store. texts_ holds the values kept apart, and values_ the small ones
 * plus a cache of texts already read. JsonArrayText builds the text of such an array, and
 * JsonArrayReader scans it for the ends of elements before Qt parses them.
 */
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

// QJsonDocument is given an array, so that a bare value parses too: 5 becomes [5], whose first
// element is 5. A damaged text gives an undefined value.
QJsonValue parseValue(const QByteArray& text) {
    return QJsonDocument::fromJson("[" + text + "]").array().at(0);
}

// flush() hands Qt's buffer to the system, and only then can fsync() force it to the disk.
bool synced(QFile& file) {
    return file.flush() && ::fsync(file.handle()) == 0;
}

} // namespace

KeyValueStore::KeyValueStore(QString file)
    : file_(std::move(file)), writer_([this] { writeSlice(); }) {
    values_ = QJsonDocument::fromJson(readWhole(file_)).object();
    // Taken out of values_, so that the list of files does not read as a value of the store.
    const QJsonObject files = values_.take(filesMember).toObject();
    for (auto entry = files.begin(); entry != files.end(); ++entry) {
        // Only a file of this store, in its folder, can hold one of its values.
        if (numberOf(entry.value().toString()))
            texts_[entry.key()] = {.pending = {}, .file = entry.value().toString()};
    }
    // Counts leftover files as well: with numbers 3 and 7 in the folder, the next new file gets 8
    // and overwrites neither.
    for (const QString& name : textFiles())
        lastNumber_ = std::max(lastNumber_, numberOf(name).value_or(0));
    // Must follow the filling of texts_, which tells the files to keep from the leftovers.
    removeUnnamedFiles();
}

KeyValueStore::~KeyValueStore() {
    finishWrite();
}

// Looks in values_ first, then in the pending text, then in the file, and caches what it parsed. A
// damaged text is not cached, as inserting an undefined value into a QJsonObject removes the key.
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

JsonArrayReader KeyValueStore::arrayReader(const QString& key) const {
    const auto text = texts_.find(key);
    if (text == texts_.end() || values_.contains(key)) {
        // A value already in memory is turned back into text. An unset key or a value of another
        // type gives an empty text, which reads as an empty array.
        const QJsonValue value = values_.value(key);
        return JsonArrayReader(value.isArray()
                                   ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                   : QByteArray());
    }
    const Text& kept = text->second;
    if (!kept.pending.isNull())
        return JsonArrayReader(kept.pending);
    return JsonArrayReader(folder() + '/' + kept.file);
}

void KeyValueStore::setValues(const QJsonObject& values) {
    const bool changed = std::ranges::any_of(
        values.keys(), [&](const QString& key) { return value(key) != values.value(key); });
    if (!changed)
        return;
    // The write under way must settle first, so that committedFiles() below can name its new
    // files.
    finishWrite();
    for (auto entry = values.begin(); entry != values.end(); ++entry) {
        values_.insert(entry.key(), entry.value());
        // The key may have had a file of its own; from now on its value lives in the store's file.
        texts_.erase(entry.key());
    }
    // If the commit fails, the store's file on disk still names the old files, so they must stay.
    if (commit(committedFiles()))
        removeUnnamedFiles();
}

void KeyValueStore::setValuesInSlices(const QJsonObject& values,
                                      const std::map<QString, QByteArray>& texts) {
    // The cancelled texts stay pending in texts_, so the loop below makes new jobs for them along
    // with the new ones.
    cancelWrite();
    // The texts are shared, not copied.
    for (const auto& [key, text] : texts) {
        // Drops the cached old value, which value() would otherwise prefer to the new text.
        values_.remove(key);
        // The old file name stays beside the pending text, since the store's file goes on naming
        // it until the write is committed.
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

// Spends at most sliceOfBytes per call, across files if they are short. With texts of 3 MiB and
// 0.5 MiB, the first call writes 2 MiB; the second writes the last 1 MiB, then the whole second
// text, and ends the write. A failure also ends it, with job_ short of the number of jobs, by
// which endWrite() knows.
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
        // Each failure above leaves the loop with writing_ still set, so its name and error can be
        // read here.
        developerLog(QString("KeyValueStore: cannot write %1: %2")
                         .arg(writing_->fileName(), writing_->errorString()));
    }
    endWrite();
}

void KeyValueStore::endWrite() {
    writer_.stop();
    // Starts from the files named now and replaces those of the keys just written.
    std::map<QString, QString> files = committedFiles();
    for (const Job& job : jobs_)
        files[job.key] = job.file;
    if (job_ < jobs_.size() || !commit(files))
        return cancelWrite();
    // Only after the commit may the pending texts be let go and the files they replace be removed.
    for (const Job& job : jobs_)
        texts_.at(job.key) = {.pending = {}, .file = job.file};
    jobs_.clear();
    job_ = 0;
    removeUnnamedFiles();
}

// Ends on failure too, as writeSlice() then reaches endWrite(), which stops the ticker.
void KeyValueStore::finishWrite() {
    while (writer_.running())
        writeSlice();
}

void KeyValueStore::cancelWrite() {
    writer_.stop();
    // Closes the file before it is removed. The store's file names none of these files yet, so
    // nothing on disk refers to them.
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
    // The store's file goes first: a cut after this leaves unnamed files, which the next opening
    // removes, rather than names of files that are gone.
    QFile::remove(file_);
    removeUnnamedFiles();
}

bool KeyValueStore::commit(const std::map<QString, QString>& files) const {
    QJsonObject values = values_;
    // Values cached from texts are left out, or the store's file would grow by the long values
    // kept apart.
    for (const auto& [key, text] : texts_)
        values.remove(key);
    QJsonObject named;
    for (const auto& [key, file] : files)
        named.insert(key, file);
    if (!named.isEmpty())
        values.insert(filesMember, named);
    const QByteArray json = QJsonDocument(values).toJson(QJsonDocument::Compact);
    QDir().mkpath(folder());
    // QSaveFile writes to a temporary file and replaces the old one on commit, so a failure leaves
    // the old one whole.
    QSaveFile file(file_);
    if (file.open(QIODevice::WriteOnly) && file.write(json) == json.size() && file.commit())
        return true;
    developerLog(QString("KeyValueStore: cannot write %1: %2").arg(file_, file.errorString()));
    return false;
}

// A text with a newer version pending still gives its older file here.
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

// For the store scores.json, "scores.3.json" gives 3, while "scores.03.json" gives nothing, as 3
// makes a different name. The comparison also refuses names with a path or another prefix.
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
    // The pattern is wider than the names wanted: "scores.*.json" also matches
    // "scores.old.3.json", which belongs to another store.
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

// Keeps the array open until take(): appending [1,2] and then [3] gives "[1,2" and "[1,2,3". An
// empty array is skipped, as it would leave a stray comma.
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

JsonArrayReader::JsonArrayReader(QByteArray text) : text_(std::move(text)) {}

JsonArrayReader::JsonArrayReader(const QString& file) : file_(std::make_unique<QFile>(file)) {
    // An open file reads on as it was, also once a later write has replaced it.
    if (!file_->open(QIODevice::ReadOnly))
        file_.reset();
}

JsonArrayReader::~JsonArrayReader() = default;
JsonArrayReader::JsonArrayReader(JsonArrayReader&&) noexcept = default;
JsonArrayReader& JsonArrayReader::operator=(JsonArrayReader&&) noexcept = default;

QJsonArray JsonArrayReader::read(qsizetype count) {
    // Only the text of a file is read into memory of its own, which may be given back.
    if (file_) {
        // Drops what earlier calls have used. A call stops only between elements or at the end, so
        // no start of an element is lost by it.
        text_.remove(0, at_);
        at_ = 0;
    }
    Batch batch;
    // The blanks after the array are looked at in the same call as its last element.
    while (!ended_ && (batch.count < count || place_ == Place::AfterArray)) {
        if (place_ == Place::InElement)
            readElement(batch);
        else
            readBetweenElements();
    }
    return parse(batch);
}

// When the text runs out, more is read and the scan goes on from at_ in the next round. The batch
// spans from its first element to the end of its last: "[1, 2]" gives 1 to 5, the text "1, 2".
void JsonArrayReader::readElement(Batch& batch) {
    if (!scanElement()) {
        if (!readMore())
            spoil();
        return;
    }
    batch.first = batch.first < 0 ? elementStart_ : batch.first;
    batch.last = at_;
    ++batch.count;
    // The element ends at a comma or at the end of the array.
    const char end = text_[at_++];
    afterComma_ = end == ',';
    if (end == ',')
        place_ = Place::BeforeElement;
    else if (end == ']')
        place_ = Place::AfterArray;
    else
        spoil();
}

void JsonArrayReader::readBetweenElements() {
    if (!skipBlanks()) {
        if (readMore())
            return;
        // An empty text holds no value, which reads as an empty array.
        if (place_ == Place::AfterArray || (place_ == Place::BeforeArray && text_.isEmpty()))
            ended_ = true;
        else
            spoil();
        return;
    }
    const char next = text_[at_];
    if (place_ == Place::BeforeArray && next == '[') {
        ++at_;
        place_ = Place::BeforeElement;
    } else if (place_ == Place::BeforeElement && next == ']' && !afterComma_) {
        ++at_;
        place_ = Place::AfterArray;
    } else if (place_ == Place::BeforeElement) {
        // at_ stays on the first character, as scanElement() has to see an opening quote or
        // bracket itself.
        elementStart_ = at_;
        depth_ = 0;
        afterComma_ = false;
        place_ = Place::InElement;
    } else {
        spoil();
    }
}

QJsonArray JsonArrayReader::parse(const Batch& batch) {
    if (spoilt_ || batch.count == 0)
        return {};
    QJsonParseError error{};
    const QJsonDocument elements = QJsonDocument::fromJson(
        '[' + text_.sliced(batch.first, batch.last - batch.first) + ']', &error);
    // The count must match the scan: an empty element alone in its batch parses as "[]", without
    // an error but with no element.
    if (error.error != QJsonParseError::NoError || elements.array().size() != batch.count) {
        spoil();
        return {};
    }
    return elements.array();
}

bool JsonArrayReader::readMore() {
    if (!file_)
        return false;
    const QByteArray more = file_->read(sliceOfBytes);
    if (more.isEmpty()) {
        file_.reset();
        return false;
    }
    text_ += more;
    return true;
}

bool JsonArrayReader::skipBlanks() {
    while (at_ < text_.size() && QChar::isSpace(static_cast<uchar>(text_[at_])))
        ++at_;
    return at_ < text_.size();
}

// Stops on the comma or closing bracket met at depth 0, without passing it. In {"a":[1,2]}, the
// inner comma stands at depth 2 and is skipped; the last one ends the element. The state is kept
// in members, so a slice may end even within a string or an escape. Kinds of brackets are not told
// apart, which is left to the parser.
bool JsonArrayReader::scanElement() {
    const char* const text = text_.constData();
    for (; at_ < text_.size(); ++at_) {
        const char next = text[at_];
        if (inString_) {
            if (escaped_)
                escaped_ = false;
            else if (next == '\\')
                escaped_ = true;
            else if (next == '"')
                inString_ = false;
        } else if (next == '"') {
            inString_ = true;
        } else if (next == '[' || next == '{') {
            ++depth_;
        } else if (next == ']' || next == '}' || next == ',') {
            if (depth_ == 0)
                return true;
            if (next != ',')
                --depth_;
        }
    }
    return false;
}

// Setting ended_ stops the loop in read(), and spoilt_ makes parse() give nothing for the batch in
// hand.
void JsonArrayReader::spoil() {
    spoilt_ = true;
    ended_ = true;
    file_.reset();
    text_.clear();
    at_ = 0;
}

// A store is built in place only for a new name. The map never moves its nodes, so the references
// given out stay valid as more stores open.
KeyValueStore& KeyValueStores::open(const QString& name) {
    return stores_.try_emplace(name, directory_ + '/' + name + ".json").first->second;
}

} // namespace a320
