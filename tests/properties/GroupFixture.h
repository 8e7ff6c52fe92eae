// The pane's own groups, built as the view asks for a page, and driven as the user
// drives them: a click on a row's value, typing and Enter, a list entry chosen, a button
// of a colour row pressed; the dialogs the rows open answered by the test.
#pragma once

#include "PaneFixture.h"
#include "PaneDriver.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

class GroupFixture : public PaneFixture {
protected:
    // The page as the view fills it for the current selection (nMainSel).
    void ShowPage(int nPage, int nObject)
    {
        emit m_view->propertyPageRequested(nPage, nObject);
        QCoreApplication::processEvents();
    }
    // Row strRow of group strGroup; null when the page has no such row.
    CGridProperty* Row(const char* group, const char* row) const
    {
        return FindPaneRow(Grid(), QString::fromUtf8(group), QString::fromUtf8(row));
    }
    // The names of the rows of a group, in order; with bVisibleOnly the hidden rows are
    // left out.
    QStringList RowNames(const char* group, bool bVisibleOnly = false) const
    {
        QStringList names;
        for (int g = 0; g < Grid()->GetPropertyCount(); ++g) {
            CGridProperty* pGroup = Grid()->GetProperty(g);
            if (pGroup->GetName() == QString::fromUtf8(group))
                for (int i = 0; i < pGroup->GetSubItemsCount(); ++i)
                    if (!bVisibleOnly || pGroup->GetSubItem(i)->IsVisible())
                        names << pGroup->GetSubItem(i)->GetName();
        }
        return names;
    }
    // The editor a click on the row's value opens.
    QWidget* OpenEditor(CGridProperty* row) { return OpenRowEditor(Grid(), row); }
    void Type(const char* group, const char* rowName, const char* typed)
    {
        ASSERT_TRUE(TypeIntoRow(Grid(), Row(group, rowName), QString::fromUtf8(typed))) << rowName;
    }
    void Choose(const char* group, const char* rowName, const char* entry)
    {
        ASSERT_TRUE(ChooseInRow(Grid(), Row(group, rowName), QString::fromUtf8(entry))) << rowName << ": " << entry;
    }
    // Presses the button of a colour row named by its text.
    void Press(const char* group, const char* rowName, const char* button)
    {
        ASSERT_TRUE(PressRowButton(Grid(), Row(group, rowName), QString::fromUtf8(button)))
            << rowName << ": no button " << button;
    }
    // The colour dialog answers cr.
    void AnswerColor(COLORREF cr)
    {
        m_chooser.fnColor = [cr](QWidget*, COLORREF& chosen) {
            chosen = cr;
            return true;
        };
        SetDialogChooser(m_chooser);
    }
    // The gradation and texture dialogs answer; the texture dialog's request is kept.
    void AnswerDialogs(bool bConfirm, int nPattern = 3, int nTexture = 150)
    {
        m_chooser.fnGradation = [this, bConfirm, nPattern](QWidget*, GradationChoice& c) {
            ++m_nGradationAsked;
            c.nPattern = nPattern;
            return bConfirm;
        };
        m_chooser.fnTexture = [this, bConfirm, nTexture](QWidget*, TextureChoice& c) {
            ++m_nTextureAsked;
            m_textureAsked = c;
            c.nCode = nTexture;
            return bConfirm;
        };
        SetDialogChooser(m_chooser);
    }

    DialogChooser m_chooser;
    int m_nGradationAsked = 0;
    int m_nTextureAsked = 0;
    TextureChoice m_textureAsked;
};
