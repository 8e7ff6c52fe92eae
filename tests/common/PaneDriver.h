// Driving the property grid as the user drives it: a row found by its group and name, its
// value clicked to open the editor, a number typed and confirmed, a list entry chosen, a
// button of the editor pressed. Shared by the pane's own tests and the running editor's.
#pragma once

#include "platform/GridProperty.h"
#include "platform/PropertyGrid.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

// Row strRow of group strGroup (the n-th of that name); null when the page has none.
inline CGridProperty* FindPaneRow(const CPropertyGrid* grid, const QString& strGroup, const QString& strRow,
                                  int nOccurrence = 0)
{
    for (int g = 0; g < grid->GetPropertyCount(); ++g) {
        CGridProperty* group = grid->GetProperty(g);
        if (group->GetName() != strGroup)
            continue;
        for (int i = 0; i < group->GetSubItemsCount(); ++i)
            if (group->GetSubItem(i)->GetName() == strRow && nOccurrence-- == 0)
                return group->GetSubItem(i);
    }
    return nullptr;
}

// The editor a click on the row's value opens.
inline QWidget* OpenRowEditor(CPropertyGrid* grid, CGridProperty* row)
{
    if (!row || !row->Item())
        return nullptr;
    QTreeWidget* tree = grid->Tree();
    // A click on the current row waits to tell a double click apart: the row is made
    // current by the click itself, as after a click elsewhere.
    tree->setCurrentItem(nullptr);
    QCoreApplication::processEvents();
    tree->scrollToItem(row->Item());
    const QRect cell = tree->visualItemRect(row->Item());
    const int x = tree->header()->sectionPosition(1) + 10;
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, cell.center().y()));
    QCoreApplication::processEvents();
    QWidget* editor = tree->indexWidget(tree->currentIndex());
    if (!editor && grid->EditItem(row))
        editor = tree->indexWidget(tree->currentIndex());
    return editor;
}

// The text typed into a number row and confirmed with Enter; false without a spin box.
inline bool TypeIntoRow(CPropertyGrid* grid, CGridProperty* row, const QString& strTyped)
{
    auto* spin = qobject_cast<QSpinBox*>(OpenRowEditor(grid, row));
    if (!spin)
        return false;
    spin->selectAll();
    QTest::keyClicks(spin, strTyped);
    QTest::keyClick(spin, Qt::Key_Return);
    QCoreApplication::processEvents();
    return true;
}

// The entry of a list or switch row chosen as a click in its drop-down chooses it; false
// when the row has no drop-down or the entry is not in it.
inline bool ChooseInRow(CPropertyGrid* grid, CGridProperty* row, const QString& strEntry)
{
    QWidget* editor = OpenRowEditor(grid, row);
    auto* combo = qobject_cast<QComboBox*>(editor);
    combo = combo || !editor ? combo : editor->findChild<QComboBox*>();
    if (!combo)
        return false;
    const int i = combo->findText(strEntry);
    if (i < 0)
        return false;
    combo->setCurrentIndex(i);
    emit combo->activated(i);
    QCoreApplication::processEvents();
    return true;
}

// The button of a row's editor named by its text pressed; false when there is none.
inline bool PressRowButton(CPropertyGrid* grid, CGridProperty* row, const QString& strButton)
{
    QWidget* editor = OpenRowEditor(grid, row);
    if (!editor)
        return false;
    for (QPushButton* push : editor->findChildren<QPushButton*>())
        if (push->text() == strButton) {
            QTest::mouseClick(push, Qt::LeftButton);
            QCoreApplication::processEvents();
            return true;
        }
    return false;
}
