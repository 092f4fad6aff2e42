#include "stage/typefaces.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <algorithm>
#include <map>

namespace a320 {
namespace {

struct Typeface {
    const char* file;
    const char* family;
    QFont::Weight weight;
};

constexpr Typeface mono{"B612Mono-Regular.otf", "B612 Mono", QFont::Normal};

/// In the order of Face.
constexpr Typeface typefaces[] = {
    mono,
    {"B612Mono-Bold.otf", "B612 Mono", QFont::Bold},
    {"B612-Regular.otf", "B612", QFont::Normal},
    {"B612-Bold.otf", "B612", QFont::Bold},
    {"Inter-Regular.otf", "Inter", QFont::Normal},
    {"Inter-SemiBold.otf", "Inter", QFont::DemiBold},
    mono,
    mono,
};

/// Has the blocks, arrows and Greek letters that the others lack.
constexpr Typeface fallback{"DejaVuSansMono.ttf", "DejaVu Sans Mono", QFont::Normal};

constexpr double mcduSmallRatio = 0.8;

void registerFonts() {
    QStringList files{fallback.file};
    for (const Typeface& typeface : typefaces)
        files.append(typeface.file);
    files.removeDuplicates();
    for (const QString& file : files)
        QFontDatabase::addApplicationFont(":/fonts/" + file);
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
