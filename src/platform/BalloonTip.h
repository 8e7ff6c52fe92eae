// The editor's tooltip: one small window beside the pointer, with its own delays, margins,
// colours and greatest width, shared by the canvas, the plus-object library and the dialogs.
// A "tool" is whatever the pointer rests on (a widget, a grid cell, a canvas edge), named
// by a key; the tip follows the delays of the classic tooltip control:
//   - the initial delay runs from the moment the pointer reaches a tool;
//   - the tip hides by itself after the automatic-hiding time and stays hidden while the
//     pointer stays on that tool;
//   - moving straight from a tool whose tip is shown to another tool shows the next tip after
//     the re-show delay instead of the initial one.
// Text wraps at word breaks (or anywhere, for a word longer than a line) so that the whole
// window is never wider than the greatest width.
#pragma once

#include "platform/WinTypes.h"

#include <QMargins>
#include <QPointer>
#include <QTimer>
#include <QWidget>

struct TipStyle {
    int nInitialMs;
    int nAutoPopMs;
    int nReshowMs;
    QMargins margins;             // around the text: left, top, right, bottom
    COLORREF crBack = CLR_NONE_VALUE; // CLR_NONE_VALUE: the desktop's tooltip colours
    COLORREF crText = CLR_NONE_VALUE;
    int nMaxWidth = 512;          // of the whole window, frame included
};

// The delays a tooltip control has when nothing sets them: the double-click time to appear,
// ten times that shown, a fifth of it between tools.
TipStyle DefaultTipStyle();

class CBalloonTip : public QWidget {
    Q_OBJECT

public:
    CBalloonTip(QWidget* pOwner, const TipStyle& style);

    // The pointer rests on tool `key`, whose text is strText, at the screen point ptGlobal.
    // An empty text is the same as Deactivate.
    void Activate(quintptr key, const QString& strText, const QPoint& ptGlobal);
    // The pointer left every tool: the tip hides and nothing is pending.
    void Deactivate();
    // Every widget under pRoot that has a tooltip text shows it through this tip (read when
    // the pointer enters it) in place of the toolkit's own tooltip.
    void AttachWidgets(QWidget* pRoot);

    // The text shown or about to be shown; empty while inactive.
    QString ActiveText() const { return m_strActive; }
    QString Text() const { return m_strShown; }
    const TipStyle& Style() const { return m_style; }
    // What the tip's timers wait for: the delay before the tip shows (-1 while none is
    // pending) and how long the shown tip stays (-1 while it is not shown).
    int ShowDelayMs() const { return m_initial.isActive() ? m_initial.interval() : -1; }
    int AutoHideMs() const { return m_autoPop.isActive() ? m_autoPop.interval() : -1; }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void ShowNow();
    QRect TextRect(const QString& strText) const;
    int TextFlags(const QString& strText) const;

    QPointer<QWidget> m_pOwner;
    TipStyle m_style;
    quintptr m_key = 0;
    QString m_strActive;
    QString m_strShown;
    QPoint m_ptAt;
    QTimer m_initial;
    QTimer m_autoPop;
};

// The tip of a dialog's controls: a CBalloonTip of the default style, belonging to the
// dialog, attached to every control of it made so far.
CBalloonTip* AttachDialogTips(QWidget* pDialog);
