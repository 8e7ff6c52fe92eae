// A running editor per test: start-up through the application object with the test's
// own settings and work folder, and shut-down afterwards.
#pragma once

#include "TestSupport.h"

#include "app/CorvinApp.h"
#include "app/CorvinDoc.h"
#include "app/MainFrame.h"
#include "app/SingleDocTemplate.h"
#include "imaging/FileIO.h"
#include "imaging/InsatuDlg.h"

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QTest>
#include <QUrl>

class FrameTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        theApp.m_recentFileList.ReadList();
        // The print dialog and the export's file dialog are counted and cancelled in
        // place of a modal window.
        CInsatuDlg::s_fnRunModal = [this](CInsatuDlg&) {
            ++m_nPrintDialogs;
            return int(QDialog::Rejected);
        };
        CFileIO::s_fnAskFile = [this](QWidget*, const SaveImageRequest&, SaveImageChoice&) {
            ++m_nExportDialogs;
            return false;
        };
    }
    void TearDown() override
    {
        theApp.ExitInstance();
        CInsatuDlg::s_fnRunModal = nullptr;
        CFileIO::s_fnAskFile = nullptr;
        IsolatedTest::TearDown();
    }
    int m_nPrintDialogs = 0;
    int m_nExportDialogs = 0;
    // Starts the editor with the given command-line arguments.
    bool Start(const QStringList& args = {})
    {
        return theApp.InitInstance(QStringList{QStringLiteral("tessaline")} + args) != FALSE;
    }
    // The editor's window shown and active, so that its keys reach it.
    static void ShowActive()
    {
        CMainFrame* frame = theApp.m_pMainWnd;
        ASSERT_NE(frame, nullptr);
        frame->show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    }
    CSingleDocTemplate* Template() const { return theApp.m_pDocTemplate.get(); }
    CCorvinDoc* Doc() const { return theApp.GetDocument(); }
};

// Puts n plain nodes (ids 1..n, 40 x 20, in a row from x = 100) into the document, with
// nothing selected.
void PutPlainNodes(int n);

// Takes the desktop's "open this folder" requests instead of a file manager.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;
public slots:
    void Open(const QUrl& url) { urls.append(url); }
};
