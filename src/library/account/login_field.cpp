/*
 * Swaps a field between its placeholder at rest and typed text while focused, keeping mask and
 * colour in step. Both focus handlers look at the field's own text, so no separate flag says which
 * it holds.
 */
#include "library/account/login_field.h"

#include "library/drawings/login.h"

namespace a320 {

LoginField::LoginField(InputField& input, QString placeholder, Kind kind)
    : input_(input), placeholder_(std::move(placeholder)), kind_(kind) {
    input_.setPrompt(placeholder_);
    input_.parent()->child(input_.name() + "Box").on(Pointer::Down, &input_, &InputField::setFocus);
    input_.on(Input::FocusIn, this, &LoginField::onFocusIn);
    input_.on(Input::FocusOut, this, &LoginField::onFocusOut);
}

void LoginField::showPlain(const QString& text) {
    input_.setText(text);
    input_.setMasked(false);
    input_.setColour(text.isEmpty() ? typedColour : placeholderColour);
}

void LoginField::fill(const QString& text) {
    showPlain(text);
    // showPlain gives any non-empty text the placeholder's colour, so this has to come after it.
    input_.setColour(typedColour);
}

void LoginField::onFocusIn() {
    if (text() == placeholder_)
        input_.setText({});
    input_.setMasked(kind_ == Secret);
    input_.setColour(typedColour);
}

void LoginField::onFocusOut() {
    if (text().isEmpty())
        showPlaceholder();
}

} // namespace a320
