/*
 * Draws an icon by forwarding to an ordinary QIcon, which is built from the picture function at
 * the first paint, pixmap or size request and kept from then on.
 */
#include "app/DeferredIconEngine.h"

QIcon& CDeferredIconEngine::Made()
{
    if (!m_bMade) {
        m_icon = QIcon(m_fnMake());
        m_bMade = true;
    }
    return m_icon;
}

void CDeferredIconEngine::paint(QPainter* pPainter, const QRect& rc, QIcon::Mode mode, QIcon::State state)
{
    Made().paint(pPainter, rc, Qt::AlignCenter, mode, state);
}

QPixmap CDeferredIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return Made().pixmap(size, mode, state);
}

QSize CDeferredIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return Made().actualSize(size, mode, state);
}

QIconEngine* CDeferredIconEngine::clone() const
{
    auto* copy = new CDeferredIconEngine(m_fnMake);
    // A clone taken before the first use will call the picture function for itself; a later one
    // starts with the finished icon.
    copy->m_icon = m_icon;
    copy->m_bMade = m_bMade;
    return copy;
}

QString CDeferredIconEngine::key() const
{
    return QStringLiteral("CDeferredIconEngine");
}
