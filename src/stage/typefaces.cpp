#include "stage/typefaces.h"

#include <QFontDatabase>
#include <QFontMetricsF>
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

constexpr double mcduSmallRatio = 0.8;

void registerFont(const Typeface& typeface) {
    const QString path = QString(":/fonts/") + typeface.file;
    if (typeface.family != std::string_view(proportional)) {
        QFontDatabase::addApplicationFont(path);
        return;
    }
    QStringEncoder asInNameTable(QStringEncoder::Utf16BE);
    const QByteArray shared = asInNameTable(QString("B612"));
    const QByteArray own = asInNameTable(QString(proportional));
    QFontDatabase::addApplicationFontFromData(
        QResource(path).uncompressedData().replace(shared, own));
}

void registerFonts() {
    std::set<std::string_view> files;
    for (const Typeface& typeface : typefaces)
        if (files.insert(typeface.file).second)
            registerFont(typeface);
    registerFont(fallback);
}

QFont makeFont(Face face, int pixelSize) {
    [[maybe_unused]] static const bool registered = (registerFonts(), true);
    const Typeface& typeface = typefaces[static_cast<int>(face)];
    QFont font(QStringList{typeface.family, fallback.family});
    font.setWeight(typeface.weight);
    font.setPixelSize(pixelSize);
    // Hinting would fit the letters to a pixel grid that the view's scale then moves.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

const QFont& cachedFont(Face face, double size) {
    // Never destroyed: fonts must not outlive the application object, and statics do.
    static auto& fonts = *new std::map<std::pair<Face, int>, QFont>;
    const std::pair key(face, qRound(std::clamp(size, 1.0, 1000.0)));
    auto found = fonts.find(key);
    if (found == fonts.end())
        found = fonts.emplace(key, makeFont(key.first, key.second)).first;
    return found->second;
}

double advance(const QFont& font) {
    return QFontMetricsF(font).horizontalAdvance(QChar('0'));
}

} // namespace

QFont oversizeFont(const TextFormat& format) {
    const double size = format.size * textOversize;
    QFont font = cachedFont(format.face, size);
    double spacing = format.letterSpacing * textOversize;
    if (format.face == Face::McduSmall) {
        const double cell = advance(font);
        font = cachedFont(format.face, size * mcduSmallRatio);
        spacing += cell - advance(font);
    }
    if (spacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    if (format.italic)
        font.setItalic(true);
    return font;
}

QFont widgetFont(const TextFormat& format) {
    return cachedFont(format.face, format.size);
}

double cellWidth(const TextFormat& format) {
    return advance(oversizeFont(format)) / textOversize;
}

} // namespace a320
