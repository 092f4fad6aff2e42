#pragma once

#include "driver/deck.h"

namespace a320 {

/// Works the MCDU's keys with the pointer, and reads its screen.
class McduUser {
public:
    explicit McduUser(Deck& deck) : deck_(deck) {}

    /// Clicks keys by their names, which are separated by spaces.
    void press(const QString& keys) {
        deck_.open(PanelManager::FMGC);
        for (const QString& key : keys.split(u' '))
            deck_.click("panel:FMGC/" + key);
        deck_.wait(0.05);
    }

    /// Clicks the key of each letter, digit, point and stroke.
    void spell(const QString& text) {
        for (const QChar character : text) {
            if (character.isLetterOrNumber())
                press((character.isDigit() ? "number" : "letter") + QString(character));
            else
                press(character == u'.' ? "point" : "letter_forward_slash");
        }
    }

    QString scratchPad() const { return text("scratchPad"); }
    QString text(const QString& path) const {
        return deck_.get<TextField>("panel:FMGC/" + path).text();
    }
    /// All that shows in a page, a list or a row, separated by spaces.
    QString texts(const QString& path) const {
        return deck_.texts("panel:FMGC/" + path).join(u' ');
    }

    /// The names of the accessible keys that hold that word.
    QString accessible(const QString& word) const {
        QStringList names;
        for (const DisplayObject* child : deck_.get<Sprite>("panel:FMGC").children())
            if (const auto* key = dynamic_cast<const McduKey*>(child))
                if (key->accessible() && key->name().contains(word))
                    names << key->name();
        return names.join(u' ');
    }

private:
    Deck& deck_;
};

} // namespace a320
