// An icon whose picture is made the first time it is shown: a ribbon gallery builds its
// item buttons at start-up, and most of them are on pages the user may never open.
#pragma once

#include <QIcon>
#include <QIconEngine>

#include <functional>

class CDeferredIconEngine : public QIconEngine {
public:
    explicit CDeferredIconEngine(std::function<QPixmap()> fnMake) : m_fnMake(std::move(fnMake)) {}

    void paint(QPainter* pPainter, const QRect& rc, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    // The icon of the picture, made on the first call; it behaves as an icon made from
    // the picture at once would.
    QIcon& Made();

    std::function<QPixmap()> m_fnMake;
    QIcon m_icon;
    bool m_bMade = false;
};
