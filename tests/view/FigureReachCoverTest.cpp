// Every object the editor makes (each insert tool, each kind of connector, a picture
// pasted from another program, plus objects, decorated texts, decoration frames, flares),
// in each state the property pane gives it, drawn alone on an image reaching well past
// the canvas: every pixel it touches lies within the reach a redraw keeps for it (its
// figure's, its text's and, selected, its marks'), so that where it changes is known and
// the redraws after it stay limited to parts.
#include "ViewFixture.h"
#include "WholePaintCheck.h"

#include "app/CorvinDoc.h"
#include "decotext/3DText.h"
#include "decotext/DecoFrame.h"
#include "decotext/FlarePictures.h"
#include "document/DisplaySwitches.h"
#include "document/InsertTools.h"
#include "document/ParamSlots.h"
#include "edit/InsertGroups.h"
#include "shapes/DocumentRenderer.h"
#include "view/CanvasDamage.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegion>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

// The document's canvas and where each object is made on it (canvas pixels).
constexpr int kCanvasW = 900;
constexpr int kCanvasH = 700;
constexpr int kX1 = 390, kY1 = 310, kX2 = 510, kY2 = 390;
// How far the image reaches past the canvas on every side, and its ground: no object
// draws this colour.
constexpr int kAround = 400;
constexpr QRgb kGround = 0xFF0B1D2Fu;

struct Kind {
    std::string name;
    std::function<bool(CCorvinView&)> make;
};

struct State {
    const char* name;
    bool (*applies)(const ObjectRecord&);
    void (*apply)(ObjectRecord&);
};

bool Any(const ObjectRecord&)
{
    return true;
}
bool Picture(const ObjectRecord& o)
{
    return o.nKind == OBJ_NODE && o.nShape == SHAPE_IMAGE;
}
bool PlusNode(const ObjectRecord& o)
{
    return o.nKind == OBJ_NODE && o.nShape >= SHAPE_PLUS_BASE;
}
bool Node(const ObjectRecord& o)
{
    return o.nKind == OBJ_NODE;
}
bool NodeOrArc(const ObjectRecord& o)
{
    return o.nKind == OBJ_NODE || o.nKind == OBJ_ARC;
}
bool DecoText(const ObjectRecord& o)
{
    return o.nKind == OBJ_TEXT;
}

void SetShadow(ObjectRecord& o, int dx, int dy, int size, int blur)
{
    o.crShadow = RGB(70, 70, 90);
    o.nShadowDx = dx;
    o.nShadowDy = dy;
    o.nShadowSize = size;
    o.anParam[PARAM_SHADOW_BLUR] = blur;
}

// A decorated text of a common size (its picture stretched over the box).
void SmallBox(ObjectRecord& o)
{
    o.nHalfWidth = 60;
    o.nHalfHeight = 22;
}

void SmallAndUnshadowed(ObjectRecord& o)
{
    SmallBox(o);
    o.crShadow = CLR_NONE_VALUE;
}

void SetText(ObjectRecord& o, const QString& text)
{
    Sjis::CopyToField(o.szText, sizeof o.szText, Sjis::FromUnicode(text));
    o.bWordWrap = FALSE;
    o.nFontSize = 18;
}

const State kStates[] = {
    {"as made", Any, [](ObjectRecord&) {}},
    {"cast shadow", Any, [](ObjectRecord& o) { SetShadow(o, 40, -35, 150, 0); }},
    {"blurred shadow", Any, [](ObjectRecord& o) { SetShadow(o, -25, 30, 70, 8); }},
    {"turned", Any, [](ObjectRecord& o) { o.dAngle = 0.9; }},
    {"text", NodeOrArc, [](ObjectRecord& o) { SetText(o, QStringLiteral("はみ出す長い文字の列 Text")); }},
    {"separated text", NodeOrArc, [](ObjectRecord& o) {
         SetText(o, QStringLiteral("別枠の文字"));
         o.bTextSeparate = TRUE;
         o.bTextLink = TRUE;
         o.rcText = RECT{560, 200, 680, 250};
         o.crTextRectFill = RGB(220, 240, 255);
         o.crTextRectLine = RGB(0, 0, 0);
         o.nTextRectLineWidth = 4;
         o.crTextRectShadow = RGB(60, 60, 60);
         o.nTextRectShadowDx = 8;
         o.nTextRectShadowDy = 8;
     }},
    // Hooks as wide as the pane makes them, about a thin line: they reach past it, and at a
    // sharp corner (a cube's, a star's) far past it.
    {"hook corners", Node, [](ObjectRecord& o) {
         o.bPattern = TRUE;
         o.nPatternKind = 0;
         o.nPatternWidth = 99;
         o.nPatternInner = 60;
         o.nPatternStartOuter = 80;
         o.nPatternHeight = 40;
         o.nPatternDistance = 99;
         o.nPatternRound = 50;
         o.nPatternLineWidth = 3;
         o.nLineWidth = 1;
         o.fillPattern.nFillKind = FILL_SOLID;
         o.fillPattern.crFill = RGB(200, 60, 60);
     }},
    {"plus object corners", Node, [](ObjectRecord& o) {
         o.bPattern = TRUE;
         o.nPatternKind = 6;
         o.nPatternWidth = 30;
         o.nPatternHeight = 25;
         o.nPatternInner = 15;
         o.nPatternLineWidth = 2;
         o.fillPattern.nFillKind = FILL_LIGHT_RANDOM;
     }},
    {"edge patterns", Node, [](ObjectRecord& o) {
         for (EdgeRecord& e : o.aEdge) {
             e.bPattern = TRUE;
             e.nPatternKind = 4;
             e.nPatternWidth = 60;
             e.nPatternHeight = 50;
             e.nPatternPosH = 20;
             e.nPatternPosV = 25;
             e.nPatternMirror = 200;
             e.nPatternLineWidth = 2;
             e.fill.nFillKind = FILL_SOLID;
             e.fill.crFill = RGB(60, 160, 60);
         }
     }},
    {"thick triple mitred line", NodeOrArc, [](ObjectRecord& o) {
         o.crLine = RGB(20, 20, 120);
         o.nLineWidth = 14;
         o.nLineStyle = LINE_TRIPLE;
         o.nLineJoin = LINEJOIN_MITER;
     }},
    {"random line and face", NodeOrArc, [](ObjectRecord& o) {
         o.crLine = RGB(20, 20, 120);
         o.nLineWidth = 6;
         o.nLineStyle = LINE_LIGHT_RANDOM;
         o.fillFace.nFillKind = FILL_DARK_RANDOM;
     }},
    // A decorated text's letter handles as its pane and handles set them: slanted and bent
    // each way (the baseline's ends past the letters, the curve and its middle handle off
    // them), written down its side, inside wide margins or past the box; its circles as
    // large as they are made, or hidden on a flat box (the values above the handles stand
    // out alone). Each on a box of a common size; but for the first, without a shadow, so
    // that the figure's reach leaves the marks out.
    {"small", DecoText, SmallBox},
    {"slanted and bent", DecoText, [](ObjectRecord& o) {
         SmallAndUnshadowed(o);
         o.anParam[25] = 30; // the slant
         o.anParam[26] = 40; // the bend
     }},
    {"flat, no circles", DecoText, [](ObjectRecord& o) {
         SmallAndUnshadowed(o);
         o.nHalfHeight = 5;
         o.anParam[25] = 0;
         o.anParam[26] = 0;
         DisplaySwitches().m_bDspRound = FALSE;
     }},
    {"slanted back, bent down, turned", DecoText, [](ObjectRecord& o) {
         SmallAndUnshadowed(o);
         o.anParam[25] = -200;
         o.anParam[26] = -170;
         o.dAngle = 2.1;
     }},
    {"vertical, bent", DecoText, [](ObjectRecord& o) {
         SmallAndUnshadowed(o);
         o.nTextDirection = 1;
         o.anParam[25] = 90;
         o.anParam[26] = -200;
     }},
    {"margins in and out, large circles", DecoText, [](ObjectRecord& o) {
         SmallAndUnshadowed(o);
         o.anMargin[0] = 60;
         o.anMargin[1] = -40;
         o.anMargin[2] = -90;
         o.anMargin[3] = 30;
         o.anParam[26] = 120;
         o.nRoundRadius = 140;
         C3DText::Get().m_nRoundR1 = 140;
         C3DText::Get().m_nRoundR2 = 130;
     }},
    {"keyed on black", Picture, [](ObjectRecord& o) { o.crTransparent = RGB(0, 0, 0); }},
    {"keyed on white", Picture, [](ObjectRecord& o) { o.crTransparent = RGB(255, 255, 255); }},
    {"translucent, black clear", Picture, [](ObjectRecord& o) {
         o.nTranslucency = 3;
         o.bBlackTransparent = TRUE;
     }},
    {"translucent, white clear, turned", Picture, [](ObjectRecord& o) {
         o.nTranslucency = 5;
         o.bBlackTransparent = FALSE;
         o.dAngle = 2.3;
     }},
    {"cut out", PlusNode, [](ObjectRecord& o) {
         o.bCutOut = TRUE;
         o.bCutOutOutline = TRUE;
         o.nCutOutMarginH = 25;
         o.nCutOutMarginV = 15;
     }},
    {"drawn 3 x 2, overlapping", PlusNode, [](ObjectRecord& o) {
         o.anParam[PARAM_MULTI_ACROSS] = 3;
         o.anParam[PARAM_MULTI_DOWN] = 2;
         o.anParam[PARAM_OVERLAP_ACROSS] = 30;
         o.anParam[PARAM_OVERLAP_DOWN] = 30;
         o.anParam[PARAM_STAGGER_ROWS] = 1;
     }},
    {"in perspective", PlusNode, [](ObjectRecord& o) {
         o.anParam[PARAM_MULTI_ACROSS] = 4;
         o.anParam[PARAM_MULTI_DOWN] = 3;
         o.anParam[PARAM_PERSPECTIVE] = 50;
         o.anParam[PARAM_VANISHING_POINT] = 40;
     }},
};

bool SeenSelected(const State& state)
{
    const std::string name = state.name;
    return name == "as made" || name == "turned" || name == "hook corners" || state.applies == DecoText;
}

class FigureReachCoverTest : public ViewFixture {
protected:
    // The states set the letter circles' radii and the circles' switch, which live outside
    // the document: the tests after these find them as they were.
    void SetUp() override
    {
        ViewFixture::SetUp();
        m_radii = {C3DText::Get().m_nRoundR1, C3DText::Get().m_nRoundR2};
        m_round = DisplaySwitches().m_bDspRound;
    }
    void TearDown() override
    {
        C3DText::Get().m_nRoundR1 = m_radii[0];
        C3DText::Get().m_nRoundR2 = m_radii[1];
        DisplaySwitches().m_bDspRound = m_round;
        ViewFixture::TearDown();
    }

    void NewDocument()
    {
        CCorvinDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        theApp.m_docHeader.nCanvasWidth = kCanvasW;
        theApp.m_docHeader.nCanvasHeight = kCanvasH;
        C3DText::Get().m_nRoundR1 = 50;
        C3DText::Get().m_nRoundR2 = 50;
        DisplaySwitches().m_bDspRound = TRUE;
        m_view->OnInitialUpdate();
    }

    // Every kind of object a user makes, each made as the editor makes it.
    static std::vector<Kind> Kinds()
    {
        std::vector<Kind> kinds;
        const auto byTool = [](int nTool) {
            return [nTool](CCorvinView& view) {
                theApp.m_nInsertTool = nTool;
                const BOOL made = view.InsertByMode(kX1, kY1, kX2, kY2);
                theApp.m_nInsertTool = TOOL_EDIT;
                return made != FALSE;
            };
        };
        std::vector<int> tools;
        for (int t = TOOL_TEXT; t <= TOOL_COMPASS; ++t)
            tools.push_back(t);
        for (int t = TOOL_ARROW; t <= TOOL_X_ARROW_4; ++t)
            tools.push_back(t);
        for (const int t : tools) {
            if (t == TOOL_DECO_TEXT || (ToolShape(t).nKind == 0 && !IsGroupTool(t)))
                continue;
            kinds.push_back({"tool " + std::to_string(t), byTool(t)});
        }
        // Every kind of connector, as the pane's kind row gives it to a line.
        for (int k = ARC_AUTO; k <= ARC_WIDE_CURVE; ++k) {
            kinds.push_back({"connector kind " + std::to_string(k), [k](CCorvinView& view) {
                                 if (!byToolArrow(view))
                                     return false;
                                 const int i = theApp.m_docHeader.nObjectCount - 1;
                                 Rec(i).nArcKind = k;
                                 theApp.m_arcSub.SetDefaultShapeParams(i);
                                 return true;
                             }});
        }
        kinds.push_back({"pasted picture", [](CCorvinView& view) { return PastePicture(view); }});
        for (int n = 0; n < 81; n += 8)
            kinds.push_back({"plus object " + std::to_string(n), byTool(TOOL_PLUS_BASE + n)});
        for (int n = 0; n < DECO_FRAME_COUNT; ++n)
            kinds.push_back({"decoration frame " + std::to_string(n), byTool(TOOL_DECO_FRAME_BASE + n)});
        for (const int preset : {0, 5, 11, 17}) {
            kinds.push_back({"decorated text " + std::to_string(preset),
                             [preset](CCorvinView& view) { return view.Insert3DText(preset) != FALSE; }});
        }
        for (const int flare : {0, 13, FLARE_COUNT - 1}) {
            kinds.push_back({"flare " + std::to_string(flare), [flare](CCorvinView& view) {
                                 return view.InsertFlare(flare, (kX1 + kX2) / 2, (kY1 + kY2) / 2, kX2, kY2) != FALSE;
                             }});
        }
        return kinds;
    }

    static bool byToolArrow(CCorvinView& view)
    {
        theApp.m_nInsertTool = TOOL_ARROW_LINE;
        const BOOL made = view.InsertByMode(kX1, kY1, kX2, kY2);
        theApp.m_nInsertTool = TOOL_EDIT;
        return made != FALSE;
    }

    // A PNG with clear and half-clear parts put on the clipboard as another program puts
    // it, pasted with Ctrl+V.
    static bool PastePicture(CCorvinView& view)
    {
        QImage png(150, 100, QImage::Format_ARGB32);
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x)
                png.setPixel(x, y, x < 40 ? qRgba(0, 0, 0, 0) : qRgba((x * 5) & 255, (y * 7) & 255, 90, y < 50 ? 255 : 128));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly) || !png.save(&buffer, "PNG"))
            return false;
        auto* data = new QMimeData;
        data->setData(QStringLiteral("image/png"), bytes);
        QGuiApplication::clipboard()->setMimeData(data);
        const int before = theApp.m_docHeader.nObjectCount;
        QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
        return theApp.m_docHeader.nObjectCount == before + 1;
    }

    // Paints every object of the document on an image reaching kAround past the zoomed
    // canvas, as the view paints its buffer, and keeps their reaches as a redraw does.
    // The pixels touched that lie outside every object's reach, as a region of canvas
    // pixels; `known` FALSE when an object has no reach.
    QRegion PixelsOutsideReach(bool& known)
    {
        const float z = theApp.m_docHeader.fZoom;
        const QSize canvas(static_cast<int>(kCanvasW * z), static_cast<int>(kCanvasH * z));
        QImage image(canvas + QSize(2 * kAround, 2 * kAround), QImage::Format_RGB32);
        image.fill(kGround);
        CanvasDamage damage;
        damage.BeginPaint("content", "place", {-1, -1, -1, -1, 0}, false);
        QPainter p(&image);
        p.translate(kAround, kAround);
        p.setBackgroundMode(Qt::TransparentMode);
        ComputeDocumentObjects(&p, {});
        damage.AfterCompute();
        RenderOptions options;
        options.bOutput = FALSE;
        options.bComputed = TRUE;
        ReportReachesTo(options, damage);
        DrawDocumentObjects(&p, options, CanvasTextures());
        p.end();
        damage.EndPaint(std::nullopt);
        QRegion reach;
        known = true;
        for (int i = 0; i < theApp.m_docHeader.nObjectCount; ++i) {
            const std::optional<QRect> one = damage.KeptReach(i);
            known = known && one.has_value();
            if (one)
                reach += *one;
        }
        QRegion outside;
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (row[x] == kGround)
                    continue;
                const QPoint at(x - kAround, y - kAround);
                if (!reach.contains(at))
                    outside += QRect(at, QSize(1, 1));
            }
        }
        return outside;
    }

    std::array<int, 2> m_radii{};
    BOOL m_round = TRUE;
};

TEST_F(FigureReachCoverTest, EveryPixelAnObjectTouchesLiesWithinItsReach)
{
    const std::vector<Kind> kinds = Kinds();
    for (const Kind& kind : kinds) {
        for (const State& state : kStates) {
            for (const bool selected : {false, true}) {
                // The plain state and those that move marks are looked at selected too:
                // the marks join the reach.
                if (selected && !SeenSelected(state))
                    continue;
                for (const float zoom : {0.75f, 1.5f}) {
                    SCOPED_TRACE(testing::Message() << kind.name << ", " << state.name << (selected ? ", selected" : "")
                                                    << ", zoom " << zoom);
                    NewDocument();
                    ASSERT_TRUE(kind.make(*m_view));
                    bool applies = false;
                    for (int i = 0; i < theApp.m_docHeader.nObjectCount; ++i) {
                        if (state.applies(Rec(i))) {
                            state.apply(Rec(i));
                            Work(i).nTextLines = 0;
                            applies = true;
                        }
                    }
                    if (!applies)
                        continue;
                    if (!selected)
                        m_view->ClearSelection();
                    m_view->SetZoom(zoom);
                    bool known = false;
                    const QRegion outside = PixelsOutsideReach(known);
                    EXPECT_TRUE(known);
                    if (!known)
                        continue;
                    const QRect where = outside.boundingRect();
                    EXPECT_TRUE(outside.isEmpty()) << "touched outside the reach within " << where.x() << ", "
                                                   << where.y() << " " << where.width() << " x " << where.height();
                }
            }
        }
    }
}

// A picture pasted from another program, in each state its pane gives it, and objects of
// the kinds and states a redraw once painted whole, each beside a framed rectangle: a
// click that selects it, the arrow keys that nudge it and undo repaint only the parts
// that changed, and the window shows what a paint of the whole buffer shows.
TEST_F(FigureReachCoverTest, SelectNudgeAndUndoStayLimited)
{
    struct Case {
        const char* kind;
        const char* state;
    };
    const Case cases[] = {
        {"pasted picture", "as made"},
        {"pasted picture", "keyed on black"},
        {"pasted picture", "keyed on white"},
        {"pasted picture", "translucent, black clear"},
        {"pasted picture", "translucent, white clear, turned"},
        {"pasted picture", "cast shadow"},
        {"pasted picture", "edge patterns"},
        {"tool 61", "as made"},                 // a balloon
        {"tool 52", "blurred shadow"},          // a cube
        {"tool 36", "plus object corners"},     // a star
        {"tool 31", "random line and face"},    // a rectangle
        {"plus object 8", "edge patterns"},
        {"plus object 16", "cut out"},
        {"connector kind 16", "as made"},       // a mountain
        {"decoration frame 3", "as made"},
        {"flare 13", "as made"},
        {"tool 31", "hook corners"},            // a rectangle
        {"tool 36", "hook corners"},            // a star
        {"tool 52", "hook corners"},            // a cube
        {"decorated text 5", "small"},
        {"decorated text 11", "slanted and bent"},
        {"decorated text 17", "margins in and out, large circles"},
    };
    const std::vector<Kind> kinds = Kinds();
    const auto client = [this] { return Client(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << ", " << c.state);
        const auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const Kind& k) { return k.name == c.kind; });
        const auto state = std::find_if(std::begin(kStates), std::end(kStates),
                                        [&](const State& s) { return std::string(s.name) == c.state; });
        ASSERT_NE(kind, kinds.end());
        ASSERT_NE(state, std::end(kStates));
        NewDocument();
        Resize(900, 700);
        theApp.m_nInsertTool = TOOL_RECT;
        ASSERT_TRUE(m_view->InsertByMode(150, 120, 260, 200));
        theApp.m_nInsertTool = TOOL_EDIT;
        ASSERT_TRUE(kind->make(*m_view));
        const int n = theApp.m_docHeader.nObjectCount - 1;
        ASSERT_TRUE(state->applies(Rec(n)));
        state->apply(Rec(n));
        Work(n).nTextLines = 0;
        m_view->ClearSelection();
        m_view->RenderBackBuffer();
        SettleEvents();
        const QPoint at = ClientOf(Rec(n).xCenter, Rec(n).yCenter);
        ExpectLimitedRedraw(*m_view, "a click selects it", [&] {
            QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        }, client);
        ASSERT_TRUE(Work(n).bSelected);
        ExpectLimitedRedraw(*m_view, "arrow key right", [&] { QTest::keyClick(m_view.get(), Qt::Key_Right); }, client);
        ExpectLimitedRedraw(*m_view, "arrow key down", [&] { QTest::keyClick(m_view.get(), Qt::Key_Down); }, client);
        ExpectLimitedRedraw(*m_view, "undo", [&] { m_view->UndoRedo(TRUE); }, client);
    }
}

} // namespace
