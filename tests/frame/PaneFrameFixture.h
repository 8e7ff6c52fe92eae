// The running editor with a small document of every page the pane shows (two rectangle
// nodes with a text, an arc between them and a decorated text from the ribbon's gallery),
// saved twice so that a test can open it afresh as the user does, and a pane of its own to
// compare the editor's pane with.
#pragma once

#include "FrameTestSupport.h"

#include "app/CommandIds.h"
#include "app/RibbonBar.h"
#include "app/RibbonGallery.h"
#include "edit/PropertyPage.h"
#include "platform/DialogChooser.h"
#include "properties/MyGridCtrl.h"
#include "properties/PropertiesWnd.h"
#include "tables/OptionNames.h"
#include "view/CorvinView.h"
#include "view/TextDlg.h"

#include "scenes/SampleRecords.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTest>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

inline QString U(const char* text)
{
    return QString::fromUtf8(text);
}

// Where the test's objects stand on the canvas (document pixels).
constexpr POINT NODE_AT{250, 120};
constexpr POINT OTHER_NODE_AT{550, 120};
constexpr POINT ARC_AT{400, 120};
constexpr POINT EMPTY_AT{850, 420};

class PaneFrameTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        ASSERT_TRUE(Start());
        m_frame = theApp.m_pMainWnd;
        m_frame->resize(1400, 900);
        m_frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame));
        m_pane = m_frame->GetPropertiesPane();
        ASSERT_NE(m_pane, nullptr);
        m_fresh = std::make_unique<CPropertiesWnd>();
        ASSERT_EQ(m_fresh->OnCreate(), 0);
        // The dialogs of the rows: a gradation is confirmed, a texture given up.
        DialogChooser chooser;
        chooser.fnColor = [](QWidget*, COLORREF& cr) {
            cr = RGB(12, 34, 56);
            return true;
        };
        chooser.fnFont = [](QWidget*, QFont&) { return false; };
        chooser.fnGradation = [](QWidget*, GradationChoice& c) {
            c.nPattern = 3;
            c.crGrade.fill(RGB(90, 10, 10));
            return true;
        };
        chooser.fnTexture = [](QWidget*, TextureChoice&) { return false; };
        SetDialogChooser(chooser);
        SetTextDlgRunner([](CTextDlg& dlg) {
            dlg.show();
            dlg.Edit()->setPlainText(QStringLiteral("新しい文字"));
            dlg.accept();
            return dlg.result();
        });
        ASSERT_NO_FATAL_FAILURE(MakeDocument());
    }
    void TearDown() override
    {
        SetDialogChooser({});
        SetTextDlgRunner({});
        m_fresh.reset();
        FrameTest::TearDown();
    }

public:
    CCorvinView* View() const { return theApp.m_pView; }
    CPropertyGrid* Grid() const { return m_pane->Grid(); }

    // Two rectangle nodes with a text, an arc between them and a decorated text from the
    // ribbon's gallery, saved twice, so that each step can open the document afresh.
    void MakeDocument()
    {
        sample::MakeNode(0, 2, NODE_AT.x, NODE_AT.y, 60, 30, RGB(200, 220, 240));
        std::strcpy(theApp.m_pObjects[0].szText, "Logo");
        sample::MakeNode(1, 2, OTHER_NODE_AT.x, OTHER_NODE_AT.y, 60, 30, RGB(240, 220, 200));
        sample::MakeArc(2, 1, 0, 1, RGB(0, 0, 0), 2, true);
        theApp.m_docHeader.nObjectCount = 3;
        // "刺繍のような文字": a style with a blur and gradation points.
        theApp.m_pMainWnd->GetRibbon()->m_pGallery3DText->SelectItem(5);
        m_frame->OnCommand(ID_3D_TEXT_BTN);
        ASSERT_EQ(theApp.m_docHeader.nObjectCount, 4);
        m_nDeco = 3;
        theApp.m_pObjects[m_nDeco].xCenter = 500;
        theApp.m_pObjects[m_nDeco].yCenter = 330;
        for (const char* name : {"a.tqz", "b.tqz"}) {
            m_paths.push_back(TempPath(name));
            ASSERT_TRUE(Template()->DoSave(m_paths.back()));
        }
    }
    // The document as saved, nothing selected, the pane empty.
    void Reopen()
    {
        Doc()->SetModifiedFlag(false);
        m_nOpened = 1 - m_nOpened;
        ASSERT_TRUE(theApp.OpenDocumentFile(m_paths[static_cast<size_t>(m_nOpened)]));
        ASSERT_EQ(theApp.m_docHeader.nObjectCount, 4);
        theApp.m_nInsertTool = 0;
        View()->RenderBackBuffer();
        Settle();
    }
    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    QPoint ClientOf(POINT p) const
    {
        const float z = theApp.m_docHeader.fZoom;
        const POINT c = View()->CanvasToClient(POINT{static_cast<int>(p.x * z), static_cast<int>(p.y * z)});
        return {c.x, c.y};
    }
    QPoint DecoAt() const
    {
        const ObjectRecord& o = theApp.m_pObjects[m_nDeco];
        return ClientOf(POINT{o.xCenter, o.yCenter - o.nHalfHeight / 2});
    }
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(View()->viewport(), button, Qt::NoModifier, at);
        Settle();
    }

    // Every row of the page: its group and name (the n-th of that name) and its value.
    static std::map<QString, QString> Values(const CPropertyGrid* grid)
    {
        std::map<QString, QString> values;
        for (int g = 0; g < grid->GetPropertyCount(); ++g) {
            const CGridProperty* group = grid->GetProperty(g);
            std::map<QString, int> seen;
            for (int i = 0; i < group->GetSubItemsCount(); ++i) {
                const CGridProperty* row = group->GetSubItem(i);
                const QString key = QStringLiteral("%1/%2#%3").arg(group->GetName(), row->GetName()).arg(seen[row->GetName()]++);
                values[key] = row->FormatValue();
            }
        }
        return values;
    }
    // The pane shows the page of the selection, and every row of it that a page built
    // afresh also holds shows that page's value.
    void ExpectAsStored(const std::string& what)
    {
        Settle();
        const CDocTables& doc = ::Doc();
        const int nPage = m_pane->ShownPage();
        EXPECT_EQ(m_pane->windowTitle(), U(g_strPropertyCaptions[nPage])) << what;
        if (doc.m_docHeader.nMainSel < 0) {
            EXPECT_TRUE(nPage == PAGE_NONE || nPage == PAGE_VIEW) << what << ": page " << nPage;
        } else if (nPage != PAGE_NONE) {
            EXPECT_EQ(nPage, PropertyPageFor(doc, View()->m_nSelEdge)) << what;
            if (nPage != PAGE_VIEW) {
                EXPECT_EQ(m_pane->m_nShownObject, doc.m_docHeader.nMainSel) << what;
            }
        }
        m_fresh->SetView(View());
        m_fresh->m_nShownObject = m_pane->m_nShownObject;
        m_fresh->ShowProperties(nPage);
        const std::map<QString, QString> fresh = Values(m_fresh->Grid());
        int compared = 0;
        for (const auto& [key, value] : Values(Grid())) {
            const auto it = fresh.find(key);
            if (it == fresh.end())
                continue;
            ++compared;
            EXPECT_EQ(value.toStdString(), it->second.toStdString()) << what << ": " << key.toStdString();
        }
        if (nPage != PAGE_NONE) {
            EXPECT_GT(compared, 0) << what;
        }
    }

protected:
    CMainFrame* m_frame = nullptr;
    CPropertiesWnd* m_pane = nullptr;
    // A pane of its own, built for the comparison only.
    std::unique_ptr<CPropertiesWnd> m_fresh;
    std::vector<QString> m_paths;
    int m_nOpened = 1;
    int m_nDeco = -1;
};
