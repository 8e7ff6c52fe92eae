// Paints a command's picture at whatever size and state it is asked for, when it is asked
// for, so that building the ribbon paints nothing in advance.
#pragma once

#include <QIconEngine>
#include <QPixmap>

#include <map>
#include <tuple>

class CRibbonIconEngine : public QIconEngine {
public:
    explicit CRibbonIconEngine(int nID) : m_nID(nID) {}

    void paint(QPainter* pPainter, const QRect& rc, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    int m_nID;
    std::map<std::tuple<int, int, int>, QPixmap> m_cache; // (width, height, mode)
};
