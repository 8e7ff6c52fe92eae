// A running editor per test: start-up through the application object with the test's
// own settings and work folder, and shut-down afterwards.
#pragma once

#include "TestSupport.h"

#include "app/CorvinApp.h"
#include "app/CorvinDoc.h"
#include "app/MainFrame.h"
#include "app/SingleDocTemplate.h"

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

class FrameTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        theApp.m_recentFileList.ReadList();
    }
    void TearDown() override
    {
        theApp.ExitInstance();
        IsolatedTest::TearDown();
    }
    // Starts the editor with the given command-line arguments.
    bool Start(const QStringList& args = {})
    {
        return theApp.InitInstance(QStringList{QStringLiteral("tessaline")} + args) != FALSE;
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
