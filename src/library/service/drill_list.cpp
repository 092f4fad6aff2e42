#include "library/service/drill_list.h"

#include "platform/log.h"

#include <deque>

namespace a320 {
namespace {

/// Text handed to the XML reader at a time: what it parses next is never far ahead of the drills.
constexpr qsizetype chunkLength = 1 << 16;
/// As for any document the trainer reads: nesting and attributes are bounded, and the reader
/// compares each attribute of a tag with every other.
constexpr std::size_t deepestNesting = 200;
constexpr int mostAttributes = 500;

[[noreturn]] void fail(qint64 line, const QString& reason) {
    throw Error(QString("XML error in line %1: %2").arg(line).arg(reason));
}

bool isBlank(const QString& text) {
    return std::ranges::all_of(text, [](QChar character) { return character <= QChar(' '); });
}

DrillRecord readDrill(const QXmlStreamAttributes& attributes, int index) {
    const auto value = [&](QLatin1StringView name) { return attributes.value(name).toString(); };
    return {{.index = index,
             .id = readDrillId(value(QLatin1StringView("id"))),
             .refID = value(QLatin1StringView("refID")),
             .name = value(QLatin1StringView("name")).trimmed(),
             .system = value(QLatin1StringView("system")),
             .f_phase = value(QLatin1StringView("f_phase"))},
            value(QLatin1StringView("cat")),
            value(QLatin1StringView("url"))};
}

} // namespace

/// The reply, percent-decoded a chunk at a time and handed on once its tags' attributes have been
/// counted. The text read is the whole reply's decoded and trimmed; where any of it cannot be
/// decoded, the reply reads as empty.
class DrillListReader::Feed {
public:
    explicit Feed(QByteArrayList pieces) {
        for (QByteArray& piece : pieces) {
            if (!piece.isEmpty())
                pieces_.push_back(std::move(piece));
        }
    }

    bool exhausted() const { return pieces_.empty() && heldBack_.isEmpty(); }
    /// Whether the reply was found not to be percent-encoded UTF-8, or to be empty.
    bool unreadable() const { return unreadable_ || (exhausted() && !started_); }

    QString next() {
        QByteArray raw = take();
        if (!pieces_.empty()) {
            // An escape stays whole, and so do a character's bytes.
            qsizetype end = raw.size();
            if (const qsizetype escape = raw.lastIndexOf('%', end - 1); escape > end - 3)
                end = escape;
            end -= partOfLastCharacter(QByteArrayView(raw).first(end));
            heldBack_ = raw.sliced(end);
            raw.truncate(end);
        }
        // Read as text first, as the reply is.
        QByteArray bytes = QString::fromUtf8(raw).toUtf8();
        if (!escapesAreWhole(bytes))
            return refuse();
        bytes = undecoded_ + QByteArray::fromPercentEncoding(bytes);
        // A character's bytes stay together too.
        undecoded_ = bytes.last(std::min<qsizetype>(bytes.size(), partOfLastCharacter(bytes)));
        bytes.chop(undecoded_.size());
        if (!bytes.isValidUtf8() || (exhausted() && !undecoded_.isEmpty()))
            return refuse();
        QString text = spaces_ + QString::fromUtf8(bytes);
        spaces_.clear();
        if (!started_) {
            text = trimStart(text);
            started_ = !text.isEmpty();
        }
        // White space at the end is dropped, and a tag's opening waits for what it opens.
        qsizetype kept = text.size();
        while (kept > 0 && text[kept - 1].isSpace())
            --kept;
        if (!exhausted()) {
            if (kept > 0 && text[kept - 1] == '<')
                --kept;
            spaces_ = text.sliced(kept);
        }
        text.truncate(kept);
        count(text);
        return text;
    }

private:
    /// The next chunk's bytes, what the last one held back first: only they are copied out of
    /// the pieces, so that a reply is not joined whole in the frame it came in.
    QByteArray take() {
        QByteArray bytes = std::exchange(heldBack_, {});
        while (bytes.size() < chunkLength && !pieces_.empty()) {
            const QByteArray& piece = pieces_.front();
            const qsizetype length = std::min(chunkLength - bytes.size(), piece.size() - pieceAt_);
            bytes += QByteArrayView(piece).sliced(pieceAt_, length);
            pieceAt_ += length;
            if (pieceAt_ == piece.size()) {
                pieces_.pop_front();
                pieceAt_ = 0;
            }
        }
        return bytes;
    }

    static bool escapesAreWhole(const QByteArray& bytes) {
        const auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
        for (qsizetype at = bytes.indexOf('%'); at >= 0; at = bytes.indexOf('%', at + 1)) {
            if (at + 2 >= bytes.size() || !isHex(bytes[at + 1]) || !isHex(bytes[at + 2]))
                return false;
        }
        return true;
    }

    /// The bytes at the end that begin a character but do not complete it.
    static qsizetype partOfLastCharacter(QByteArrayView bytes) {
        for (qsizetype back = 1; back <= std::min<qsizetype>(4, bytes.size()); ++back) {
            const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
            if ((byte & 0xC0) == 0x80)
                continue;
            const qsizetype length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
            return length > back ? back : 0;
        }
        return 0;
    }

    static QString trimStart(const QString& text) {
        qsizetype first = 0;
        while (first < text.size() && text[first].isSpace())
            ++first;
        return text.sliced(first);
    }

    QString refuse() {
        unreadable_ = true;
        pieces_.clear();
        heldBack_.clear();
        return {};
    }

    void count(QStringView chunk) {
        for (qsizetype at = 0; at < chunk.size(); ++at) {
            const QChar character = chunk[at];
            if (character == '<') {
                const QStringView rest = chunk.sliced(at + 1);
                inTag_ = !rest.startsWith('!') && !rest.startsWith('?');
                values_ = 0;
                quote_ = {};
            } else if (!quote_.isNull()) {
                quote_ = character == quote_ ? QChar() : quote_;
            } else if (character == '>') {
                inTag_ = false;
            } else if (inTag_ && (character == '"' || character == '\'')) {
                quote_ = character;
                if (++values_ > mostAttributes)
                    fail(line_ + chunk.left(at).count('\n'), "Too many attributes.");
            }
        }
        line_ += chunk.count('\n');
    }

    std::deque<QByteArray> pieces_;
    qsizetype pieceAt_ = 0;
    QByteArray heldBack_;
    QByteArray undecoded_;
    QString spaces_;
    bool started_ = false;
    bool unreadable_ = false;
    qint64 line_ = 1;
    bool inTag_ = false;
    int values_ = 0;
    QChar quote_;
};

DrillList DrillList::parse(const QString& reply) {
    DrillListReader reader(reply.toUtf8());
    reader.read(std::numeric_limits<std::size_t>::max());
    return reader.take();
}

DrillListReader::DrillListReader(QByteArray reply)
    : DrillListReader(QByteArrayList{std::move(reply)}) {}

DrillListReader::DrillListReader(QByteArrayList pieces)
    : feed_(std::make_unique<Feed>(std::move(pieces))) {
    reader_.setNamespaceProcessing(false);
}

DrillListReader::~DrillListReader() = default;

bool DrillListReader::read(std::size_t drills) {
    const std::size_t until = list_.drills.size() + std::min(drills, std::size_t(INT_MAX));
    while (!ended_ && list_.drills.size() < until) {
        if (readToken())
            continue;
        if (feed_->unreadable()) {
            // Read as the empty text, a document without a status: a rejection.
            list_ = {};
            ended_ = true;
        } else if (feed_->exhausted()) {
            ended_ = true;
            fail(reader_.lineNumber(), reader_.errorString());
        } else {
            reader_.addData(feed_->next());
        }
    }
    return ended_;
}

bool DrillListReader::readToken() {
    const QXmlStreamReader::TokenType token = reader_.readNext();
    if (token == QXmlStreamReader::Invalid) {
        if (reader_.error() == QXmlStreamReader::PrematureEndOfDocumentError)
            return false;
        ended_ = true;
        fail(reader_.lineNumber(), reader_.errorString());
    }
    if (token == QXmlStreamReader::StartElement) {
        startElement();
    } else if (token == QXmlStreamReader::EndElement) {
        endElement();
    } else if (token == QXmlStreamReader::Characters && field_) {
        *field_ += reader_.text();
    } else if (token == QXmlStreamReader::EntityReference ||
               (token == QXmlStreamReader::DTD && reader_.text().contains('['))) {
        ended_ = true;
        fail(reader_.lineNumber(), "Entities and other declarations are not supported.");
    } else if (token == QXmlStreamReader::EndDocument) {
        ended_ = true;
    }
    return true;
}

void DrillListReader::startElement() {
    if (open_.size() > deepestNesting) {
        ended_ = true;
        fail(reader_.lineNumber(), "Elements are nested too deeply.");
    }
    open_.push_back(reader_.qualifiedName().toString());
    const std::size_t depth = open_.size();
    if (depth == 3 && open_[1] == "drill_list" && open_[2] == "drill") {
        list_.drills.push_back(
            readDrill(reader_.attributes(), static_cast<int>(list_.drills.size())));
    } else if (depth == 3 && open_[1] == "user_data" && !userDataRead_) {
        // The first of each, as the text of a field is the whole of it.
        if (open_[2] == "user_name" && !nameRead_)
            field_ = &list_.userName;
        else if (open_[2] == "status" && !statusRead_)
            field_ = &list_.status;
    }
}

void DrillListReader::endElement() {
    const std::size_t depth = open_.size();
    if (depth == 3 && field_) {
        (field_ == &list_.userName ? nameRead_ : statusRead_) = true;
        *field_ = isBlank(*field_) ? QString() : field_->trimmed();
        field_ = nullptr;
    } else if (depth == 2 && open_[1] == "user_data") {
        userDataRead_ = true;
    }
    open_.pop_back();
}

} // namespace a320
