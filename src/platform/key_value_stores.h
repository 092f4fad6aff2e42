#pragma once

#include "platform/timer.h"

#include <QFile>
#include <QJsonObject>
#include <QString>
#include <map>
#include <optional>

namespace a320 {

class JsonArrayReader;

/// A small persistent map, kept as a JSON file. Every change is on disk when its call returns,
/// but for those written a slice a frame.
///
/// A value written a slice a frame, such as a long list, goes to a file of its own beside the
/// store's, which the store's file names: opening the store reads only the small values, and such
/// a value is read when it is first asked for.
class KeyValueStore {
public:
    /// A missing or damaged file gives an empty store. Files of values that the store's file does
    /// not name, left by a write that a kill cut short, are removed.
    explicit KeyValueStore(QString file);
    /// Finishes a write under way.
    ~KeyValueStore();
    Q_DISABLE_COPY_MOVE(KeyValueStore)

    /// Undefined when the key is unset, which reads as false, 0, "" or an empty array.
    QJsonValue value(const QString& key) const;
    /// The elements of the value, read a slice at a time: from its own file, when it is kept in one
    /// and not read yet, which then costs no frame much. The reader reads the value as it is now,
    /// whatever changes after.
    JsonArrayReader arrayReader(const QString& key) const;
    void setValue(const QString& key, const QJsonValue& value) { setValues({{key, value}}); }
    /// Writes several keys in one step: after a crash the file holds all of them or none.
    void setValues(const QJsonObject& values);
    /// The same, with some values given as their JSON text, such as a long array made ahead a
    /// slice at a time: it is read, once, only when it is asked for. The texts are written a slice
    /// a frame, each to a file of its own, and the store's file last. Until then the store holds
    /// the values from before, whole; it reads as changed at once. Another change meanwhile ends
    /// the write at once.
    void setValuesInSlices(const QJsonObject& values, const std::map<QString, QByteArray>& texts);
    void clear();

    /// Written each frame by setValuesInSlices().
    static constexpr qsizetype sliceOfBytes = 1 << 21;
    /// The member of the store's file that names the files of the values kept apart.
    static constexpr char filesMember[] = "@files";

private:
    /// A value kept in a file of its own.
    struct Text {
        /// Its text until it is on disk; null after.
        QByteArray pending;
        /// The file, in the store's folder, that the store's file names for it; empty before.
        QString file;
    };
    /// A text being written to a new file.
    struct Job {
        QString key;
        QString file;
        QByteArray text;
    };

    QString folder() const;
    /// The files of texts are named after the store, with a number: "NAME.N.json".
    std::optional<int> numberOf(const QString& textFile) const;
    QStringList textFiles() const;
    QString newTextFile() { return textFileName(++lastNumber_); }
    QString textFileName(int number) const;
    void removeUnnamedFiles() const;
    void writeSlice();
    /// Writes what is left of a write under way, now.
    void finishWrite();
    /// Leaves the store's files as they were; the texts of the write stay to be written.
    void cancelWrite();
    void endWrite();
    /// Writes the store's file with the small values, naming these files for the texts.
    bool commit(const std::map<QString, QString>& files) const;
    /// The files of the texts that are on disk.
    std::map<QString, QString> committedFiles() const;

    QString file_;
    /// The small values, and those of the texts read so far.
    mutable QJsonObject values_;
    std::map<QString, Text> texts_;
    int lastNumber_ = 0;

    /// A write under way: the texts still to write, the file being written and where it stands.
    std::vector<Job> jobs_;
    std::size_t job_ = 0;
    std::unique_ptr<QFile> writing_;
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

/// The elements of a JSON array, read from its text a slice of elements at a time. A text that is
/// not one whole array gives no element at all: until it has ended, what has been read may still
/// be taken back.
class JsonArrayReader {
public:
    explicit JsonArrayReader(QByteArray text);
    /// Reads the text from the file, a slice of bytes at a time. A file that cannot be opened
    /// reads as an empty text.
    explicit JsonArrayReader(const QString& file);
    ~JsonArrayReader();
    JsonArrayReader(JsonArrayReader&&) noexcept;
    JsonArrayReader& operator=(JsonArrayReader&&) noexcept;

    /// Reads on until `count` more elements are read or the text ends, and gives those.
    QJsonArray read(qsizetype count);
    bool ended() const { return ended_; }
    /// Whether the text has been found not to be a JSON array: then every element read so far
    /// is to be dropped, and no more come.
    bool spoilt() const { return spoilt_; }

    /// Read from the file at a time.
    static constexpr qsizetype sliceOfBytes = 1 << 21;

private:
    /// Where the scan of the text stands.
    enum class Place { BeforeArray, BeforeElement, InElement, AfterArray };
    /// The elements scanned in one call: the span of their text.
    struct Batch {
        qsizetype first = -1;
        qsizetype last = -1;
        qsizetype count = 0;
    };

    /// Scans on in the element, adding it to the batch once it ends.
    void readElement(Batch& batch);
    /// Reads what stands before the array, between its elements or after it.
    void readBetweenElements();
    QJsonArray parse(const Batch& batch);

    /// Reads the next slice of the file into the text; false at its end.
    bool readMore();
    /// Scans from `at_` to the end of the next element; false when the text read so far ends
    /// first.
    bool scanElement();
    bool skipBlanks();
    void spoil();

    std::unique_ptr<QFile> file_;
    QByteArray text_;
    qsizetype at_ = 0;
    Place place_ = Place::BeforeArray;
    qsizetype elementStart_ = 0;
    /// Within an element: its depth of brackets, and whether the scan is in a string.
    int depth_ = 0;
    bool inString_ = false;
    bool escaped_ = false;
    /// Whether an element must come next, as a comma has just been read.
    bool afterComma_ = false;
    bool ended_ = false;
    bool spoilt_ = false;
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
