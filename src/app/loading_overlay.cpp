#include "app/loading_overlay.h"

#include "app/drawings/loading.h"
#include "art/spinner.h"

namespace a320 {

LoadingOverlay::LoadingOverlay(bool mobile) : mobile_(mobile) {
    drawLoadingOverlay(*this, mobile);
    child("webDrillLoading").hide();
    child("ipadDrillLoading").hide();
    showIdle();
}

Sprite& LoadingOverlay::look() const {
    return child<Sprite>(mobile_ ? "ipadDrillLoading" : "webDrillLoading");
}

void LoadingOverlay::showIdle() {
    show();
    child("failure").hide();
    look().show();
    look().child<Spinner>("spinner").stop();
}

void LoadingOverlay::showLoading() {
    showIdle();
    look().child<Spinner>("spinner").start();
}

void LoadingOverlay::showFailure(const QString& reason) {
    showIdle();
    look().hide();
    auto& failure = child<Sprite>("failure");
    failure.child<TextField>("reason").setText(reason);
    failure.show();
}

void LoadingOverlay::dismiss() {
    showIdle();
    hide();
}

} // namespace a320
