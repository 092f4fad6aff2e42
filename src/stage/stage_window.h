#pragma once

#include <QGraphicsView>

class QSinglePointEvent;

namespace a320 {

class Stage;

/// Shows the stage as large as fits, keeping its aspect, and feeds it the user's input.
class StageWindow : public QGraphicsView {
public:
    explicit StageWindow(Stage& stage);
    ~StageWindow() override;

    /// Opens as large as fits the screen.
    void showFitted();

    /// The place of a stage point in the viewport.
    QPointF toViewport(QPointF stagePos) const;
    /// How often anything has been painted.
    int paintCount() const { return paintCount_; }

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent*) override {}

private:
    void fitStage();
    void updateCursor();
    void routePress(const QMouseEvent& event, const std::function<void()>& passToWidget);
    QPointF toStage(const QSinglePointEvent& event) const;
    bool overWidget() const;
    bool widgetHoldsPointer() const;

    Stage& stage_;
    bool touched_ = false;
    int paintCount_ = 0;
};

} // namespace a320
