/*
 * Shows a PDF in a resizable window and carries that window's position and size from one instance
 * to the next through the "HelpDlg" profile section. The constructor builds the view, OnInitDialog
 * places the window, Navigate loads a PDF into it, and the destructor writes the geometry back.
 * OnInitDialog takes the size it finds as the minimum size, so it has to run before anything else
 * resizes the window.
 */
#include "app/HelpDlg.h"

#include "app/AppIcons.h"
#include "app/CorvinApp.h"
#include "platform/Profile.h"

#include <QGuiApplication>
#include <QPdfDocument>
#include <QPdfView>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace {
const QString SECTION = QStringLiteral("HelpDlg");
}

CHelpDlg::CHelpDlg(QWidget* pParent) : QDialog(pParent)
{
    setModal(false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setWindowIcon(AppIcon());
    m_pDocument = new QPdfDocument(this);
    m_pView = new QPdfView(this);
    m_pView->setDocument(m_pDocument);
    m_pView->setPageMode(QPdfView::PageMode::MultiPage);
    m_pView->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    // The grey of the page behind the manual's sheets.
    QPalette palette = m_pView->palette();
    palette.setColor(QPalette::Dark, QColor(0xd3, 0xd3, 0xd3));
    m_pView->setPalette(palette);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pView);
    resize(INITIAL_WIDTH, INITIAL_HEIGHT);
}

CHelpDlg::~CHelpDlg()
{
    const QRect frame = frameGeometry();
    // The position is the frame's corner but the size is the inside without the frame, matching
    // what move() and resize() take in OnInitDialog.
    Profile::WriteInt(SECTION, QStringLiteral("LastPX"), frame.left());
    Profile::WriteInt(SECTION, QStringLiteral("LastPY"), frame.top());
    Profile::WriteInt(SECTION, QStringLiteral("LastSX"), width());
    Profile::WriteInt(SECTION, QStringLiteral("LastSY"), height());
    // The application's pointer is cleared when it refers to this window, so destroying one viewer
    // cannot drop another.
    if (theApp.m_pHelpDlg == this)
        theApp.m_pHelpDlg = nullptr;
}

void CHelpDlg::OnInitDialog()
{
    const QSize initial = size();
    m_minTrackSize = initial;
    setMinimumSize(m_minTrackSize);

    const int px = Profile::GetInt(SECTION, QStringLiteral("LastPX"), 0);
    const int py = Profile::GetInt(SECTION, QStringLiteral("LastPY"), 0);
    const int sx = Profile::GetInt(SECTION, QStringLiteral("LastSX"), 0);
    const int sy = Profile::GetInt(SECTION, QStringLiteral("LastSY"), 0);

    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);

    // Two zero sizes mean that nothing was stored. On a desktop 1920 wide with an initial width of
    // 820, a stored left edge of 1500 becomes 1100 and -30 becomes 0.
    if (sx != 0 || sy != 0) {
        // A place beyond the desktop's edge is brought back so that the window fits.
        const int x = std::min(std::max(px, 0), desktop.width() - initial.width());
        const int y = std::min(std::max(py, 0), desktop.height() - initial.height());
        move(x, y);
        if (sx != 0)
            resize(std::max(sx, m_minTrackSize.width()), std::max(sy, m_minTrackSize.height()));
    } else if (parentWidget()) {
        const QRect parent = parentWidget()->frameGeometry();
        move(parent.center() - QPoint(width() / 2, height() / 2));
    }
}

bool CHelpDlg::Navigate(const QString& path, const QString& strName)
{
    // Loading comes before the title, so a failed load leaves the old title in place.
    if (m_pDocument->load(path) != QPdfDocument::Error::None)
        return false;
    setWindowTitle(strName);
    return true;
}
