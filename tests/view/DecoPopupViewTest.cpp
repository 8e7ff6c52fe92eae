// The decorated-text popup through the widget: a right click on a decorated text opens
// its popup and each command is the menu's own action. Which texts change, which are
// built again, and when the command takes no undo snapshot and leaves the document
// unmodified.
#include "HookSlots.h"
#include "ViewFixture.h"

#include "decotext/3DText.h"
#include "edit/InsertDecoText.h"
#include "graphics/PictureLoad.h"
#include "platform/DocumentBase.h"
#include "platform/Profile.h"
#include "view/ViewCommandIds.h"
#include "view/ViewMenuTables.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMenu>

#include <algorithm>
#include <array>
#include <functional>

namespace {

using Margins = std::array<int, 4>;

class DecoPopupView : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        m_view->SetDocument(&m_doc);
        m_b = AddText(700, 300);
        m_a = AddText(300, 200);
        Work(m_b).bSelected = TRUE; // A is the main selection, B selected beside it
    }
    void TearDown() override
    {
        if (m_view && m_view->m_pContextMenu)
            delete m_view->m_pContextMenu.data();
        CCorvinView::s_fnSaveDecoTextImage = nullptr;
        ViewFixture::TearDown();
    }

    // A decorated text of the plain preset inserted with its centre at (x, y), built, the
    // main and only selection.
    int AddText(int x, int y)
    {
        const int n = InsertDecoText(theApp, *m_view, 0, RECT{x - 100, y - 100, x + 100, y + 100});
        EXPECT_GE(n, 0);
        return n;
    }

    // A right click on A, then command nID of the popup that opened.
    void RunFromPopup(int nID)
    {
        Client();
        QTest::mouseClick(m_view->viewport(), Qt::RightButton, Qt::NoModifier, ClientOf(300, 200));
        QMenu* menu = m_view->m_pContextMenu;
        ASSERT_NE(menu, nullptr);
        QAction* action = FindAction(menu, nID);
        ASSERT_NE(action, nullptr) << nID;
        action->trigger();
        delete menu;
    }

    static QAction* FindAction(QMenu* menu, int nID)
    {
        for (QAction* a : menu->actions()) {
            if (QAction* found = a->menu() ? FindAction(a->menu(), nID) : nullptr)
                return found;
            if (!a->menu() && a->data().toInt() == nID)
                return a;
        }
        return nullptr;
    }

    static void SetMargins(int n, Margins m)
    {
        std::copy(m.begin(), m.end(), Rec(n).anMargin);
    }
    static Margins MarginsOf(int n)
    {
        Margins m{};
        std::copy(std::begin(Rec(n).anMargin), std::end(Rec(n).anMargin), m.begin());
        return m;
    }

    CDocumentBase m_doc;
    int m_a = -1;
    int m_b = -1;
};

// One popup command: the fields of A and B before it, what A and B hold after it, and
// whether it counted as a change (one undo snapshot, document modified).
struct PopupCase {
    const char* name;
    int nID;
    std::function<void(int a, int b)> before;
    bool bChanges;
    std::function<void(int a, int b)> check;
    bool bRebuildsA;
    bool bRebuildsB;
};

TEST_F(DecoPopupView, EachCommandChangesWhatItNamesAndOnlyThat)
{
    const PopupCase cases[] = {
        {"最大 on two, one already at 200", ID_VIEW_DECO_FULL_MARGINS,
         [](int a, int b) { SetMargins(a, {0, 0, 0, 0}), SetMargins(b, {200, 200, 200, 200}); }, true,
         [](int a, int b) {
             EXPECT_EQ(MarginsOf(a), (Margins{200, 200, 200, 200}));
             EXPECT_EQ(MarginsOf(b), (Margins{200, 200, 200, 200}));
         },
         true, false},
        {"傾斜なし without slant on the main", ID_VIEW_DECO_NO_SLANT,
         [](int, int b) { Rec(b).anParam[25] = 50; }, false,
         [](int a, int b) {
             EXPECT_EQ(Rec(a).anParam[25], 0);
             EXPECT_EQ(Rec(b).anParam[25], 50);
         },
         false, false},
        {"傾斜なし with slant on the main", ID_VIEW_DECO_NO_SLANT,
         [](int a, int b) { Rec(a).anParam[25] = -30, Rec(b).anParam[25] = 50; }, true,
         [](int a, int b) {
             EXPECT_EQ(Rec(a).anParam[25], 0);
             EXPECT_EQ(Rec(b).anParam[25], 0);
         },
         true, true},
        {"わん曲なし on both", ID_VIEW_DECO_NO_BEND,
         [](int a, int b) { Rec(a).anParam[26] = 40, Rec(b).anParam[26] = -40; }, true,
         [](int a, int b) {
             EXPECT_EQ(Rec(a).anParam[26], 0);
             EXPECT_EQ(Rec(b).anParam[26], 0);
         },
         true, true},
        {"字間・傾き・わん曲なし with only a rotation", ID_VIEW_DECO_NO_LAYOUT,
         [](int a, int b) { Rec(a).dAngle = 1.0, Rec(b).anParam[5] = 0, Rec(b).anParam[25] = 0; }, true,
         [](int a, int) { EXPECT_EQ(Rec(a).dAngle, 0.0); }, true, false},
        {"字間・傾き・わん曲なし clears all six", ID_VIEW_DECO_NO_LAYOUT,
         [](int a, int) {
             ObjectRecord& o = Rec(a);
             o.dAngle = 0.5, o.anParam[5] = 20, o.anParam[23] = 30, o.anParam[24] = 40;
             o.anParam[25] = 50, o.anParam[26] = 60;
         },
         true,
         [](int a, int) {
             const ObjectRecord& o = Rec(a);
             EXPECT_EQ(o.dAngle, 0.0);
             for (int k : {5, 23, 24, 25, 26})
                 EXPECT_EQ(o.anParam[k], 0) << k;
         },
         true, false},
        {"なし with margins adding up to 0", ID_VIEW_DECO_NO_MARGINS,
         [](int a, int b) { SetMargins(a, {10, -10, 0, 0}), SetMargins(b, {5, -5, 0, 0}); }, true,
         [](int a, int b) {
             EXPECT_EQ(MarginsOf(a), (Margins{0, 0, 0, 0}));
             EXPECT_EQ(MarginsOf(b), (Margins{0, 0, 0, 0}));
         },
         true, true},
        {"なし when all are 0", ID_VIEW_DECO_NO_MARGINS, [](int a, int b) { SetMargins(a, {}), SetMargins(b, {}); },
         false, [](int a, int) { EXPECT_EQ(MarginsOf(a), (Margins{})); }, false, false},
        {"半分 with margins adding up to 400", ID_VIEW_DECO_HALF_MARGINS,
         [](int a, int b) { SetMargins(a, {0, 200, 100, 100}), SetMargins(b, {100, 100, 100, 100}); }, true,
         [](int a, int) { EXPECT_EQ(MarginsOf(a), (Margins{100, 100, 100, 100})); }, true, false},
        {"実寸で表示 skips a text without a picture", ID_VIEW_DECO_ACTUAL_SIZE,
         [](int a, int b) {
             Rec(a).nHalfWidth = 10, Rec(a).nHalfHeight = 10;
             Rec(b).pPicture = 0, Rec(b).nHalfWidth = 7, Rec(b).nHalfHeight = 7;
         },
         true,
         [](int a, int b) {
             int w = 0, h = 0;
             GetPictureSizePixels(theApp.GetPicture(Rec(a).pPicture), w, h);
             EXPECT_GT(w, 20);
             EXPECT_EQ(Rec(a).nHalfWidth, w / 2);
             EXPECT_EQ(Rec(a).nHalfHeight, h / 2);
             EXPECT_EQ(Rec(b).nHalfWidth, 7);
         },
         false, false},
        {"実寸で表示 at the picture's size", ID_VIEW_DECO_ACTUAL_SIZE, [](int, int b) { Rec(b).nHalfWidth = 7; },
         false, [](int, int b) { EXPECT_EQ(Rec(b).nHalfWidth, 7); }, false, false},
        {"実寸で表示 of a one-pixel picture", ID_VIEW_DECO_ACTUAL_SIZE,
         [](int a, int) {
             QImage dot(1, 1, QImage::Format_RGB32);
             dot.fill(qRgb(9, 9, 9));
             Rec(a).pPicture = theApp.m_pictures.Add(Picture::FromImage(dot));
             Rec(a).nHalfWidth = 30;
         },
         false, [](int a, int) { EXPECT_EQ(Rec(a).nHalfWidth, 30); }, false, false},
    };
    for (const PopupCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const int n : {m_a, m_b})
            DecoText().Make3DText(n);
        c.before(m_a, m_b);
        m_doc.SetModifiedFlag(false);
        const int undoBefore = m_view->m_nUndoCount;
        const uint32_t picA = Rec(m_a).pPicture, picB = Rec(m_b).pPicture;
        RunFromPopup(c.nID);
        EXPECT_EQ(m_view->m_nUndoCount, undoBefore + (c.bChanges ? 1 : 0));
        EXPECT_EQ(m_doc.IsModified(), c.bChanges);
        EXPECT_EQ(Rec(m_a).pPicture != picA, c.bRebuildsA);
        EXPECT_EQ(Rec(m_b).pPicture != picB, c.bRebuildsB);
        EXPECT_TRUE(Work(m_a).bSelected && Work(m_b).bSelected);
        EXPECT_EQ(theApp.m_docHeader.nMainSel, m_a);
        c.check(m_a, m_b);
    }
}

TEST_F(DecoPopupView, AChangeIsOneUndoStep)
{
    SetMargins(m_a, {1, 2, 3, 4});
    RunFromPopup(ID_VIEW_DECO_FULL_MARGINS);
    ASSERT_EQ(MarginsOf(m_a), (Margins{200, 200, 200, 200}));
    m_view->UndoRedo(TRUE);
    EXPECT_EQ(MarginsOf(m_a), (Margins{1, 2, 3, 4}));
}

TEST_F(DecoPopupView, TheMarginLinkTogglesTheSettingAndItsTick)
{
    const auto linked = [] { return Profile::GetInt(QStringLiteral("Last"), QStringLiteral("WakuRendo"), 0); };
    ASSERT_EQ(linked(), 0);
    RunFromPopup(ID_VIEW_DECO_MARGIN_LINK);
    EXPECT_EQ(linked(), 1);
    const std::unique_ptr<QMenu> menu = m_view->BuildContextMenu(POPUP_DECO_TEXT);
    EXPECT_TRUE(FindAction(menu.get(), ID_VIEW_DECO_MARGIN_LINK)->isChecked());
    RunFromPopup(ID_VIEW_DECO_MARGIN_LINK);
    EXPECT_EQ(linked(), 0);
    EXPECT_EQ(m_view->m_nUndoCount, 0);
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(DecoPopupView, SavingHandsTheBuiltPictureAndASafeNameOn)
{
    QString savedPath, savedName;
    QSize savedSize;
    StandIn(CCorvinView::s_fnSaveDecoTextImage, [&](const QString& path, const QString& name) {
        savedPath = path;
        savedName = name;
        savedSize = QImageReader(path).size();
    }, "s_fnSaveDecoTextImage");
    // 43 bytes: "ab/", a line break, then 19 double-byte characters; the 18th ends at
    // byte 41.
    SetText(m_a, QStringLiteral("ab/\r\n") + QString(19, QChar(0x3042)));
    Rec(m_a).nHalfWidth = 123; // stretched by the user
    Rec(m_a).nHalfHeight = 45;
    RunFromPopup(ID_VIEW_DECO_SAVE_IMAGE);
    EXPECT_EQ(Rec(m_a).nHalfWidth, 123);
    EXPECT_EQ(Rec(m_a).nHalfHeight, 45);
    EXPECT_EQ(QFileInfo(savedPath).fileName(), QStringLiteral("tmp.bmp"));
    EXPECT_EQ(savedName, QStringLiteral("ab__") + QString(17, QChar(0x3042)))
        << "40 bytes without a broken character, then the line break and the slash made _";
    int w = 0, h = 0;
    GetPictureSizePixels(theApp.GetPicture(Rec(m_a).pPicture), w, h);
    EXPECT_EQ(savedSize, QSize(w, h));
    EXPECT_EQ(m_view->m_nUndoCount, 0);
    EXPECT_FALSE(m_doc.IsModified());

    // A text that cannot be built (empty) is not offered for saving.
    savedPath.clear();
    SetText(m_a, QString());
    RunFromPopup(ID_VIEW_DECO_SAVE_IMAGE);
    EXPECT_TRUE(savedPath.isEmpty());
}

} // namespace
