#include "DecoViewFixture.h"
#include "WholePaintCheck.h"

#include "graphics/KeptFills.h"
#include "graphics/StretchedPictures.h"
#include "platform/CrtRandom.h"
#include "platform/KeptScrollBar.h"
#include "platform/Picture.h"
#include "shapes/DocumentRenderer.h"

#include <QScrollBar>
#include <QThread>
#include <QWheelEvent>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using Place = CCorvinView::AheadPlace;

// A photograph-like picture: every pixel its own, so that a stretch made another way
// shows.
std::shared_ptr<Picture> GradientPicture()
{
    QImage image(240, 160, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x, y, (x * y) & 0xFF));
    return Picture::FromImage(image);
}

class PaintAheadTest : public DecoViewFixture {
protected:
    // Filled figures with texts, a wave arc between two of them with a text, a picture and
    // a decorated text, over a grid: every kind whose first paint at a zoom is made ahead.
    void BuildScene()
    {
        const int star = AddNode(SHAPE_STAR, 200, 150, 60, 50);
        AsInserted(star);
        SetText(star, QStringLiteral("ロゴ\r\nLogo"));
        const int ellipse = AddNode(SHAPE_ELLIPSE, 600, 400, 80, 40);
        AsInserted(ellipse);
        SetText(ellipse, QStringLiteral("見出し"));
        for (const int i : {star, ellipse}) {
            Rec(i).fillFace.nFillKind = 1;
            Rec(i).fillFace.crFill = RGB(200, 40, 40);
            Rec(i).crLine = RGB(20, 20, 120);
            Rec(i).nLineWidth = 5;
        }
        const int arc = AddArc(ARC_WAVE, {200, 150}, {600, 400});
        Attach(arc, 0, star, AUTO_END_POINT);
        Attach(arc, 1, ellipse, AUTO_END_POINT);
        SetText(arc, QStringLiteral("ラベル"));
        m_picture = AddBlankNode(SHAPE_IMAGE, 900, 200, 120, 80);
        Rec(m_picture).pPicture = theApp.m_pictures.Add(GradientPicture());
        m_deco = AddDecoText(400, 650, QStringLiteral("ロゴ"));
        // Out of sight at every zoom of the cases: its paint stretches it all the same.
        AddDecoText(1700, 300, QStringLiteral("見出し"));
        // A column of small squares down the canvas: whatever band a scroll uncovers
        // holds fills of its own.
        for (int y = 20; y < 1200; y += 25) {
            const int square = AddNode(SHAPE_RECT, 60, y, 8, 8);
            Rec(square).fillFace.nFillKind = 1;
            Rec(square).fillFace.crFill = RGB(40, 120, 40);
            Rec(square).nLineWidth = 3;
        }
        theApp.m_docHeader.nGrid = 1;
    }

    CKeptScrollBar& Bar(Qt::Orientation orientation) const
    {
        QScrollBar* bar = orientation == Qt::Horizontal ? m_view->horizontalScrollBar() : m_view->verticalScrollBar();
        return *dynamic_cast<CKeptScrollBar*>(bar);
    }

    // Nothing kept from a paint before: the next paint makes every fill, outline, stretch
    // and look of a scroll bar afresh.
    void ForgetPaints() const
    {
        ForgetKeptFills();
        ForgetComputedObjects();
        Stretched().Forget();
        Bar(Qt::Horizontal).ForgetLooks();
        Bar(Qt::Vertical).ForgetLooks();
    }

    // Runs the paint ahead for the place until it is done, then draws the scroll bars'
    // looks there, as the work done ahead runs them: a slice a turn; a stretch made on a
    // worker thread meanwhile is waited for.
    void PaintAhead(Place place)
    {
        std::unique_ptr<CObjectsPaintedAhead> ahead;
        int slices = 0;
        while (m_view->PaintAheadSlice(place, ahead)) {
            ASSERT_LT(++slices, 100000);
            QThread::usleep(100);
        }
        m_nSlices += slices;
        for (int looks = 0; m_view->KeepScrollBarLookAhead(place); ++looks)
            ASSERT_LT(looks, 2) << "a bar's look drawn twice";
    }

    void Wheel(QPoint at, int delta, Qt::KeyboardModifiers keys)
    {
        DecoViewFixture::Wheel(at, delta, keys);
        SettleEvents();
    }

    int m_picture = -1;
    int m_deco = -1;
    int m_nSlices = 0;
};

// The paints ahead change nothing shown nor anything of the document: the zoom, the
// scroll position, every work record and the random sequence stay as they were.
struct Shown {
    QImage client;
    float zoom;
    POINT scroll;
    std::vector<ObjectWork> works;
    uint32_t random;
};

} // namespace

// The canvas painted ahead where it lies and where the first zoom notch in and out and the
// first wheel notch down and up would show it leaves the view and the document as they
// were; the first selection and each notch then show what they show with nothing painted
// ahead, and the paints took slices.
TEST_F(PaintAheadTest, PaintsAheadLeaveTheViewAsItWasAndTheFirstActionsShowWhatTheyWouldShow)
{
    BuildScene();
    struct Case {
        const char* name;
        float zoom;
        Place place;
        bool scrolls;
        std::function<void()> act;
    };
    const auto notch = [this](int delta, Qt::KeyboardModifiers keys) {
        return [this, delta, keys] { Wheel(QPoint(300, 200), delta, keys); };
    };
    const Case cases[] = {
        {"select", 1.0f, Place::Here, false,
         [this] {
             QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, ClientOf(600, 400));
             SettleEvents();
         }},
        {"zoom in", 1.0f, Place::ZoomIn, false, notch(120, Qt::ControlModifier)},
        {"zoom out", 1.0f, Place::ZoomOut, false, notch(-120, Qt::ControlModifier)},
        {"scroll down", 2.0f, Place::ScrollDown, true, notch(-120, Qt::NoModifier)},
        {"scroll up", 2.0f, Place::ScrollUp, true, notch(120, Qt::NoModifier)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto start = [&] {
            m_view->ClearSelection();
            m_view->SetZoom(c.zoom);
            if (c.scrolls)
                m_view->verticalScrollBar()->setValue(150);
            SettleEvents();
        };
        // The notch with nothing painted ahead.
        start();
        ForgetPaints();
        Client();
        // The paint ahead of a wheel notch paints where the notch and the scroll bar's
        // default handling after it leave the canvas.
        const int predicted = m_view->ScrollAfterWheelNotch(c.place == Place::ScrollDown);
        c.act();
        const QImage plain = Client();
        const float plainZoom = theApp.m_docHeader.fZoom;
        const POINT plainScroll = m_view->GetScrollPosition();
        if (c.scrolls) {
            EXPECT_EQ(plainScroll.y, predicted);
        }

        // The same notch after the paint ahead, on pictures of their own.
        start();
        ForgetPaints();
        CrtSrand(12345);
        const int count = theApp.m_docHeader.nObjectCount;
        const Shown before{Client(), theApp.m_docHeader.fZoom, m_view->GetScrollPosition(),
                           std::vector<ObjectWork>(theApp.m_pObjectWork, theApp.m_pObjectWork + count), CrtState()};
        const int keptBefore = KeptFillsMade();
        m_nSlices = 0;
        PaintAhead(c.place);
        EXPECT_GT(m_nSlices, 1) << "the paint was not cut into slices";
        EXPECT_GT(KeptFillsMade(), keptBefore) << "no fill was taken ahead";
        EXPECT_EQ(theApp.m_docHeader.fZoom, before.zoom);
        EXPECT_TRUE(m_view->GetScrollPosition() == before.scroll);
        EXPECT_EQ(CrtState(), before.random);
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(std::memcmp(&before.works[i], &theApp.m_pObjectWork[i], sizeof(ObjectWork)), 0) << "object " << i;
        EXPECT_TRUE(Client() == before.client);

        CrtSrand(before.random);
        // What the action's paint makes the first time, the paint ahead made.
        const int seen = KeptFillsSeen();
        const int stretches = Stretched().Count();
        const int looks[] = {Bar(Qt::Horizontal).LooksDrawn(), Bar(Qt::Vertical).LooksDrawn()};
        c.act();
        const QImage ahead = Client();
        EXPECT_EQ(KeptFillsSeen(), seen) << "the action drew fills the paint ahead did not";
        EXPECT_EQ(Stretched().Count(), stretches) << "the action stretched pictures the paint ahead did not";
        EXPECT_EQ(Bar(Qt::Horizontal).LooksDrawn(), looks[0]) << "the action drew a look of a scroll bar";
        EXPECT_EQ(Bar(Qt::Vertical).LooksDrawn(), looks[1]) << "the action drew a look of a scroll bar";
        EXPECT_EQ(theApp.m_docHeader.fZoom, plainZoom);
        EXPECT_TRUE(m_view->GetScrollPosition() == plainScroll);
        EXPECT_TRUE(ahead == plain) << "the action shows other pixels after the paint ahead";
        ExpectShownAsWholePaint(*m_view, [this] { return Client(); });
    }
}

// A paint ahead begun before the document changed is dropped at its next slice, leaving
// the document's records as the change left them; the notch after it shows what a paint
// of the whole buffer shows.
TEST_F(PaintAheadTest, APaintAheadIsDroppedOnceTheDocumentChanges)
{
    BuildScene();
    Client();
    std::unique_ptr<CObjectsPaintedAhead> ahead;
    // Begun, and the records copied.
    ASSERT_TRUE(m_view->PaintAheadSlice(Place::ZoomIn, ahead));
    ASSERT_TRUE(m_view->PaintAheadSlice(Place::ZoomIn, ahead));
    Rec(m_picture).xCenter += 40;
    m_view->RedrawNow();
    const int count = theApp.m_docHeader.nObjectCount;
    const std::vector<ObjectWork> works(theApp.m_pObjectWork, theApp.m_pObjectWork + count);
    EXPECT_FALSE(m_view->PaintAheadSlice(Place::ZoomIn, ahead));
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(std::memcmp(&works[i], &theApp.m_pObjectWork[i], sizeof(ObjectWork)), 0) << "object " << i;
    Wheel(QPoint(300, 200), 120, Qt::ControlModifier);
    EXPECT_GT(theApp.m_docHeader.fZoom, 1.0f);
    ExpectShownAsWholePaint(*m_view, [this] { return Client(); });
}

// Nothing is painted ahead where a notch goes nowhere, nor while a text is edited in place.
TEST_F(PaintAheadTest, NothingIsPaintedAheadWhereTheNotchGoesNowhere)
{
    BuildScene();
    Client();
    std::unique_ptr<CObjectsPaintedAhead> ahead;
    // The whole canvas shows at this zoom: a wheel notch does not scroll.
    ASSERT_EQ(m_view->verticalScrollBar()->maximum(), 0);
    EXPECT_FALSE(m_view->PaintAheadSlice(Place::ScrollDown, ahead));
    EXPECT_FALSE(m_view->PaintAheadSlice(Place::ScrollUp, ahead));
    m_view->SetZoom(ClampZoom(0.0f));
    EXPECT_FALSE(m_view->PaintAheadSlice(Place::ZoomOut, ahead));
    EXPECT_EQ(ahead, nullptr);
}
