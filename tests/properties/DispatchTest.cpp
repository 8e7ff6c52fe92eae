// The grid's dispatch of an edit: the caption test, one undo snapshot per edit that
// stores something, the write into the shown object with its clamp, the modified flag and
// redraw only when something changed, the fill-kind rows with their dialogs, and the
// pages left over from another selection.
#include "PaneFixture.h"

#include "platform/WorkFiles.h"

#include <QComboBox>
#include <QDir>
#include <QSpinBox>
#include <QTreeWidget>

namespace {

// Qt's warnings while it lives.
class WarningCatcher {
public:
    WarningCatcher()
    {
        s_warnings.clear();
        m_previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type != QtDebugMsg && type != QtInfoMsg)
                s_warnings << text;
        });
    }
    ~WarningCatcher() { qInstallMessageHandler(m_previous); }
    WarningCatcher(const WarningCatcher&) = delete;
    WarningCatcher& operator=(const WarningCatcher&) = delete;
    static inline QStringList s_warnings;

private:
    QtMessageHandler m_previous = nullptr;
};

class DispatchTest : public PaneFixture {
protected:
    // A row alone in group strGroup of the node page of object 0.
    CGridProperty* ShowRow(const QString& strGroup, std::unique_ptr<CGridProperty> row)
    {
        std::vector<std::unique_ptr<CGridProperty>> rows;
        rows.push_back(std::move(row));
        return ShowGroup(PAGE_NODE, 0, strGroup, std::move(rows));
    }
    CGridProperty* ShowLineWidth()
    {
        return ShowRow(QStringLiteral("オブジェクト"),
                       CGridProperty::MakeNumber(QStringLiteral("枠線太さ"), Rec(0).nLineWidth, 1, 20, QString()));
    }
    CGridProperty* ShowFaceFill(const char* value)
    {
        auto row = CGridProperty::MakeList(QStringLiteral("内面種別"), QString::fromUtf8(value), QString());
        for (const char* option : {"塗りつぶさない", "単色", "グラデーション", "グラデーション変更", "テクスチャ", "テクスチャ変更"})
            row->AddOption(QString::fromUtf8(option));
        return ShowRow(QStringLiteral("オブジェクト"), std::move(row));
    }
    // Types the text into the row's editor and confirms it with Enter.
    void Type(CGridProperty* row, const QString& text)
    {
        ASSERT_TRUE(Grid()->EditItem(row));
        auto* spin = qobject_cast<QSpinBox*>(Grid()->Tree()->indexWidget(Grid()->Tree()->currentIndex()));
        ASSERT_NE(spin, nullptr);
        spin->selectAll();
        QTest::keyClicks(spin, text);
        QTest::keyClick(spin, Qt::Key_Return);
        QCoreApplication::processEvents(); // the grid takes a confirmed editor's value from its queue
    }
    // A list entry chosen as the user chooses it.
    void Choose(CGridProperty* row, const char* entry)
    {
        ASSERT_TRUE(Grid()->EditItem(row));
        auto* combo = qobject_cast<QComboBox*>(Grid()->Tree()->indexWidget(Grid()->Tree()->currentIndex()));
        ASSERT_NE(combo, nullptr);
        const int i = combo->findText(QString::fromUtf8(entry));
        ASSERT_GE(i, 0) << entry;
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }
    // Answers the gradation and texture dialogs; counts the times they were asked.
    void AnswerDialogs(bool bConfirm, int nPattern = 3, int nTexture = 150)
    {
        DialogChooser chooser;
        chooser.fnGradation = [this, bConfirm, nPattern](QWidget*, GradationChoice& c) {
            ++m_nGradationAsked;
            c.nPattern = nPattern;
            c.crGrade.fill(RGB(9, 9, 9));
            return bConfirm;
        };
        chooser.fnTexture = [this, bConfirm, nTexture](QWidget*, TextureChoice& c) {
            ++m_nTextureAsked;
            c.nCode = nTexture;
            return bConfirm;
        };
        SetDialogChooser(chooser);
    }
    // Compares addresses only: a handle left over would point at a row that is gone.
    bool IsNullOrShownRow(const CGridProperty* handle) const
    {
        if (!handle)
            return true;
        for (int g = 0; g < Grid()->GetPropertyCount(); ++g) {
            const CGridProperty* group = Grid()->GetProperty(g);
            for (int i = 0; i < group->GetSubItemsCount(); ++i)
                if (group->GetSubItem(i) == handle)
                    return true;
        }
        return false;
    }
    int m_nGradationAsked = 0;
    int m_nTextureAsked = 0;
};

TEST_F(DispatchTest, ATypedWidthIsWrittenOnceUnderOneSnapshotThatUndoTakesBack)
{
    SelectNodes(3);
    CGridProperty* row = ShowLineWidth();
    const int nUndo = m_view->m_nUndoCount;
    Type(row, QStringLiteral("7"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Rec(i).nLineWidth, 7) << i;
    EXPECT_EQ(m_view->m_nUndoCount, nUndo + 1);
    EXPECT_TRUE(m_document.IsModified());
    m_view->UndoRedo(TRUE);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Rec(i).nLineWidth, 1) << i;
}

TEST_F(DispatchTest, AClampedNumberIsStoredAndShownAsStored)
{
    SelectNodes(1);
    CGridProperty* row = ShowLineWidth();
    Type(row, QStringLiteral("300"));
    EXPECT_EQ(Rec(0).nLineWidth, 20);
    EXPECT_EQ(row->GetValue().toInt(), 20);
    EXPECT_EQ(row->Item()->text(1), QStringLiteral("20"));
}

TEST_F(DispatchTest, ANodesWidthIsHalvedClampedAndRedrawsItsOutline)
{
    SelectNodes(1);
    theApp.m_docHeader.nCanvasWidth = 1000;
    CGridProperty* row = ShowRow(QStringLiteral("オブジェクト"),
                                 CGridProperty::MakeNumber(QStringLiteral("幅"), 40, 5, 1000, QString()));
    Type(row, QStringLiteral("0"));
    EXPECT_EQ(Rec(0).nHalfWidth, 2); // raised to 5, halved
    EXPECT_EQ(row->GetValue().toInt(), 4);
    // The outline follows the new size: its box lies within 2 pixels of the centre.
    const ObjectWork& w = Work(0);
    for (int i = 0; i < 4; ++i)
        EXPECT_LE(std::abs(w.ptBox[i].x - Rec(0).xCenter), 2) << i;
}

TEST_F(DispatchTest, EditsThatWriteNothingTakeNoUndoStepAndLeaveTheDocumentUnmodified)
{
    SelectNodes(1);
    struct Case {
        const char* name;
        const char* group;
        const char* row;
        const char* typed;
    };
    const Case cases[] = {
        {"unchanged value", "オブジェクト", "枠線太さ", "1"},
        {"unknown row", "オブジェクト", "どこにもない行", "5"},
        {"unknown group", "どこにもない群", "枠線太さ", "5"},
    };
    for (const Case& c : cases) {
        CGridProperty* row = ShowRow(QString::fromUtf8(c.group),
                                     CGridProperty::MakeNumber(QString::fromUtf8(c.row), 1, 1, 20, QString()));
        m_document.SetModifiedFlag(false);
        const int nUndo = m_view->m_nUndoCount;
        Type(row, QString::fromUtf8(c.typed));
        EXPECT_EQ(m_view->m_nUndoCount, nUndo) << c.name;
        EXPECT_FALSE(m_document.IsModified()) << c.name;
        EXPECT_EQ(Rec(0).nLineWidth, 1) << c.name;
    }
}

TEST_F(DispatchTest, APaneWhoseCaptionIsNoneOfTheSevenTakesNoEditAtAll)
{
    SelectNodes(1);
    CGridProperty* row = ShowLineWidth();
    m_pane->setWindowTitle(QStringLiteral("Properties"));
    const int nUndo = m_view->m_nUndoCount;
    Type(row, QStringLiteral("9"));
    EXPECT_EQ(m_view->m_nUndoCount, nUndo);
    EXPECT_EQ(Rec(0).nLineWidth, 1);
    EXPECT_FALSE(m_document.IsModified());
}

TEST_F(DispatchTest, APageLeftOverFromAnotherSelectionWritesNothingAndIsRebuilt)
{
    struct Case {
        const char* name;
        int nShown;
        int nMainSel;
    };
    const Case cases[] = {
        {"shown object is no longer the main selection", 1, 0},
        {"shown object is past the objects in use", 5, 0},
        {"nothing selected any more", 0, -1},
    };
    for (const Case& c : cases) {
        FreshDocument();
        SelectNodes(2);
        CGridProperty* row = ShowLineWidth();
        m_pane->m_nShownObject = c.nShown;
        theApp.m_docHeader.nMainSel = c.nMainSel;
        m_pane->SetHandle(PaneHandle::LineType, row);
        const int nUndo = m_view->m_nUndoCount;
        const WarningCatcher warnings;
        Type(row, QStringLiteral("9"));
        EXPECT_EQ(m_view->m_nUndoCount, nUndo) << c.name << ": nothing stored, no undo step";
        // The editor closes on its own row, before the rows go.
        EXPECT_TRUE(WarningCatcher::s_warnings.isEmpty()) << c.name << ": " << WarningCatcher::s_warnings.join(u'\n').toStdString();
        EXPECT_EQ(Rec(0).nLineWidth, 1) << c.name;
        EXPECT_EQ(Rec(1).nLineWidth, 1) << c.name;
        // The left-over page is gone: the pane shows the selection as it is now, every
        // row as built (none holds the typed value), the page the view fills for it; with
        // nothing selected it is empty, as after a click on the empty canvas.
        EXPECT_EQ(m_pane->m_nShownObject, c.nMainSel) << c.name;
        if (c.nMainSel < 0) {
            EXPECT_EQ(m_pane->ShownPage(), PAGE_NONE) << c.name;
            EXPECT_EQ(Grid()->GetPropertyCount(), 0) << c.name;
            EXPECT_FALSE(m_document.IsModified()) << c.name;
            continue;
        }
        for (int g = 0; g < Grid()->GetPropertyCount(); ++g)
            for (int i = 0; i < Grid()->GetProperty(g)->GetSubItemsCount(); ++i)
                EXPECT_FALSE(Grid()->GetProperty(g)->GetSubItem(i)->IsModified()) << c.name;
        // The grid holds the page the view fills for the selection as it is now, and
        // nothing of the page left over.
        const int nRebuilt = Grid()->GetPropertyCount();
        m_view->UpdatePropertyPane(TRUE);
        EXPECT_EQ(Grid()->GetPropertyCount(), nRebuilt) << c.name;
        // The handle is cleared, or names the row of the page now shown.
        EXPECT_TRUE(IsNullOrShownRow(m_pane->Handle(PaneHandle::LineType))) << c.name;
        EXPECT_FALSE(m_document.IsModified()) << c.name;
    }
}

TEST_F(DispatchTest, ANewFillKindWithoutDialogDropsTheGradationNumber)
{
    SelectNodes(1);
    Rec(0).fillFace.nFillKind = FILL_NONE;
    Rec(0).fillFace.nGradePattern = 4;
    Choose(ShowFaceFill("塗りつぶさない"), "単色");
    EXPECT_EQ(Rec(0).fillFace.nFillKind, FILL_SOLID);
    EXPECT_EQ(Rec(0).fillFace.nGradePattern, -1);
    EXPECT_TRUE(m_document.IsModified());
}

TEST_F(DispatchTest, AGradationChosenAsNewKindStoresTheDialogsGradation)
{
    SelectNodes(1);
    Rec(0).fillFace.nFillKind = FILL_SOLID;
    AnswerDialogs(true, 12);
    Choose(ShowFaceFill("単色"), "グラデーション");
    EXPECT_EQ(m_nGradationAsked, 1);
    EXPECT_EQ(Rec(0).fillFace.nFillKind, FILL_GRADATION);
    EXPECT_EQ(Rec(0).fillFace.nGradePattern, 12);
    EXPECT_EQ(Rec(0).fillFace.crGrade[16], RGB(9, 9, 9));
    // The saved gradations' folder is made for the dialog.
    EXPECT_TRUE(QDir(GetWorkFolder(QStringLiteral("Grade"))).exists());
}

TEST_F(DispatchTest, ACancelledDialogStoresNothingAndTheRowShowsTheStoredKind)
{
    struct Case {
        const char* name;
        int nKind;
        const char* built;
        const char* chosen;
    };
    const Case cases[] = {
        {"gradation as new kind", FILL_SOLID, "単色", "グラデーション"},
        {"texture as new kind", FILL_SOLID, "単色", "テクスチャ"},
        {"gradation changed", FILL_GRADATION, "グラデーション", "グラデーション変更"},
        {"texture changed", 120, "テクスチャ", "テクスチャ変更"},
    };
    for (const Case& c : cases) {
        FreshDocument();
        SelectNodes(1);
        Rec(0).fillFace.nFillKind = c.nKind;
        Rec(0).fillFace.nGradePattern = 5;
        AnswerDialogs(false);
        CGridProperty* row = ShowFaceFill(c.built);
        m_document.SetModifiedFlag(false);
        Choose(row, c.chosen);
        EXPECT_EQ(Rec(0).fillFace.nFillKind, c.nKind) << c.name;
        EXPECT_EQ(Rec(0).fillFace.nGradePattern, 5) << c.name;
        EXPECT_EQ(row->GetValue().toString(), QString::fromUtf8(c.built)) << c.name;
        EXPECT_FALSE(m_document.IsModified()) << c.name;
    }
}

TEST_F(DispatchTest, AChangedTextureIsStoredAndTheChangeEntryCanBeChosenAgain)
{
    SelectNodes(1);
    Rec(0).fillFace.nFillKind = 120;
    AnswerDialogs(true, 3, 640);
    CGridProperty* row = ShowFaceFill("テクスチャ");
    Choose(row, "テクスチャ変更");
    EXPECT_EQ(Rec(0).fillFace.nFillKind, 640);
    EXPECT_EQ(row->GetValue().toString(), QStringLiteral("テクスチャ"));
    EXPECT_EQ(m_nTextureAsked, 1);
}

TEST_F(DispatchTest, ChoosingTheKindTheFillHasChangesNothing)
{
    SelectNodes(1);
    Rec(0).fillFace.nFillKind = FILL_SOLID;
    const int nUndo = m_view->m_nUndoCount;
    Choose(ShowFaceFill("単色"), "単色");
    EXPECT_EQ(m_view->m_nUndoCount, nUndo);
    EXPECT_FALSE(m_document.IsModified());
}

TEST_F(DispatchTest, ListTextsAreComparedAsShiftJis)
{
    EXPECT_EQ(VariantToText(QVariant(QStringLiteral("単色"))), QByteArray("\x92\x50\x90\x46"));
}

TEST_F(DispatchTest, TheGroupAndRowNamesAreOneTableForBuildersAndDispatch)
{
    struct Case {
        PaneGroup group;
        const char* name;
        PaneRow row;
    };
    const Case cases[] = {
        {PaneGroup::View, "幅", PaneRow::ViewWidth},
        {PaneGroup::Object, "幅", PaneRow::Width},
        {PaneGroup::Object, "線の太さ", PaneRow::LineWidth},
        {PaneGroup::Object, "枠線太さ", PaneRow::LineWidth},
        {PaneGroup::Object, "多重描画の間隔", PaneRow::MultiDraw}, // told by its first 8 bytes
        {PaneGroup::Object, "多重描", PaneRow::Unknown},
        {PaneGroup::TextRect, "線の種類", PaneRow::TextRectLineType},
        {PaneGroup::Font, "幅", PaneRow::Unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindRow(c.group, QString::fromUtf8(c.name)), c.row) << c.name;
    for (int g = 0; g < static_cast<int>(PaneGroup::Count); ++g)
        EXPECT_EQ(FindGroup(GroupName(static_cast<PaneGroup>(g))), static_cast<PaneGroup>(g));
    EXPECT_EQ(FindGroup(QStringLiteral("ビュ")), PaneGroup::Count);
}

} // namespace
