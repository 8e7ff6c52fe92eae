/*
 * Connects the running application's state to its widgets: theApp supplies the document header,
 * the object arrays, the status-bar panes, the manual viewer and the recent-file list, and the
 * functions here keep no state of their own. The status-bar refresh only reads the document and
 * writes pane texts. The manual viewer is a single window held in theApp, reused for the same
 * manual and replaced for another. The list helpers copy or number entries for a caller's array or
 * table.
 */
#include "app/WindowHelpers.h"

#include "app/CorvinApp.h"
#include "app/HelpDlg.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTableWidget>
#include <QUrl>
#include <algorithm>
#include <cstdlib>

void UpdateStatusBar(BOOL bHideSelection)
{
    if (!theApp.m_pPaneObject || !theApp.m_pPaneCount || !theApp.m_pPanePos || !theApp.m_pPaneSize)
        return;
    const DocHeader& header = theApp.m_docHeader;
    theApp.m_pPaneCount->setText(QString::number(header.nObjectCount));

    // A main selection outside the objects in use (a damaged file) counts as none.
    const int sel = header.nMainSel;
    // The index is bounded by the stored count and by MAX_OBJECTS, so a count too large in the
    // header cannot lead past the arrays.
    const bool hasSelection = theApp.m_pObjects && theApp.m_pObjectWork && sel >= 0
        && sel < std::min(header.nObjectCount, MAX_OBJECTS);
    if (bHideSelection || !hasSelection) {
        theApp.m_pPaneObject->clear();
        theApp.m_pPanePos->clear();
        theApp.m_pPaneSize->clear();
        return;
    }

    const ObjectRecord& rec = theApp.m_pObjects[sel];
    long long x = 0, y = 0, cx = 0, cy = 0;
    if (rec.nKind == OBJ_ARC) {
        theApp.m_pPaneObject->setText(QStringLiteral("Arc %1").arg(rec.nId));
        // An arc's box spans its first and last points only, not the bulge between them: ends (30,
        // 80) and (10, 100) give position 10, 80 and size 20×20. Without points the zeros stand.
        if (rec.nPointCount >= 1) {
            // The path holds at most MAX_OUTLINE_POINTS points, whatever the count says.
            const int k = std::min(rec.nPointCount - 1, MAX_OUTLINE_POINTS - 1);
            const POINT& a = theApp.m_pObjectWork[sel].ptOutline[0];
            const POINT& b = theApp.m_pObjectWork[sel].ptOutline[k];
            x = std::min(a.x, b.x);
            y = std::min(a.y, b.y);
            // Widened before subtracting, so that far-apart coordinates cannot overflow.
            cx = std::llabs(static_cast<long long>(a.x) - b.x);
            cy = std::llabs(static_cast<long long>(a.y) - b.y);
        }
    } else {
        theApp.m_pPaneObject->setText(QStringLiteral("Node %1").arg(rec.nId));
        // Nodes store centre and half extents: centre 100 with half width 30 gives left edge 70
        // and width 60.
        x = static_cast<long long>(rec.xCenter) - rec.nHalfWidth;
        y = static_cast<long long>(rec.yCenter) - rec.nHalfHeight;
        cx = 2LL * rec.nHalfWidth;
        cy = 2LL * rec.nHalfHeight;
    }
    theApp.m_pPanePos->setText(QStringLiteral("%1, %2").arg(x).arg(y));
    theApp.m_pPaneSize->setText(QStringLiteral("%1×%2").arg(cx).arg(cy));
}

QString ManualPath(const QString& strName)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + strName + QStringLiteral(".pdf");
}

void ShowManualPdf(QWidget* pParent, const QString& strName)
{
    const QString path = ManualPath(strName);
    // Tested before the viewer is touched, so a missing manual leaves an open one as it is.
    if (!QFileInfo(path).isFile()) {
        ShowMessage(30173, pParent, strName + QStringLiteral(".pdf\n"), MB_ICONINFORMATION);
        return;
    }

    CHelpDlg* viewer = theApp.m_pHelpDlg;
    if (viewer && viewer->windowTitle() == strName) {
        if (viewer->isHidden())
            viewer->show();
        return;
    }

    delete viewer; // another manual: a fresh viewer
    viewer = new CHelpDlg(pParent);
    theApp.m_pHelpDlg = viewer;
    viewer->OnInitDialog();
    viewer->activateWindow();
    if (viewer->Navigate(path, strName))
        viewer->show();
    else // a damaged manual: say so instead of an empty window
        ShowMessage(30045, pParent, strName + QStringLiteral(".pdf\n"), MB_ICONERROR);
}

void CopyRecentFileNames(QString astrOut[16])
{
    for (int i = 0; i < CRecentFileList::MAX_ENTRIES; ++i)
        astrOut[i] = theApp.m_recentFileList[i];
}

void RenumberListItems(QTableWidget* pList)
{
    if (!pList)
        return;
    for (int row = 0; row < pList->rowCount(); ++row) {
        QTableWidgetItem* item = pList->item(row, 0);
        // A cell never filled has no item; the table owns the one set here.
        if (!item) {
            item = new QTableWidgetItem;
            pList->setItem(row, 0, item);
        }
        item->setText(QString::number(row + 1));
    }
}
