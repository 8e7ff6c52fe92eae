// Every "within N pixels" rule of the canvas, at N and at N + 1, reached through the widget
// the way the user reaches it: the drags whose release near the grab is a click (nothing
// changes, no undo step), and the presses that hit a thing only near it.
#include "ArcPattern.h"
#include "DecoViewFixture.h"

#include "document/InsertTools.h"

#include <QTest>

#include <functional>

namespace {

class PixelRules : public DecoViewFixture {
protected:
    void Renew()
    {
        FreshDocument();
        m_view->ResetDocument();
        m_view->OnInitialUpdate();
    }

    void Press(QPoint p) { QTest::mousePress(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, p); }
    void Release(QPoint p) { QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, p); }
};

struct Rule {
    const char* name;
    int n; // the rule's reach in pixels
    // Within n pixels it acts (a press near a thing takes it) rather than n + 1 pixels
    // away (a drag released near its grab is a click).
    bool bNearActs;
    bool bUndo; // acting takes one undo step
    // Sets the document up and reaches the rule at d pixels; TRUE when it acted.
    std::function<bool(int d)> fnAt;
};

TEST_F(PixelRules, EveryRuleAtItsLimitAndOnePixelBeyond)
{
    // A release of a move drag near where it grabbed, along x and along y.
    const auto moved = [this](QPoint grab, QPoint d, const std::function<POINT()>& fnWhere) {
        Back();
        const POINT before = fnWhere();
        Drag(grab, grab + d);
        const POINT after = fnWhere();
        return before.x != after.x || before.y != after.y;
    };
    const auto node = [this, moved](QPoint d) {
        const int n = NewNode(300, 200);
        return moved(ClientOf(310, 205), d, [n] { return POINT{Rec(n).xCenter, Rec(n).yCenter}; });
    };
    const auto textRect = [this, moved](QPoint d) {
        const int n = NewNode(300, 200);
        SetText(n, QStringLiteral("abc"));
        Rec(n).bTextSeparate = TRUE;
        Rec(n).rcText = RECT{400, 300, 480, 340};
        return moved(ClientOf(440, 320), d, [n] { return POINT{Rec(n).rcText.left, Rec(n).rcText.top}; });
    };
    const auto arc = [this, moved](QPoint d) {
        const int a = AddArc(ARC_STRAIGHT, POINT{100, 300}, POINT{250, 300});
        return moved(ClientOf(175, 300), d, [a] { return Rec(a).aptEnd[0]; });
    };
    const auto decoText = [this, moved](QPoint d) {
        const int t = AddDecoText(300, 200);
        for (int& m : Rec(t).anMargin)
            m = 0;
        DecoText().Make3DText(t);
        Rec(t).nHalfWidth = 100;
        Rec(t).nHalfHeight = 50;
        m_view->SelectAsMain(t);
        return moved(QPoint(230, 170), d, [t] { return POINT{Rec(t).xCenter, Rec(t).yCenter}; });
    };
    const auto arcEnd = [this, moved](QPoint d) {
        const int a = AddArc(ARC_STRAIGHT, POINT{100, 300}, POINT{250, 300});
        return moved(ClientOf(250, 300), d, [a] { return Rec(a).aptEnd[1]; });
    };
    const auto pattern = [this, moved](QPoint d) {
        const int a = AddArc(ARC_STRAIGHT, POINT{300, 250}, POINT{700, 250});
        GiveArcPattern(a, 300, 100);
        Back();
        return moved(PatternCentre(*m_view, a), d, [a] { return POINT{Rec(a).nPatternDistance, Rec(a).nPatternInner}; });
    };
    const auto resize = [this, moved](QPoint d) {
        const BOOL bRound = theApp.m_bDspRound;
        theApp.m_bDspRound = FALSE; // the rotation circle would take the corner's press
        const int n = NewNode(300, 200);
        m_view->SelectAsMain(n);
        const bool bMoved = moved(ClientOf(350, 240), d, [n] { return POINT{Rec(n).nHalfWidth, Rec(n).nHalfHeight}; });
        theApp.m_bDspRound = bRound;
        return bMoved;
    };
    const auto console = [this, moved](QPoint d) {
        theApp.m_docHeader.xZoomConsole = 300;
        theApp.m_docHeader.yZoomConsole = 300;
        m_view->m_bConsoleShown = TRUE;
        return moved(QPoint(300, 300), d, [] {
            return POINT{theApp.m_docHeader.xZoomConsole, theApp.m_docHeader.yZoomConsole};
        });
    };
    const auto canvasEdge = [this, moved](QPoint d) {
        m_messages.answer = IDYES;
        theApp.m_docHeader.nCanvasWidth = 1000;
        m_view->UpdateScrollSizes();
        return moved(ClientOf(1000, 200), QPoint(d.x(), 0), [] { return POINT{theApp.m_docHeader.nCanvasWidth, 0}; });
    };
    // A band drawn with an insert tool, 3 pixels high: the tool's object or nothing.
    const auto band = [this](QPoint d) {
        theApp.m_nInsertTool = TOOL_TEXT;
        const int before = theApp.m_docHeader.nObjectCount;
        Drag(ClientOf(300, 300), ClientOf(300, 300) + QPoint(d.x(), 3));
        theApp.m_nInsertTool = TOOL_EDIT;
        return theApp.m_docHeader.nObjectCount != before;
    };
    // A press d pixels outside a node's rotation ring.
    const auto ring = [this](int d) {
        const int n = NewNode(300, 200);
        m_view->SelectAsMain(n);
        Back();
        Press(ClientOf(300, 200 - Rec(n).nRoundRadius - d));
        const bool bRotating = m_view->m_bNodeRotate;
        Release(ClientOf(300, 200 - Rec(n).nRoundRadius - d));
        return bRotating;
    };
    // A press d pixels left of the canvas's right edge.
    const auto rightEdge = [this](int d) {
        const QPoint p = ClientOf(theApp.m_docHeader.nCanvasWidth - d, 200);
        Press(p);
        const bool bDragging = m_view->m_bCanvasWidthDrag;
        Release(p);
        return bDragging;
    };

    // The move d pixels along x with y at the reach n: at d = n both directions are at
    // the reach, one pixel further x is beyond it.
    const auto both = [](int n, const std::function<bool(QPoint)>& fnMove) {
        return [n, fnMove](int d) { return fnMove(QPoint(d, -n)); };
    };
    const Rule rules[] = {
        {"node move release", 2, false, true, both(2, node)},
        {"text rectangle move release", 2, false, true, both(2, textRect)},
        {"arc move release", 2, false, true, both(2, arc)},
        {"decorated text move release", 2, false, true, both(2, decoText)},
        {"arc end drag", 3, false, true, both(3, arcEnd)},
        {"arc pattern drag", 3, false, true, both(3, pattern)},
        {"resize release", 4, false, true, both(4, resize)},
        {"zoom console drag", 3, false, false, both(3, console)},
        {"canvas edge drag", 2, false, true, both(2, canvasEdge)},
        {"insert band", 10, false, true, both(10, band)},
        {"rotation ring press", 5, true, true, ring},
        {"canvas edge press", 3, true, false, rightEdge},
    };
    for (const Rule& rule : rules) {
        for (const int d : {rule.n, rule.n + 1}) {
            SCOPED_TRACE(::testing::Message() << rule.name << " at " << d << " pixels");
            Renew();
            const int undo = m_view->m_nUndoCount;
            const bool acted = rule.fnAt(d);
            EXPECT_EQ(acted, rule.bNearActs ? d <= rule.n : d > rule.n);
            if (rule.bUndo) {
                EXPECT_EQ(m_view->m_nUndoCount - undo, acted ? 1 : 0);
            }
        }
    }
}

} // namespace
