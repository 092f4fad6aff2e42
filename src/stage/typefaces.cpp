/*
 * Registers the embedded fonts and makes the fonts for text formats. A table leads from a face to
 * its font file; the first font made registers all the files, and finished fonts are cached by
 * file and whole pixel size. Shaped text gets a QFont and text set glyph by glyph gets raw fonts,
 * but both take their size and spacing from the same two helpers, so a format measures alike
 * either way.
 */
#include "stage/typefaces.h"

#include <QFontDatabase>
#include <QResource>
#include <QStringEncoder>
#include <algorithm>
#include <map>
#include <set>

namespace a320 {
namespace {

struct Typeface {
    const char* file;
    const char* family;
    QFont::Weight weight;
};

// The monospaced B612 answers to the plain family name too, and wins. So the proportional faces
// are registered under a name of the same length that is theirs alone.
constexpr auto proportional = "P612";

constexpr Typeface mono{"B612Mono-Regular.otf", "B612 Mono", QFont::Normal};

/// In the order of Face.
constexpr Typeface typefaces[] = {
    mono,
    {"B612Mono-Bold.otf", "B612 Mono", QFont::Bold},
    {"B612-Regular.otf", proportional, QFont::Normal},
    {"B612-Bold.otf", proportional, QFont::Bold},
    {"Inter-Regular.otf", "Inter", QFont::Normal},
    {"Inter-SemiBold.otf", "Inter", QFont::DemiBold},
    mono,
    mono,
};

/// Has the blocks, arrows and Greek letters that the others lack.
constexpr Typeface fallback{"DejaVuSansMono.ttf", "DejaVu Sans Mono", QFont::Normal};

// Small letters of size 20 are drawn at 16, in the cells of size 20.
constexpr double mcduSmallRatio = 0.8;

void registerFont(const Typeface& typeface) {
    const QString path = QString(":/fonts/") + typeface.file;
    if (typeface.family != std::string_view(proportional)) {
        QFontDatabase::addApplicationFont(path);
        return;
    }
    // The name is overwritten in the bytes of the font, where it is stored as big-endian UTF-16.
    // Font tables are found by their offsets, so a name of another length would shift what follows
    // it.
    QStringEncoder asInNameTable(QStringEncoder::Utf16BE);
    const QByteArray shared = asInNameTable(QString("B612"));
    const QByteArray own = asInNameTable(QString(proportional));
    QFontDatabase::addApplicationFontFromData(
        QResource(path).uncompressedData().replace(shared, own));
}

void registerFonts() {
    // Several faces share one file, which needs registering only once.
    std::set<std::string_view> files;
    for (const Typeface& typeface : typefaces)
        if (files.insert(typeface.file).second)
            registerFont(typeface);
    registerFont(fallback);
}

QFont makeFont(const Typeface& typeface, int pixelSize) {
    // Runs once, with the first font made. A font found before that would not be one of the
    // embedded ones.
    [[maybe_unused]] static const bool registered = (registerFonts(), true);
    // The second family supplies the characters that the first lacks.
    QFont font(QStringList{typeface.family, fallback.family});
    font.setWeight(typeface.weight);
    font.setPixelSize(pixelSize);
    // Hinting would fit the letters to a pixel grid that the view's scale then moves.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

template <auto make>
const auto& cached(const Typeface& typeface, double size) {
    using Key = std::pair<std::string_view, int>;
    // Never destroyed: fonts must not outlive the application object, and statics do.
    static auto& fonts = *new std::map<Key, decltype(make(typeface, 0))>;
    // Sizes are rounded to whole pixels and kept from 1 to 1000, so 53.2 shares the font of 53,
    // and zero or less gives 1. The weight needs no place in the key, as each file has just one.
    const Key key(typeface.file, qRound(std::clamp(size, 1.0, 1000.0)));
    auto found = fonts.find(key);
    if (found == fonts.end())
        found = fonts.emplace(key, make(typeface, key.second)).first;
    // A map never moves its entries, so the reference stays good when more fonts are added.
    return found->second;
}

QRawFont findRawFont(const Typeface& typeface, int pixelSize) {
    return QRawFont::fromFont(makeFont(typeface, pixelSize));
}

/// Finding a font is slow, and copying a found one at another size is not.
QRawFont makeRawFont(const Typeface& typeface, int pixelSize) {
    constexpr double anySize = 40;
    // This is a copy, so the new size does not reach the cached font. The size it was found at
    // does not matter.
    QRawFont font = cached<findRawFont>(typeface, anySize);
    font.setPixelSize(pixelSize);
    return font;
}

const Typeface& typefaceOf(const TextFormat& format) {
    return typefaces[static_cast<int>(format.face)];
}

// The width of a zero, which in a monospaced face is the width of every cell.
double advance(const Typeface& typeface, double size) {
    const QRawFont& font = cached<makeRawFont>(typeface, size);
    return font.advancesForGlyphIndexes(font.glyphIndexesForString("0"), QRawFont::UseDesignMetrics)
        .value(0)
        .x();
}

double oversize(const TextFormat& format) {
    return format.size * textOversize * (format.face == Face::McduSmall ? mcduSmallRatio : 1);
}

// Small letters are narrower than large ones, and the difference is added after each. If a zero
// were 0.6 of the em wide, size 20 would give 48 for the large and 38.4 for the small, so 9.6 is
// added, on top of the format's own spacing.
double oversizeSpacing(const TextFormat& format) {
    const double spacing = format.letterSpacing * textOversize;
    if (format.face != Face::McduSmall)
        return spacing;
    return spacing + advance(mono, format.size * textOversize) - advance(mono, oversize(format));
}

} // namespace

QFont oversizeFont(const TextFormat& format) {
    // A copy, so spacing and italics stay out of the cache, whose key does not tell them apart.
    QFont font = cached<makeFont>(typefaceOf(format), oversize(format));
    if (const double spacing = oversizeSpacing(format); spacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    if (format.italic)
        font.setItalic(true);
    return font;
}

std::optional<PlainFont> plainFont(const TextFormat& format) {
    // Italics also go the slower way, through oversizeFont: the raw fonts here are upright. An
    // empty result makes the layout shape the whole paragraph.
    if (format.face == Face::Prose || format.face == Face::ProseBold || format.italic)
        return std::nullopt;
    const Typeface& typeface = typefaceOf(format);
    return PlainFont{cached<makeRawFont>(typeface, oversize(format)),
                     cached<makeRawFont>(fallback, oversize(format)), oversizeSpacing(format),
                     typeface.family == std::string_view(mono.family)};
}

QFont widgetFont(const TextFormat& format) {
    // Takes only the face and the size from the format, not its spacing or italics.
    return cached<makeFont>(typefaceOf(format), format.size);
}

double cellWidth(const TextFormat& format) {
    // For McduSmall the added spacing makes up the difference, so the result equals that of
    // McduLarge at the same size.
    return (advance(typefaceOf(format), oversize(format)) + oversizeSpacing(format)) / textOversize;
}

} // namespace a320
