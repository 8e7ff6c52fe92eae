#include "app/CorvinApp.h"

#include "app/AboutDlg.h"
#include "app/AppIcons.h"
#include "app/CorvinDoc.h"
#include "app/MainFrame.h"
#include "app/Resource.h"
#include "app/SingleDocTemplate.h"
#include "edit/ClipboardPaste.h"
#include "platform/StringTable.h"
#include "platform/TerminationSignal.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/WorkFiles.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QMenu>
#include <QPrinterInfo>
#include <QScreen>
#include <QSysInfo>
#include <QTranslator>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <set>

CCorvinApp theApp;

CCorvinApp::CCorvinApp()
{
    m_nodeSub.LendShadowWork(&m_3dText.m_work1, &m_3dText.m_work2, &m_3dText.m_work4);
}

namespace {

// A frame the process ended without closing (see EndWithoutEventLoop): kept here, so that
// the leak check at exit finds it held.
CMainFrame* s_pLeftFrame = nullptr;

} // namespace

CCorvinApp::~CCorvinApp()
{
    // A frame still open here was not closed by the event loop's end nor by
    // EndWithoutEventLoop (the process was ended during start-up): what closing it would
    // use may be gone already, so it is left as it is.
    if (m_pDocTemplate)
        s_pLeftFrame = m_pDocTemplate->AbandonFrame();
}

// ---- start-up and shut-down ---------------------------------------------------------

namespace {

// A document path on the command line: the first argument after the program name that
// is not an option.
QString CommandLineFile(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg.isEmpty() || arg.startsWith('-'))
            continue;
        return QFileInfo(arg).absoluteFilePath();
    }
    return {};
}

// The first installed Japanese interface font of the usual candidates.
QString JapaneseUiFamily()
{
    const QStringList installed = QFontDatabase::families(QFontDatabase::Japanese);
    for (const char* candidate : {"Noto Sans CJK JP", "IPAexGothic", "IPAGothic"}) {
        const QString family = QString::fromLatin1(candidate);
        if (installed.contains(family))
            return family;
    }
    return {};
}

// The toolkit's side of start-up: the application's identity, Qt's own dialogs in
// Japanese, and the Windows interface fonts the dialogs name mapped to installed ones.
void InitApplicationBase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Varnhold"));
    QCoreApplication::setApplicationName(QString::fromUtf8(APP_NAME));
    QGuiApplication::setApplicationDisplayName(QString::fromUtf8(APP_NAME));
    QGuiApplication::setDesktopFileName(QStringLiteral("tessaline"));
    QGuiApplication::setWindowIcon(AppIcon());

    QCoreApplication* app = QCoreApplication::instance();
    if (app && !app->findChild<QTranslator*>(QStringLiteral("qtbase_ja"))) {
        auto* translator = new QTranslator(app);
        translator->setObjectName(QStringLiteral("qtbase_ja"));
        if (translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }

    const QString family = JapaneseUiFamily();
    if (!family.isEmpty()) {
        for (const char* name : {"Meiryo UI", "メイリオ", "MS UI Gothic", "ＭＳ ゴシック", "ＭＳ Ｐゴシック"})
            QFont::insertSubstitution(QString::fromUtf8(name), family);
        QFont font(QStringLiteral("Meiryo UI"), 9);
        QApplication::setFont(font);
    }
}

int ScreenDepth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 0;
}

} // namespace

BOOL CCorvinApp::CheckScreenDepth(int nDepth)
{
    if (nDepth == 16 || nDepth == 24 || nDepth == 32)
        return TRUE;
    ShowMessage(30149, nullptr, QStringLiteral("現在のモニタ色深度は、%1ビットです\n").arg(nDepth),
                MB_ICONINFORMATION);
    return FALSE;
}

namespace {

// SIGTERM or SIGHUP: the editor ends as 終了 does (asking about unsaved changes, which
// keeps it running on cancel). Another signal while that question waits ends it at once
// without saving, the settings stored and the work files removed: the system insists.
void OnTerminationSignal(int nSignal)
{
    static bool s_bClosing = false;
    if (!s_bClosing && theApp.m_pMainWnd) {
        s_bClosing = true;
        theApp.m_pMainWnd->OnCommand(ID_APP_EXIT);
        s_bClosing = false;
        return;
    }
    if (theApp.m_pMainWnd)
        theApp.m_pMainWnd->OnDestroy();
    else
        RemoveLeftoverWorkFiles(ClipboardHoldsAnotherEditorsCopy());
    std::_Exit(128 + nSignal);
}

void EndAtExit()
{
    theApp.EndWithoutEventLoop();
}

} // namespace

BOOL CCorvinApp::InitInstance(const QStringList& arguments)
{
    InitApplicationBase();

    if (!CheckScreenDepth(ScreenDepth()))
        return FALSE;

    // What editors killed during a save or ended by the system left in the work folder.
    RemoveOrphanWorkFiles();

    m_recentFileList.ReadList();

    // Informational only: nothing reads it.
    m_bBuild64 = FALSE;
    m_b64BitOS = QSysInfo::currentCpuArchitecture().contains(QStringLiteral("64")) ? TRUE : FALSE;

    if (!AllocDocumentArrays())
        return FALSE;

    PreLoadState();

    m_pDocTemplate = std::make_unique<CSingleDocTemplate>();

    // The printer is asked for when printing first needs it (PrinterForPrinting): asking
    // the print system here would only slow the start-up.

    // A document named on the command line, or a new one; a command-line document that
    // cannot be opened ends the start-up (its message was shown).
    const QString fileToOpen = CommandLineFile(arguments);
    if (!OpenDocumentFile(fileToOpen) || !m_pMainWnd)
        return FALSE;

    m_pMainWnd->show();

    ReadSysSettings();

    if (fileToOpen.isEmpty() && Profile::GetInt(QStringLiteral("SYS"), QStringLiteral("FirstOpen"), 0) == 1) {
        const QString last = Profile::GetString(QString::fromLatin1(CRecentFileList::SECTION), QStringLiteral("File1"));
        if (!last.isEmpty())
            OpenDocumentFile(last); // a failure was reported and leaves the new document
    }

    m_pMainWnd->raise();
    m_pMainWnd->activateWindow();

    WatchTerminationSignal(OnTerminationSignal);
    // Registered after everything the frame's closing uses was made, so that it runs
    // before any of it is destroyed.
    static const bool s_bEndRegistered = std::atexit(EndAtExit) == 0;
    (void)s_bEndRegistered;

    m_3dText.m_nRoundR1 = Profile::GetInt(QStringLiteral("Last"), QStringLiteral("RoundR1"), 50);
    m_3dText.m_nRoundR2 = Profile::GetInt(QStringLiteral("Last"), QStringLiteral("RoundR2"), 50);
    return TRUE;
}

void CCorvinApp::ReadSysSettings()
{
    const QString sys = QStringLiteral("SYS");
    m_nPlayAnime = Profile::GetInt(sys, QStringLiteral("PlayAnime"), 3);
    m_nSpeedAnime = Profile::GetInt(sys, QStringLiteral("SpeedAnime"), 0);
    m_bDspGuide = Profile::GetInt(sys, QStringLiteral("DspGuide"), 1);
    m_bDspRound = Profile::GetInt(sys, QStringLiteral("DspRound"), 1);
    m_bLock = Profile::GetInt(sys, QStringLiteral("Lock"), 1);
    m_bGridForward = Profile::GetInt(sys, QStringLiteral("GridFoward"), 0);
    m_bOutMode = Profile::GetInt(sys, QStringLiteral("OutMode"), 0);
    m_bOutDraw = Profile::GetInt(sys, QStringLiteral("OutDraw"), 0);
}

int CCorvinApp::ExitInstance()
{
    // The frame goes first: closing it stores the "SYS" switches and clears the work folder.
    if (m_pDocTemplate)
        m_pDocTemplate->DestroyFrame();
    m_pDocTemplate.reset();
    m_pMainWnd = nullptr;
    m_pd = PrinterSetup();
    Profile::Sync();
    return 0;
}

void CCorvinApp::EndWithoutEventLoop()
{
    // ExitInstance ran: the event loop ended as it should.
    if (!m_pDocTemplate)
        return;
    // The toolkit ends the process with exit() from inside its event loop when the
    // display goes away (the X connection broke): main() does not return. The frame
    // stores what it stores when it closes and clears the work folder; its windows went
    // with the display, and deleting them now, with statics of the toolkit destroyed,
    // is what crashed.
    s_pLeftFrame = m_pDocTemplate->AbandonFrame();
    if (s_pLeftFrame)
        s_pLeftFrame->OnDestroy();
    m_pMainWnd = nullptr;
    Profile::Sync();
}

void CCorvinApp::PreLoadState()
{
    const char* name = LoadAppString(IDS_EDIT_MENU);
    m_strEditMenuName = QString::fromUtf8(name ? name : "");
    m_editMenuItems = {
        {ID_EDIT_CUT, QStringLiteral("切り取り(&T)")},
        {ID_EDIT_COPY, QStringLiteral("コピー(&C)")},
        {ID_EDIT_PASTE, QStringLiteral("貼り付け(&P)")},
    };
}

QMenu* CCorvinApp::CreateContextMenu(const QString& name, QWidget* parent) const
{
    if (name.isEmpty() || name != m_strEditMenuName)
        return nullptr;
    auto* menu = new QMenu(name, parent);
    for (const ContextMenuItem& item : m_editMenuItems)
        menu->addAction(item.label)->setData(item.nID);
    return menu;
}

BOOL CCorvinApp::PrinterForPrinting()
{
    if (m_pd.pPrinter)
        return TRUE;
    return InitPrinterDefaults();
}

BOOL CCorvinApp::InitPrinterDefaults()
{
    return InitPrinterDefaults(QPrinterInfo::defaultPrinter());
}

BOOL CCorvinApp::InitPrinterDefaults(const QPrinterInfo& defaultPrinter)
{
    m_pd = PrinterSetup();
    std::unique_ptr<QPrinter> printer;
    if (!defaultPrinter.isNull()) {
        printer = std::make_unique<QPrinter>(defaultPrinter, QPrinter::HighResolution);
    } else {
        // Many Linux machines have no printer at all: printing then writes a PDF file.
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        m_pd.bPdfPrinter = true;
    }
    if (!printer->isValid()) {
        ShowMessage(30082, nullptr, QString(), MB_ICONERROR);
        m_pd = PrinterSetup();
        return FALSE;
    }

    const QString insatu = QStringLiteral("Insatu");
    // Both are 16-bit fields of the printer settings: the stored numbers are cut to 16 bits.
    m_pd.dmPaperSize = static_cast<int16_t>(Profile::GetInt(insatu, QStringLiteral("PaperSize"), 9));
    const auto orientation = static_cast<int16_t>(Profile::GetInt(insatu, QStringLiteral("Orientation"), 1));
    m_pd.dmOrientation = (orientation == 1 || orientation == 2) ? orientation : int16_t(1);

    const QPageSize::PageSizeId paper = QPageSize::id(static_cast<int>(m_pd.dmPaperSize));
    if (paper != QPageSize::Custom)
        printer->setPageSize(QPageSize(paper));
    printer->setPageOrientation(m_pd.dmOrientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    m_pd.pPrinter = std::move(printer);
    return TRUE;
}

// ---- document commands --------------------------------------------------------------

CCorvinDoc* CCorvinApp::GetDocument() const
{
    return m_pDocTemplate ? m_pDocTemplate->GetDocument() : nullptr;
}

QString CCorvinApp::GetDocumentTitle() const
{
    return m_pDocTemplate ? m_pDocTemplate->GetDocument()->GetTitle() : QString();
}

void CCorvinApp::OnFileNew()
{
    OpenDocumentFile(QString());
}

void CCorvinApp::OnFileOpen()
{
    if (!m_pDocTemplate)
        return;
    const QString path = m_pDocTemplate->PromptOpenFileName();
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

BOOL CCorvinApp::OpenDocumentFile(const QString& path)
{
    if (!m_pDocTemplate)
        return FALSE;
    return m_pDocTemplate->OpenDocumentFile(path);
}

BOOL CCorvinApp::OnOpenRecentFile(int n)
{
    const QString path = m_recentFileList[n];
    if (path.isEmpty() || !m_pDocTemplate)
        return FALSE;
    if (OpenDocumentFile(path))
        return TRUE;
    // An entry that cannot be opened is dropped; one the user only declined to switch
    // to (cancel at the question about unsaved changes) stays.
    if (!m_pDocTemplate->LastOpenCancelled())
        m_recentFileList.Remove(n);
    return FALSE;
}

void CCorvinApp::AddToRecentFileList(const QString& path)
{
    m_recentFileList.Add(path);
}

void CCorvinApp::OnAppAbout()
{
    CAboutDlg dlg(m_pMainWnd);
    dlg.exec();
}
