// The actions of the redraw tests around one small node: a press that selects it, drops
// after moves of a few pixels, which carry its parts' edges across what lies round it,
// and a click on nothing; after each, the repaint must have been limited to parts and
// the window must show what a paint of the whole buffer shows.
#pragma once

#include "DecoViewFixture.h"

#include "WholePaintCheck.h"

#include <functional>
#include <initializer_list>

class NodeDropRedrawFixture : public DecoViewFixture {
protected:
    // The node at (420, 300) with the half size, over all added before it so that a press
    // at its centre takes it; then the window of 900 x 640 without the zoom console.
    void AddNodeOverAll(int halfW, int halfH, COLORREF crFill)
    {
        m_node = AddNode(SHAPE_RECT, 420, 300, halfW, halfH);
        Rec(m_node).fillFace.nFillKind = FILL_SOLID;
        Rec(m_node).fillFace.crFill = crFill;
        Rec(m_node).crLine = RGB(40, 40, 90);
        Rec(m_node).nLineWidth = 2;
        AsInserted(m_node);
        m_view->m_bConsoleShown = FALSE;
        Resize(900, 640);
        SettleEvents();
    }

    void ExpectLimited(const char* action, const std::function<void()>& act)
    {
        ExpectLimitedRedraw(*m_view, action, act, [this] { return Client(); });
    }

    QPoint Centre() const { return ClientOf(Rec(m_node).xCenter, Rec(m_node).yCenter); }

    // The press on the node (m_node, which a press at its centre must take), the drops
    // after the moves, the click at `nothing`.
    void PressDropAndClick(std::initializer_list<QPoint> moves, QPoint nothing)
    {
        ASSERT_EQ(m_view->HitTestObjects(FALSE, POINT{Centre().x(), Centre().y()}).nObject, m_node)
            << "the press takes the node";
        ExpectLimited("press that selects the node", [&] { Press(Centre()); });
        Release(Centre());
        SettleEvents();
        for (const QPoint& by : moves) {
            ExpectLimited("drop after a move", [&] {
                const QPoint at = Centre();
                Press(at);
                SendMouseMove(m_view->viewport(), at + by / 2);
                SendMouseMove(m_view->viewport(), at + by);
                Release(at + by);
            });
        }
        ExpectLimited("click on nothing", [&] { Click(nothing); });
    }

    int m_node = -1;
};
