// The pane's pattern groups driven through the grid: a library of named plus objects,
// rows edited as their kind is edited, and a list row chosen a second time, as the user
// does after having moved to the row's name.
#pragma once

#include "GroupFixture.h"

#include <cstdio>

class PatternFixture : public GroupFixture {
protected:
    // nCount plus objects named "Plus0", "Plus1", ...
    static void SetPlusObjects(int nCount)
    {
        theApp.m_docHeader.nPlusObjectCount = nCount;
        for (int i = 0; i < nCount; ++i)
            std::snprintf(Plus(i).szName, sizeof Plus(i).szName, "Plus%d", i);
    }
    // Typed for a number row, chosen for a list or a switch.
    void Enter(const char* group, const char* row, const char* value)
    {
        ASSERT_NE(Row(group, row), nullptr) << row;
        if (Row(group, row)->GetKind() == CGridProperty::NUMBER)
            Type(group, row, value);
        else
            Choose(group, row, value);
    }
    // A list row chosen again: a click on its name first, then on its value.
    void ChooseAgain(const char* group, const char* row, const char* value)
    {
        CGridProperty* pRow = Row(group, row);
        ASSERT_NE(pRow, nullptr) << row;
        QTreeWidget* tree = Grid()->Tree();
        const QRect cell = tree->visualItemRect(pRow->Item());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(tree->header()->sectionPosition(1) / 2, cell.center().y()));
        QCoreApplication::processEvents();
        Choose(group, row, value);
    }
    QStringList Groups() const
    {
        QStringList names;
        for (int g = 0; g < Grid()->GetPropertyCount(); ++g)
            names << Grid()->GetProperty(g)->GetName();
        return names;
    }
};
