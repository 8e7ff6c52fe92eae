// What the redraw bookkeeping keeps of a paint and compares with the document at the next
// one: a change of any single byte the drawing reads (a colour, a point, a text's character,
// the picture, a plus object's template, a work record's field) counts as a change of its
// object and of no other; what a paint wrote into the work records of the objects that did
// not change is given back; what is kept follows each change, so that changing it back is
// found too.
#include "ViewFixture.h"

#include "platform/Picture.h"
#include "view/CanvasDamage.h"

#include <QImage>
#include <functional>
#include <ostream>
#include <string>

namespace {

const QByteArray kContent("the view state");
const QByteArray kPlace("the place");
constexpr CanvasDamage::MainSelection kNoSelection{-1, -1, -1, -1, 0};

// The document: a filled rectangle, an ellipse with a text, an arc between them, a picture
// and a plus object.
enum : int { kRect, kEllipse, kArc, kPicture, kPlus, kCount };

std::shared_ptr<Picture> PlainPicture(QRgb colour)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    return Picture::FromImage(image);
}

class CanvasDamageTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        ASSERT_EQ(NewNode(200, 150), kRect);
        Rec(kRect).fillFace.nFillKind = 1;
        Rec(kRect).fillFace.crFill = RGB(200, 40, 40);
        ASSERT_EQ(NewNode(500, 300), kEllipse);
        Rec(kEllipse).nShape = SHAPE_ELLIPSE;
        SetText(kEllipse, QStringLiteral("ABCD"));
        ASSERT_EQ(AddArc(ARC_STRAIGHT, {0, 0}, {10, 10}), kArc);
        Attach(kArc, 0, kRect, -1);
        Attach(kArc, 1, kEllipse, -1);
        ASSERT_EQ(AddBlankNode(SHAPE_IMAGE, 700, 150, 50, 40), kPicture);
        Rec(kPicture).pPicture = theApp.m_pictures.Add(PlainPicture(qRgb(10, 120, 30)));
        theApp.m_docHeader.nPlusObjectCount = 1;
        Plus(0).nPoints = 4;
        const POINT square[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
        std::copy(std::begin(square), std::end(square), Plus(0).ptPoints);
        ASSERT_EQ(NewNode(300, 400), kPlus);
        Rec(kPlus).nShape = SHAPE_PLUS_BASE;
        ASSERT_EQ(theApp.m_docHeader.nObjectCount, kCount);
        Back();
        Paint();
    }

    // A paint of the whole buffer that keeps what every object was drawn from.
    void Paint(bool bCompare = true)
    {
        m_damage.BeginPaint(kContent, kPlace, kNoSelection, bCompare);
        m_damage.AfterCompute();
        m_damage.EndPaint(std::nullopt);
    }

    // Begins the next paint: TRUE when it finds nothing changed.
    bool BeginFindsNothing()
    {
        m_damage.BeginPaint(kContent, kPlace, kNoSelection);
        return m_damage.Unchanged();
    }

    // The nodes the paint begun counts as unchanged.
    std::vector<int> UnchangedNodes() const
    {
        std::vector<int> nodes;
        for (int i = 0; i < kCount; ++i) {
            if (m_damage.NodeUnchanged(i))
                nodes.push_back(i);
        }
        return nodes;
    }

    static std::vector<int> NodesBut(int changed)
    {
        std::vector<int> nodes;
        for (const int i : {kRect, kEllipse, kPicture, kPlus}) {
            if (i != changed)
                nodes.push_back(i);
        }
        return nodes;
    }

    CanvasDamage m_damage;
};

struct ByteCase {
    const char* name;
    int object;
    std::function<void()> change;
};

void PrintTo(const ByteCase& c, std::ostream* os)
{
    *os << c.name;
}

ObjectRecord& R(int i)
{
    return theApp.m_pObjects[i];
}

ObjectWork& W(int i)
{
    return theApp.m_pObjectWork[i];
}

PlusObject& Template(int n)
{
    return theApp.m_pPlusObjects[n];
}

const ByteCase kByteCases[] = {
    {"FillColour", kRect, [] { R(kRect).fillFace.crFill ^= 1; }},
    {"FirstByte", kRect, [] { R(kRect).nKind ^= 0x100; }},
    {"EdgeOfTheLastSide", kRect, [] { R(kRect).aEdge[3].fill.crFill ^= 1; }},
    {"PatternFill", kRect, [] { R(kRect).fillPattern.crGrade[16] ^= 1; }},
    {"LastByteOfTheRecord", kRect, [] { R(kRect).bBlackTransparent ^= 1; }},
    {"FontName", kEllipse, [] { R(kEllipse).szFontName[sizeof R(kEllipse).szFontName - 1] = 'x'; }},
    {"CharacterInTheText", kEllipse, [] { R(kEllipse).szText[1] = 'b'; }},
    // The text made shorter and then one character longer again: the bytes past its end
    // are those of the longer text it had.
    {"CharacterAfterAShorterText", kEllipse, [] { R(kEllipse).szText[2] = 'x'; }},
    {"TextEndMovedBack", kEllipse, [] { R(kEllipse).szText[3] = '\0'; }},
    {"ByteAfterTheTextsEnd", kEllipse, [] { R(kEllipse).szText[sizeof R(kEllipse).szText - 1] = 'x'; }},
    {"ArcEndsObject", kArc, [] { R(kArc).anEndObjectId[1] = R(kPicture).nId; }},
    {"ArcEndDecoration", kArc, [] { R(kArc).aArcEnd[1].nKind ^= 1; }},
    {"PictureHandle", kPicture, [] { R(kPicture).pPicture = theApp.m_pictures.Add(PlainPicture(qRgb(10, 120, 31))); }},
    {"PlusTemplatePoint", kPlus, [] { Template(0).ptPoints[2].x += 1; }},
    {"PlusTemplatePalette", kPlus, [] { Template(0).crPalette[6] ^= 1; }},
    {"PlusLibraryShrunk", kPlus, [] { theApp.m_docHeader.nPlusObjectCount = 0; }},
    {"WorkSelected", kRect, [] { W(kRect).bSelected = TRUE; }},
    {"WorkOutlinePoint", kEllipse, [] { W(kEllipse).ptOutline[3].y += 1; }},
    {"WorkPointPastTheOutline", kRect, [] { W(kRect).ptOutline[std::size(W(kRect).ptOutline) - 1] = {5, 5}; }},
    {"WorkHandle", kRect, [] { W(kRect).ptHandle[9].x += 1; }},
    {"WorkBox", kPicture, [] { W(kPicture).ptBox[7].y += 1; }},
    {"WorkTextLine", kEllipse, [] { W(kEllipse).awLineWidth[99] += 1; }},
    {"WorkTextLinesCount", kEllipse, [] { W(kEllipse).nTextLines += 1; }},
    {"WorkFieldAfterTheLetters", kEllipse, [] { W(kEllipse).rcTextLines.right += 1; }},
    {"WorkArcBox", kArc, [] { W(kArc).rcArc.bottom += 1; }},
};

class ChangedByteTest : public CanvasDamageTest, public testing::WithParamInterface<ByteCase> {};

TEST_P(ChangedByteTest, CountsAsAChangeOfItsObjectAlone)
{
    // The text as a shorter one left it: the bytes past its end are the longer text's.
    if (std::string(GetParam().name) == "CharacterAfterAShorterText") {
        R(kEllipse).szText[2] = '\0';
        Paint();
    }
    ASSERT_TRUE(BeginFindsNothing());
    GetParam().change();
    EXPECT_FALSE(BeginFindsNothing());
    EXPECT_EQ(UnchangedNodes(), NodesBut(GetParam().object));
}

INSTANTIATE_TEST_SUITE_P(CanvasDamage, ChangedByteTest, testing::ValuesIn(kByteCases),
                         [](const testing::TestParamInfo<ByteCase>& info) { return info.param.name; });

TEST_P(ChangedByteTest, IsKeptByThePaintAfterIt)
{
    // What is kept takes the change (a paint compared or not), and a change back to the
    // bytes before it is a change again.
    for (const bool bCompare : {true, false}) {
        const ObjectRecord record = R(GetParam().object);
        const ObjectWork work = W(GetParam().object);
        const PlusObject plus = Plus(0);
        const int library = theApp.m_docHeader.nPlusObjectCount;
        GetParam().change();
        Paint(bCompare);
        EXPECT_TRUE(BeginFindsNothing()) << "compared: " << bCompare;
        R(GetParam().object) = record;
        W(GetParam().object) = work;
        Plus(0) = plus;
        theApp.m_docHeader.nPlusObjectCount = library;
        EXPECT_FALSE(BeginFindsNothing()) << "compared: " << bCompare;
        EXPECT_EQ(UnchangedNodes(), NodesBut(GetParam().object));
        Paint();
    }
}

TEST_F(CanvasDamageTest, AWorkRecordAPaintWroteIsGivenBackUnlessItsObjectChanged)
{
    ASSERT_TRUE(BeginFindsNothing());
    R(kRect).crLine ^= 1;
    ASSERT_FALSE(BeginFindsNothing());
    const ObjectWork ellipse = W(kEllipse);
    const ObjectWork arc = W(kArc);
    // As a paint might leave them: a handle, a field after the letters, a text line.
    W(kEllipse).ptHandle[0].x += 3;
    W(kEllipse).rcTextLines.top -= 2;
    W(kArc).awLineLen[50] = 7;
    W(kArc).ptOutline[std::size(W(kArc).ptOutline) - 1].y = 9;
    W(kRect).ptHandle[0].x += 3;
    const ObjectWork rect = W(kRect);
    m_damage.RestoreUnchanged();
    EXPECT_EQ(std::memcmp(&W(kEllipse), &ellipse, sizeof ellipse), 0);
    EXPECT_EQ(std::memcmp(&W(kArc), &arc, sizeof arc), 0);
    EXPECT_EQ(std::memcmp(&W(kRect), &rect, sizeof rect), 0);
}

TEST_F(CanvasDamageTest, TheSelectedObjectsCountAsChangedWhenThePartSelectedMoves)
{
    W(kEllipse).bSelected = TRUE;
    Paint();
    ASSERT_TRUE(BeginFindsNothing());
    m_damage.BeginPaint(kContent, kPlace, CanvasDamage::MainSelection{-1, -1, 2, -1, 0});
    EXPECT_EQ(UnchangedNodes(), NodesBut(kEllipse));
}

TEST_F(CanvasDamageTest, ASelectedArcCountsAsChangedWhenAnyRecordChanged)
{
    // Its ends show whether another arc hangs on them.
    W(kArc).bSelected = TRUE;
    Paint();
    std::optional<QRect> reach;
    ASSERT_TRUE(BeginFindsNothing());
    ASSERT_TRUE(m_damage.KnownFigureReach(kArc, reach));
    R(kPlus).crShade ^= 1;
    EXPECT_FALSE(BeginFindsNothing());
    EXPECT_FALSE(m_damage.KnownFigureReach(kArc, reach));
    EXPECT_EQ(UnchangedNodes(), NodesBut(kPlus));
}

} // namespace
