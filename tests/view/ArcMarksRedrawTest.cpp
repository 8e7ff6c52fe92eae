// Tab from connector to connector: a connector selected or no longer selected changes by
// its marks alone (its ends, its handles, a curve's dotted guides, a lightning's ring), and
// the repaint paints where they went and where they go, not the connector's whole bound:
// a pixel put into the buffer within that bound, away from the line and its marks, stays.
// Each repaint is limited and shows what a paint of the whole buffer shows.
#include "DecoViewFixture.h"

#include "WholePaintCheck.h"

#include <QTest>

#include <cmath>
#include <vector>

namespace {

class ArcMarksRedrawTest : public DecoViewFixture {
protected:
    void SetUp() override
    {
        DecoViewFixture::SetUp();
        // Long diagonals, one under the other: each bound has corners far from its line.
        const int kinds[] = {ARC_STRAIGHT, ARC_CURVE1, ARC_WAVE, ARC_LIGHTNING, ARC_JAGGED_WAVE};
        int y = 40;
        for (const int kind : kinds) {
            m_arcs.push_back(AddArc(kind, POINT{60, y}, POINT{820, y + 90}));
            y += 110;
        }
        m_view->m_bConsoleShown = FALSE;
        Resize(960, 760);
        SettleEvents();
    }

    // The points arc i's line and marks run through (client pixels): its path, its
    // handles and the guides between them.
    std::vector<QPoint> LineAndMarks(int i) const
    {
        const ObjectWork& w = theApp.m_pObjectWork[i];
        std::vector<QPoint> points;
        const POINT s = m_view->GetScrollPosition();
        const auto add = [&](POINT p) { points.push_back(QPoint(p.x - s.x, p.y - s.y)); };
        for (const POINT& p : w.ptOutline) {
            if (p.x == -1 && p.y == -1)
                break;
            add(p);
        }
        std::vector<POINT> chain{POINT{w.rcArc.left, w.rcArc.top}};
        for (const POINT& p : w.ptHandle) {
            if (p.x == -1 && p.y == -1)
                break;
            chain.push_back(p);
        }
        chain.push_back(POINT{w.rcArc.right, w.rcArc.bottom});
        for (size_t k = 0; k + 1 < chain.size(); ++k) {
            for (int t = 0; t <= 32; ++t)
                add(POINT{chain[k].x + (chain[k + 1].x - chain[k].x) * t / 32, chain[k].y + (chain[k + 1].y - chain[k].y) * t / 32});
        }
        return points;
    }

    // A client point within the bounds of arcs a and b farthest from both lines and all
    // their marks.
    QPoint AwayFromBoth(int a, int b, int& distance) const
    {
        std::vector<QPoint> near = LineAndMarks(a);
        const std::vector<QPoint> more = LineAndMarks(b);
        near.insert(near.end(), more.begin(), more.end());
        QRect bound;
        for (const int i : {a, b}) {
            for (const QPoint& p : LineAndMarks(i))
                bound |= QRect(p, QSize(1, 1));
        }
        QPoint best;
        distance = -1;
        for (int y = bound.top(); y <= bound.bottom(); y += 4) {
            for (int x = bound.left(); x <= bound.right(); x += 4) {
                int least = INT_MAX;
                for (const QPoint& p : near)
                    least = std::min(least, static_cast<int>(std::hypot(p.x() - x, p.y() - y)));
                if (least > distance) {
                    distance = least;
                    best = QPoint(x, y);
                }
            }
        }
        return best;
    }

    std::vector<int> m_arcs;
};

TEST_F(ArcMarksRedrawTest, TabFromConnectorToConnectorRepaintsOnlyTheirMarks)
{
    Client();
    // A click on the first connector's line selects it.
    const std::vector<QPoint> first = LineAndMarks(m_arcs[0]);
    Click(first[first.size() / 4]);
    SettleEvents();
    ASSERT_EQ(theApp.m_docHeader.nMainSel, m_arcs[0]);
    for (size_t k = 1; k < m_arcs.size(); ++k) {
        SCOPED_TRACE(k);
        int distance = 0;
        const QPoint away = AwayFromBoth(m_arcs[k - 1], m_arcs[k], distance);
        ASSERT_GE(distance, 60);
        QImage& buffer = const_cast<QImage&>(m_view->BackBuffer());
        const QRgb under = buffer.pixel(away);
        buffer.setPixel(away, qRgb(1, 2, 3));
        RedrawLog log;
        QTest::keyClick(m_view.get(), Qt::Key_Tab);
        SettleEvents();
        EXPECT_EQ(theApp.m_docHeader.nMainSel, m_arcs[k]);
        const QStringList lines = RedrawLog::Lines();
        ASSERT_FALSE(lines.isEmpty());
        for (const QString& line : lines)
            EXPECT_TRUE(line.startsWith(QStringLiteral("limited"))) << line.toStdString();
        EXPECT_EQ(PixelAt(m_view->BackBuffer(), away.x(), away.y()), RGB(1, 2, 3)) << "repainted at " << away.x() << ", " << away.y();
        const_cast<QImage&>(m_view->BackBuffer()).setPixel(away, under);
        ExpectShownAsWholePaint(*m_view, [this] { return Client(); });
    }
}

} // namespace
