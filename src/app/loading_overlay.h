#pragma once

#include "stage/sprite.h"

namespace a320 {

/// Covers the stage while a drill loads, and says so when it cannot be loaded.
class LoadingOverlay : public Sprite {
public:
    /// A mobile device has a look of its own, and a way back from a failure.
    explicit LoadingOverlay(bool mobile);

    /// Shows with its spinner at rest, as the ground of the account screens.
    void showIdle();
    void showLoading();
    /// `reason` names the file and what is wrong with it, for the developer log that the caller
    /// writes; the trainee reads in plain words what failed and what to do.
    void showFailure(const QString& reason);
    /// Those plain words.
    static QString plainWords(const QString& reason, bool mobile);
    /// For a drill whose copy on the device failed, and was forgotten so that it can be
    /// downloaded again.
    void showDiscardedCopy(const QString& reason);
    /// For a drill whose copy on the device failed as it was fetched: the drill is at fault.
    void showFaultyDrill(const QString& reason);
    void dismiss();

    bool failed() const { return visible() && child("failure").visible(); }
    /// What the last failure was, in the words of the part that failed.
    const QString& reason() const { return reason_; }

private:
    Sprite& look() const;
    void showWords(const QString& reason, const QString& words);

    bool mobile_;
    QString reason_;
};

} // namespace a320
