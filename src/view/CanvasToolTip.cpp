/*
 * Two single-shot timers drive the label: Activate stores the text and point and starts the first,
 * whose timeout shows the label and starts the second, which hides it.
 */
#include "view/CanvasToolTip.h"

namespace {
constexpr int kInitialDelayMs = 100;
constexpr int kAutoPopMs = 3000;
constexpr int kOffset = 16; // below and right of the pointer, clear of the cursor
} // namespace

CCanvasToolTip::CCanvasToolTip(QWidget* pOwner)
    : QLabel(pOwner, Qt::ToolTip | Qt::FramelessWindowHint)
    , m_pOwner(pOwner)
{
    setObjectName(QStringLiteral("CanvasToolTip"));
    setStyleSheet(QStringLiteral("QLabel { background: #ffffff; color: #003366; border: 1px solid #003366;"
                                 " border-radius: 6px; padding: 1px 2px 1px 2px; }"));
    m_initial.setSingleShot(true);
    m_initial.setInterval(kInitialDelayMs);
    m_autoPop.setSingleShot(true);
    m_autoPop.setInterval(kAutoPopMs);
    QObject::connect(&m_initial, &QTimer::timeout, this, [this] {
        if (m_strActive.isEmpty() || !m_pOwner->isVisible())
            return;
        setText(m_strActive);
        adjustSize();
        move(m_ptAt + QPoint(kOffset, kOffset));
        show();
        // Restarts a countdown still running from an earlier text, so the new one gets its full
        // time.
        m_autoPop.start();
    });
    QObject::connect(&m_autoPop, &QTimer::timeout, this, &QWidget::hide);
}

void CCanvasToolTip::Activate(const QString& strText, const QPoint& ptGlobal)
{
    // Stored before the same-text return, so a tooltip still waiting appears at the latest point,
    // while one already shown stays put.
    m_ptAt = ptGlobal;
    if (strText.isEmpty()) {
        // Auto-hiding leaves this text set, so the same text shows again only after an empty or
        // different one.
        m_strActive.clear();
        m_initial.stop();
        m_autoPop.stop();
        hide();
        return;
    }
    // Resting on the same edge keeps the tooltip as it is (it pops once).
    if (strText == m_strActive)
        return;
    m_strActive = strText;
    hide();
    m_initial.start();
}
