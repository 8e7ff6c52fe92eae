/*
 * Supplies a command's picture as a square pixmap, painted on first request and then kept by side
 * and mode. paint goes through pixmap, so both share the cache, and a clone starts with an empty
 * one.
 */
#include "app/RibbonIconEngine.h"

#include "app/RibbonIcons.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

void CRibbonIconEngine::paint(QPainter* pPainter, const QRect& rc, QIcon::Mode mode, QIcon::State state)
{
    pPainter->drawPixmap(rc, pixmap(rc.size(), mode, state));
}

QPixmap CRibbonIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State)
{
    const int side = qMin(size.width(), size.height());
    if (side <= 0)
        return QPixmap();
    const auto key = std::make_tuple(side, side, static_cast<int>(mode));
    if (const auto it = m_cache.find(key); it != m_cache.end())
        return it->second;
    QPixmap pm = RibbonIconPixmap(m_nID, side);
    // The disabled look is derived from the normal picture by the application's style; a null
    // pixmap, from a command without a picture, is cached as it is.
    if (!pm.isNull() && mode == QIcon::Disabled) {
        QStyleOption opt;
        opt.palette = QApplication::palette();
        pm = QApplication::style()->generatedIconPixmap(QIcon::Disabled, pm, &opt);
    }
    m_cache.emplace(key, pm);
    return pm;
}

QSize CRibbonIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    const int side = qMin(size.width(), size.height());
    return QSize(side, side);
}

QIconEngine* CRibbonIconEngine::clone() const
{
    return new CRibbonIconEngine(m_nID);
}

QString CRibbonIconEngine::key() const
{
    return QStringLiteral("CRibbonIconEngine");
}
