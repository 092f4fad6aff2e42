#pragma once

#include "stage/input_field.h"

namespace a320 {

/// Gives an entry field a placeholder that it holds, as its text, while it is empty and at rest.
/// A press on the box drawn around the field gives it the focus too.
class LoginField : public QObject {
public:
    enum Kind { Plain, Secret };

    LoginField(InputField& input, QString placeholder, Kind kind);

    InputField& input() const { return input_; }
    QString text() const { return input_.text(); }
    /// Holds something other than the placeholder.
    bool filled() const { return !text().isEmpty() && text() != placeholder_; }

    /// Both unmask the field, so neither may be called while it has the focus.
    void showPlaceholder() { showPlain(placeholder_); }
    void clear() { showPlain({}); }
    /// Shows a text as if typed; for a plain field.
    void fill(const QString& text);

private:
    void showPlain(const QString& text);
    void onFocusIn();
    void onFocusOut();

    InputField& input_;
    QString placeholder_;
    Kind kind_;
};

} // namespace a320
