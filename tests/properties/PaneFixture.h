// A property pane on a live canvas view, connected as the main frame connects them: the
// view's page requests fill the pane, and the pane edits through the view. The view marks
// a document of the test's own modified.
#pragma once

#include "../view/ViewFixture.h"

#include "app/CanvasViewLink.h"
#include "platform/DialogChooser.h"
#include "platform/DocumentBase.h"
#include "platform/GridProperty.h"
#include "properties/MyGridCtrl.h"
#include "properties/PropertiesWnd.h"
#include "tables/OptionNames.h"

#include <QTreeWidget>

#include <memory>

class PaneFixture : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        m_view->SetDocument(&m_document);
        m_pane = std::make_unique<CPropertiesWnd>();
        ASSERT_EQ(m_pane->OnCreate(), 0);
        ConnectPropertyPane(m_view.get(), m_pane.get());
        m_pane->resize(320, 600);
        m_pane->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        SetDialogChooser({});
        m_pane.reset();
        ViewFixture::TearDown();
    }

    CMyGridCtrl* Grid() const { return m_pane->Grid(); }

    // Page nPage for object n, as the view asks for it, with one group of the given rows
    // in place of the group builders (their rows come from the groups' own code).
    CGridProperty* ShowGroup(int nPage, int n, const QString& strGroup,
                             std::vector<std::unique_ptr<CGridProperty>> rows)
    {
        emit m_view->propertyPageRequested(nPage, n);
        auto group = CGridProperty::MakeGroup(strGroup);
        CGridProperty* first = nullptr;
        for (auto& row : rows) {
            CGridProperty* added = group->AddSubItem(std::move(row));
            first = first ? first : added;
        }
        Grid()->AddProperty(std::move(group));
        // Below the page's own groups: brought into view, as a user scrolls to it.
        if (first && first->Item())
            Grid()->Tree()->scrollToItem(first->Item());
        return first;
    }

    // n nodes 40 x 20 in a row, all selected, the first the main selection.
    void SelectNodes(int nCount)
    {
        for (int i = 0; i < nCount; ++i) {
            const int n = AddNode(2, 100 + 60 * i, 100, 20, 10);
            Rec(n).nLineWidth = 1;
            Work(n).bSelected = TRUE;
        }
        theApp.m_docHeader.nMainSel = 0;
    }

    CDocumentBase m_document;
    std::unique_ptr<CPropertiesWnd> m_pane;
};
