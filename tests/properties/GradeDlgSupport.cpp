/*
 * Runs one real gradation dialog per test, shown without blocking, on a slot folder made fresh in
 * SetUp. Open copies the gradation into the dialog's members before showing it, and Click and
 * CellShown then act on that dialog, so one must be open first. Each Open destroys the dialog
 * before it, ending references to it.
 */
#include "GradeDlgSupport.h"

#include "platform/WorkFiles.h"

#include <QTest>
#include <algorithm>

void GradeDlgTest::SetUp()
{
    IsolatedTest::SetUp();
    m_folder = GetWorkFolder(QStringLiteral("Grade")) + '/';
    // An empty work folder name would leave just the "/" added above.
    ASSERT_NE(m_folder, QStringLiteral("/"));
}

void GradeDlgTest::TearDown()
{
    m_dlg.reset();
    IsolatedTest::TearDown();
}

CGradeDlg& GradeDlgTest::Open(int nPattern, const COLORREF acrStops[17], bool bObjectFill, bool bRotate)
{
    m_dlg = std::make_unique<CGradeDlg>();
    m_dlg->m_strFolder = m_folder;
    m_dlg->m_nPattern = nPattern;
    std::copy(acrStops, acrStops + 17, m_dlg->m_crGrade);
    m_dlg->m_bShowRotate = bObjectFill ? TRUE : FALSE;
    m_dlg->m_bRotate = bRotate ? TRUE : FALSE;
    m_dlg->show();
    return *m_dlg;
}

CGradeDlg& GradeDlgTest::OpenFilled(int nPattern, COLORREF cr)
{
    COLORREF stops[17];
    std::fill(stops, stops + 17, cr);
    return Open(nPattern, stops);
}

void GradeDlgTest::Click(int nID)
{
    QWidget* control = m_dlg->GetDlgItem(nID);
    ASSERT_NE(control, nullptr) << nID;
    ASSERT_TRUE(control->isVisible()) << nID;
    QTest::mouseClick(control, Qt::LeftButton);
}

bool GradeDlgTest::CellShown(int k) const { return m_dlg->GetDlgItem(6100 + k)->isVisible(); }
