/*
 * Damages a document with one to three random faults, each made on what the one before left.
 * spoil() draws the kind of fault by weight, and those that aim at a part of the text pick one of
 * the places that matches() finds. The random state carries over between calls, so a result
 * depends on the calls before it.
 */
#include "mutator.h"

#include <QRegularExpression>
#include <array>

namespace a320 {
namespace {

const std::array wrongNumbers{"-1",         "0",         "-0",     "65536",
                              "2147483648", "1e308",     "-1e308", "NaN",
                              "inf",        "0.0000001", "3.5",    "99999999999999999999",
                              "0x10",       "1,5",       ""};
// These go in unescaped: "<" inside quotes makes the XML malformed, while "&amp;" still parses.
const std::array unknownNames{
    "",   "nosuch", "NOSUCH.nothing", "..", "../../x", ".", "FIRE.", "%s%n%x", "&amp;",
    "\\", "*",      "ECAM_SWITCHING", "<",  "-1"};

/// Where the pattern matches, as offset and length.
std::vector<std::pair<qsizetype, qsizetype>> matches(const QByteArray& document,
                                                     const QRegularExpression& pattern) {
    std::vector<std::pair<qsizetype, qsizetype>> found;
    // Latin-1 turns each byte into one character, so the offsets hold for the bytes of the
    // document. Decoding as UTF-8 would shift them after any character of several bytes.
    const QString text = QString::fromLatin1(document);
    for (auto match = pattern.globalMatch(text); match.hasNext();) {
        const auto next = match.next();
        // Each pattern needs a first group, which alone is replaced: in <drill step="0"/> the
        // element name gives offset 1 and length 5.
        found.emplace_back(next.capturedStart(1), next.capturedLength(1));
    }
    return found;
}

} // namespace

QByteArray Mutator::mutate(QByteArray document) {
    for (int faults = 1 + below(3); faults > 0; --faults)
        spoil(document);
    return document;
}

void Mutator::spoil(QByteArray& document) {
    static const QRegularExpression number(R"((-?\d+(?:\.\d+)?))");
    static const QRegularExpression quoted(R"lit("([^"]*)")lit");
    static const QRegularExpression elementName(R"(<(\w+))");
    static const QRegularExpression element(R"((<\w[^<>]*/>))");
    const auto replaceOne = [&](const QRegularExpression& pattern, const QByteArray& by) {
        const auto found = matches(document, pattern);
        // Without a match the fault changes nothing.
        if (found.empty())
            return;
        const auto [at, length] = found[below(int(found.size()))];
        document.replace(at, length, by);
    };
    // Weighted towards faults that still parse, which go further into the trainer.
    static constexpr std::array weights{1, 3, 3, 1, 2, 2, 1};
    std::discrete_distribution<int> fault(weights.begin(), weights.end());
    switch (fault(random_)) {
    case 0:
        document.truncate(below(int(document.size()) + 1));
        break;
    case 1:
        replaceOne(number, wrongNumbers[below(wrongNumbers.size())]);
        break;
    case 2:
        replaceOne(quoted, unknownNames[below(unknownNames.size())]);
        break;
    case 3:
        // Only the opening tag is renamed, so an element with a closing tag of its own no longer
        // parses.
        replaceOne(elementName, "unknown");
        break;
    case 4:
        // As a number, 400 nines are beyond the range of a double.
        replaceOne(quoted, chance(0.5) ? QByteArray(100'000, 'W') : QByteArray(400, '9'));
        break;
    case 5: {
        // The pattern takes only self-closing elements, so removing one or adding 1 to 50 copies
        // keeps the nesting intact.
        const auto found = matches(document, element);
        if (found.empty())
            break;
        const auto [at, length] = found[below(int(found.size()))];
        if (chance(0.5))
            document.remove(at, length);
        else
            document.insert(at, document.mid(at, length).repeated(1 + below(50)));
        break;
    }
    default:
        document.insert(below(int(document.size()) + 1), QByteArray(1, char(below(128))));
    }
}

} // namespace a320
