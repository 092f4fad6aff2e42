#pragma once

#include <QImage>
#include <QString>
#include <map>

namespace a320 {

/// The reference of what a drill can name: the panels, the screens and the MCDU's pages, with
/// their pictures. It is read from running trainers of every variant and from the name tables,
/// so it says what the trainer does, not what someone remembered.
struct Reference {
    /// Markdown, by file name.
    std::map<QString, QByteArray> texts;
    /// By file name, below the folder of the texts. Empty when they were not asked for.
    std::map<QString, QImage> pictures;
    /// The picture files that the texts show.
    QStringList pictureNames;
};

/// Pictures take a few seconds more, and are of the EISII variant.
Reference makeReference(bool withPictures);

/// Replaces the texts and pictures in the folder with these.
void writeReference(const Reference& reference, const QString& folder);

/// Says what in the folder is not what `reference` holds: texts that differ, are missing or are
/// left over, and pictures that are missing. Pictures are not compared, since rendering varies.
QStringList staleParts(const Reference& reference, const QString& folder);

} // namespace a320
