// The canvas's balloon tooltip: the canvas size and its limits while the pointer rests on
// a canvas edge that can be dragged. White with dark blue text, shown 100 ms after it is
// activated and for 3 seconds at most.
#pragma once

#include <QLabel>
#include <QTimer>

class CCanvasToolTip : public QLabel {
public:
    explicit CCanvasToolTip(QWidget* pOwner);
    // Shows the text beside the screen point (after the initial delay); an empty text
    // hides the tooltip.
    void Activate(const QString& strText, const QPoint& ptGlobal);
    // The text shown or about to be shown; empty while inactive.
    QString ActiveText() const { return m_strActive; }

private:
    QWidget* m_pOwner;
    QString m_strActive;
    QPoint m_ptAt;
    QTimer m_initial;
    QTimer m_autoPop;
};
