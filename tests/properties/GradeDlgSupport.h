// The gradation dialog shown without a modal loop and driven by mouse clicks, with its
// slot folder in the test's own work folder.
#pragma once

#include "TestSupport.h"
#include "properties/GradeDlg.h"

#include <QString>
#include <memory>

class GradeDlgTest : public IsolatedTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates and shows the dialog on the gradation; with bObjectFill the rotate check box
    // is shown, ticked as bRotate says.
    CGradeDlg& Open(int nPattern, const COLORREF acrStops[17], bool bObjectFill = true, bool bRotate = false);
    // Fills all 17 stops with one colour.
    CGradeDlg& OpenFilled(int nPattern, COLORREF cr);
    // A left click on control nID of the open dialog.
    void Click(int nID);
    // Whether the cell of stop k is shown.
    bool CellShown(int k) const;

    QString m_folder;  // the slot folder, with its trailing "/"
    std::unique_ptr<CGradeDlg> m_dlg;
};
