/*
 * Shows a text tip some time after the pointer enters a tool and takes it away again. eventFilter
 * turns widget events into Activate and Deactivate; Activate starts m_initial, whose timeout runs
 * ShowNow, and that starts m_autoPop, whose timeout hides the tip. m_key and m_strActive name the
 * tool the tip belongs to. They outlast a hidden tip, so the same tool does not raise it again
 * until Deactivate clears them.
 */
#include "platform/BalloonTip.h"

#include <QEnterEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStyleHints>
#include <QToolTip>

#include <algorithm>

namespace {

constexpr int kFrame = 1;            // the one-pixel frame around the text
constexpr QPoint kOffset(16, 16);    // below and right of the pointer, clear of the cursor

QColor ColorOr(COLORREF c, const QColor& fallback)
{
    return c == CLR_NONE_VALUE ? fallback : QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

} // namespace

// Every delay follows the user's double-click interval: 400 ms gives 400, 4000 and 80 ms.
TipStyle DefaultTipStyle()
{
    const int initial = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    return TipStyle{initial, initial * 10, initial / 5, QMargins(2, 1, 2, 1)};
}

// The owner is also the Qt parent and deletes the tip. Without an owner nothing is watched here
// and ShowNow shows nothing.
CBalloonTip::CBalloonTip(QWidget* pOwner, const TipStyle& style)
    : QWidget(pOwner, Qt::ToolTip | Qt::FramelessWindowHint)
    , m_pOwner(pOwner)
    , m_style(style)
{
    setObjectName(QStringLiteral("BalloonTip"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Mouse events pass through, so a tip lying under the pointer does not take it away from the
    // tool.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(QToolTip::font());
    // Timers that never fire early: the delays are what the user waits for.
    m_initial.setSingleShot(true);
    m_initial.setTimerType(Qt::PreciseTimer);
    m_autoPop.setSingleShot(true);
    m_autoPop.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_initial, &QTimer::timeout, this, [this] { ShowNow(); });
    // Hidden by itself, the tip stays hidden while the pointer stays on the same tool.
    QObject::connect(&m_autoPop, &QTimer::timeout, this, &QWidget::hide);
    if (pOwner)
        pOwner->installEventFilter(this);
}

// A repeated call with the same key and text changes nothing: it neither restarts the delay nor
// moves the tip. Empty text acts as Deactivate.
void CBalloonTip::Activate(quintptr key, const QString& strText, const QPoint& ptGlobal)
{
    if (strText.isEmpty()) {
        Deactivate();
        return;
    }
    if (key == m_key && strText == m_strActive)
        return;
    // Read before hide() below; a tip that replaces a visible one comes after the reshow delay.
    const bool bFollowsShownTip = isVisible();
    m_key = key;
    m_strActive = strText;
    m_ptAt = ptGlobal;
    m_autoPop.stop();
    hide();
    m_initial.start(bFollowsShownTip ? m_style.nReshowMs : m_style.nInitialMs);
}

void CBalloonTip::Deactivate()
{
    m_key = 0;
    m_strActive.clear();
    m_initial.stop();
    m_autoPop.stop();
    hide();
}

// Covers the widgets that exist at the time of the call, at any depth. Installing the filter twice
// on the owner does no harm, as Qt only moves it to the front. The tip is itself a child and is
// left out.
void CBalloonTip::AttachWidgets(QWidget* pRoot)
{
    pRoot->installEventFilter(this);
    for (QWidget* w : pRoot->findChildren<QWidget*>()) {
        if (w != this)
            w->installEventFilter(this);
    }
}

bool CBalloonTip::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Tested before the tool tip text, since the owner need not have one of its own.
    if (pWatched == m_pOwner && pEvent->type() == QEvent::Hide) {
        Deactivate();
        return false;
    }
    auto* w = qobject_cast<QWidget*>(pWatched);
    if (!w || w->toolTip().isEmpty())
        return false;
    const quintptr key = reinterpret_cast<quintptr>(w);
    switch (pEvent->type()) {
    case QEvent::ToolTip: return true; // this tip shows it, not the toolkit's
    case QEvent::Enter:
        Activate(key, w->toolTip(), static_cast<QEnterEvent*>(pEvent)->globalPosition().toPoint());
        break;
    case QEvent::Leave:
    case QEvent::Hide:
        // Another tool may have become active meanwhile, and its tip must not be cleared by this
        // one's leaving.
        if (m_key == key)
            Deactivate();
        break;
    case QEvent::MouseButtonPress:
        // A click puts the tip away until the pointer comes back to the tool.
        m_initial.stop();
        m_autoPop.stop();
        hide();
        break;
    default: break;
    }
    return false;
}

// Measuring and painting both take their flags from here, so the lines break at the same places.
// The height of 1 << 20 stands for no limit.
int CBalloonTip::TextFlags(const QString& strText) const
{
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs;
    const int room = m_style.nMaxWidth - m_style.margins.left() - m_style.margins.right() - 2 * kFrame;
    // A word longer than a line is broken anywhere rather than widening the tip.
    const QRect words = fontMetrics().boundingRect(QRect(0, 0, room, 1 << 20), flags | Qt::TextWordWrap, strText);
    return flags | (words.width() > room ? Qt::TextWrapAnywhere : Qt::TextWordWrap);
}

QRect CBalloonTip::TextRect(const QString& strText) const
{
    const int room =
        std::max(1, m_style.nMaxWidth - m_style.margins.left() - m_style.margins.right() - 2 * kFrame);
    QRect r = fontMetrics().boundingRect(QRect(0, 0, room, 1 << 20), TextFlags(strText), strText);
    r.setWidth(std::min(r.width(), room));
    return r;
}

// The text is copied to m_strShown, which painting uses, so a later change of m_strActive does not
// alter a tip already laid out.
void CBalloonTip::ShowNow()
{
    if (m_strActive.isEmpty() || !m_pOwner || !m_pOwner->isVisible())
        return;
    m_strShown = m_strActive;
    const QRect text = TextRect(m_strShown);
    const QMargins& m = m_style.margins;
    resize(text.width() + m.left() + m.right() + 2 * kFrame, text.height() + m.top() + m.bottom() + 2 * kFrame);
    QPoint at = m_ptAt + kOffset;
    if (const QScreen* screen = QGuiApplication::screenAt(m_ptAt)) {
        const QRect room = screen->availableGeometry();
        // The left edge wins when the tip is wider than the screen. On a screen 1920 wide, a tip
        // of 200 wanted at 1916 moves to 1720.
        at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - width())));
        if (at.y() + height() > room.bottom() + 1)
            at.setY(m_ptAt.y() - height() - 2); // above the pointer when there is no room below
    }
    move(at);
    show();
    update();
    m_autoPop.start(m_style.nAutoPopMs);
}

void CBalloonTip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor back = ColorOr(m_style.crBack, palette().color(QPalette::ToolTipBase));
    const QColor ink = ColorOr(m_style.crText, palette().color(QPalette::ToolTipText));
    painter.fillRect(rect(), back);
    painter.setPen(ink);
    // A one-pixel pen draws the right and bottom sides one past the rectangle, hence the cut of 1.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QMargins& m = m_style.margins;
    // Takes off exactly the margins and frame that ShowNow added, leaving the measured text size.
    const QRect text = rect().marginsRemoved(m).adjusted(kFrame, kFrame, -kFrame, -kFrame);
    painter.drawText(text, TextFlags(m_strShown), m_strShown);
}

// To be called once the dialog's controls exist. The dialog owns the returned tip, so the caller
// does not delete it.
CBalloonTip* AttachDialogTips(QWidget* pDialog)
{
    auto* tip = new CBalloonTip(pDialog, DefaultTipStyle());
    tip->AttachWidgets(pDialog);
    return tip;
}
