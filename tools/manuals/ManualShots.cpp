// Each screenshot is a row of one of the tables below: a name (what the manuals write as
// ![...](shot:name)) and the steps that leave the editor showing it. A new screenshot is
// one more row (a table needing a fresh editor, one more session in TakeScreenshots).
#include "ManualShots.h"

#include "scenes/SampleDocument.h"
#include "scenes/SampleRecords.h"

#include "app/CorvinApp.h"
#include "app/CorvinDoc.h"
#include "app/KansetDlg.h"
#include "app/MainFrame.h"
#include "app/RibbonBar.h"
#include "app/RibbonButton.h"
#include "app/RibbonCategory.h"
#include "app/RibbonGallery.h"
#include "app/RibbonPanel.h"
#include "decotext/DecoFrame.h"
#include "document/RecordBuilders.h"
#include "document/ParamSlots.h"
#include "document/Records.h"
#include "graphics/MathSub.h"
#include "imaging/GazouDlg.h"
#include "platform/MessageBox.h"
#include "platform/Picture.h"
#include "plus/CharDlg.h"
#include "plus/ObjEditDlg.h"
#include "plus/PlusDlg.h"
#include "properties/PropertiesWnd.h"
#include "view/CorvinView.h"
#include "view/ViewMenuTables.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QToolButton>
#include <QLineEdit>
#include <QMenu>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QRegularExpression>
#include <functional>
#include <memory>
#include <vector>

namespace {

struct Shot {
    const char* name;
    std::function<QImage()> take;
};

// Lets the window system and the editor's timers run for a moment, so that what was
// changed is laid out and painted.
void Settle(int ms = 150)
{
    QElapsedTimer timer;
    timer.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    } while (timer.elapsed() < ms);
}

CMainFrame* Frame() { return theApp.m_pMainWnd; }
CCorvinView* View() { return theApp.m_pView; }

// A left click on the widget at the point, as the user makes it.
void Click(QWidget* target, const QPointF& local)
{
    const QPointF global = target->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    Settle();
}

// A left click on the canvas at document point pt.
void ClickCanvas(POINT pt)
{
    const POINT client = View()->CanvasToClient(pt);
    Click(View()->viewport(), QPointF(client.x, client.y));
}

void ClickObject(int nIndex)
{
    const ObjectRecord& o = theApp.m_pObjects[nIndex];
    ClickCanvas({o.xCenter, o.yCenter});
}

QImage Grab(QWidget* widget)
{
    Settle();
    return widget->grab().toImage();
}

QImage RibbonWithCategory(int nIndex)
{
    CMyRibbonBar* ribbon = Frame()->GetRibbon();
    ribbon->SetActiveCategory(ribbon->GetCategory(nIndex));
    return Grab(ribbon);
}

// The part of the canvas around the document rectangle, in window pixels.
QImage CanvasPart(RECT rc)
{
    const QImage all = Grab(View()->viewport());
    const POINT a = View()->CanvasToClient({rc.left, rc.top});
    const POINT b = View()->CanvasToClient({rc.right, rc.bottom});
    return all.copy(QRect(QPoint(a.x, a.y), QPoint(b.x, b.y)).intersected(all.rect()));
}

// The property pane of the selection, the window made tall so that more groups show.
QImage PropertiesPane()
{
    Frame()->resize(1200, 1000);
    const QImage image = Grab(Frame()->GetPropertiesPane());
    Frame()->resize(1200, 780);
    return image;
}

QImage SettingsDialog()
{
    CKansetDlg dialog(Frame());
    dialog.m_nPlayAnime = 3;
    dialog.m_bDspGuide = TRUE;
    dialog.m_bMakeBackup = TRUE;
    dialog.OnInitDialog();
    dialog.show();
    const QImage image = Grab(&dialog);
    dialog.hide();
    return image;
}

// The shots of the sample document: the window, the ribbon's tabs, the property pane.
const std::vector<Shot>& SampleDocumentShots()
{
    static const std::vector<Shot> shots = {
        {"window", [] { ClickObject(2); return Grab(Frame()); }},
        {"ribbon-home", [] { return RibbonWithCategory(0); }},
        {"ribbon-frames", [] { return RibbonWithCategory(1); }},
        {"ribbon-basic", [] { return RibbonWithCategory(2); }},
        {"ribbon-other", [] { return RibbonWithCategory(3); }},
        {"properties", [] {
             ClickObject(4); // the star
             return PropertiesPane();
         }},
        {"selection", [] {
             ClickObject(2);
             return CanvasPart({140, 70, 480, 200});
         }},
        {"settings", [] { return SettingsDialog(); }},
    };
    return shots;
}

// A picture for the image-processing dialog: a sky, a sun and two hills.
QImage Landscape()
{
    QImage image(640, 420, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(640.0 / 360.0, 420.0 / 240.0); // drawn on a 360 x 240 plan
    QLinearGradient sky(0, 0, 0, 240);
    sky.setColorAt(0, QColor(70, 130, 210));
    sky.setColorAt(1, QColor(220, 235, 250));
    painter.fillRect(image.rect(), sky);
    QRadialGradient sun(270, 60, 40);
    sun.setColorAt(0, QColor(255, 250, 200));
    sun.setColorAt(1, QColor(255, 200, 60));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sun);
    painter.drawEllipse(QPointF(270, 60), 34, 34);
    painter.setBrush(QColor(60, 140, 70));
    painter.drawEllipse(QRectF(-80, 150, 300, 200));
    painter.setBrush(QColor(90, 170, 80));
    painter.drawEllipse(QRectF(120, 170, 330, 200));
    return image;
}

int AddImageNode(const QImage& image, int x, int y)
{
    const int i = theApp.m_docHeader.nObjectCount++;
    ObjectRecord& o = theApp.m_pObjects[i];
    MakeBlankNode(o, i + 1, SHAPE_IMAGE, x, y, image.width() / 2, image.height() / 2);
    o.pPicture = theApp.m_pictures.Add(Picture::FromImage(image, Picture::Format::Png));
    o.crTransparent = CLR_NONE_VALUE;
    return i;
}

QImage ImageProcessingDialog()
{
    const int n = AddImageNode(Landscape(), 500, 250);
    CGazouDlg dialog(Frame());
    dialog.m_nObject = n;
    if (!dialog.OnInitDialog())
        return QImage();
    dialog.resize(1100, 720);
    dialog.show();
    Settle(300);
    // One rectangle selection dragged over the sun, as the user makes it.
    const QRect shown = dialog.DisplayRect();
    const QPoint a = shown.topLeft() + QPoint(shown.width() * 62 / 100, shown.height() * 6 / 100);
    const QPoint b = shown.topLeft() + QPoint(shown.width() * 88 / 100, shown.height() * 46 / 100);
    QMouseEvent press(QEvent::MouseButtonPress, a, dialog.mapToGlobal(a), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(&dialog, &press);
    QMouseEvent move(QEvent::MouseMove, b, dialog.mapToGlobal(b), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&dialog, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, b, dialog.mapToGlobal(b), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(&dialog, &release);
    const QImage image = Grab(&dialog);
    dialog.OnCancel();
    return image;
}

// Decorated texts in four looks, one below the other, the last one selected.
QImage DecoratedTexts()
{
    const int presets[] = {0, 5, 7, 10}; // gradation, embroidery, metal, plastic
    int y = 70;
    for (int preset : presets) {
        View()->Insert3DText(preset);
        const int n = theApp.m_docHeader.nObjectCount - 1;
        ObjectRecord& o = theApp.m_pObjects[n];
        o.nFontSize = 44;
        o.xCenter = 420;
        o.yCenter = y;
        DecoText().Make3DText(n);
        y += 115;
    }
    View()->RedrawNow();
    return CanvasPart({150, 10, 720, 470});
}

QImage ColourCategory()
{
    Settle(800); // the ribbon shows its context categories when it next updates
    CMyRibbonBar* ribbon = Frame()->GetRibbon();
    ribbon->SetActiveCategory(ribbon->FindCategory(QStringLiteral("色")));
    return Grab(ribbon);
}

// Each in a new document of its own, filled from the ribbon's galleries.
const std::vector<Shot>& DecoratedTextShots()
{
    static const std::vector<Shot> shots = {
        {"decotexts", [] { return DecoratedTexts(); }},
    };
    return shots;
}

// The slot of a decorated text's bend (わん曲率).
constexpr int kDecoBendSlot = 26;

// The selected decorated text made smaller and bent, so that its handles and all three
// rotation circles show, with room round its box for the circles.
QImage SelectedDecoratedText()
{
    const int n = theApp.m_docHeader.nObjectCount - 1;
    ObjectRecord& o = theApp.m_pObjects[n];
    o.nFontSize = 48;
    o.anParam[kDecoBendSlot] = 30;
    DecoText().Make3DText(n);
    View()->RedrawNow();
    RECT rc{};
    CMathSub::GetBoundRect(rc, theApp.m_pObjectWork[n].ptBox, 4);
    const int margin = 60;
    return CanvasPart({rc.left - margin, rc.top - margin, rc.right + margin, rc.bottom + margin});
}

// The decorated text's popup menu as the right button opens it.
QImage DecoratedTextPopup()
{
    std::unique_ptr<QMenu> menu = View()->BuildContextMenu(POPUP_DECO_TEXT);
    menu->adjustSize();
    return menu->grab().toImage();
}

// One embroidered decorated text, selected by a click: the colour tab, its handles, its
// popup and its property pane.
const std::vector<Shot>& ColourCategoryShots()
{
    static const std::vector<Shot> shots = {
        {"ribbon-colour", [] {
             View()->Insert3DText(5);
             ClickObject(theApp.m_docHeader.nObjectCount - 1); // the tab follows a click
             return ColourCategory();
         }},
        {"decotext-handles", [] { return SelectedDecoratedText(); }},
        {"decotext-popup", [] { return DecoratedTextPopup(); }},
        {"properties-decotext", [] { return PropertiesPane(); }},
    };
    return shots;
}

// Built-in plus objects as the shapes of nodes: a heart, a butterfly, a rose, and a
// sunflower drawn as a grid of copies.
QImage PlusObjectNodes()
{
    struct Node {
        int plus; // index in the library of a new document
        int x, y, halfW, halfH;
        int across, down;
    };
    const Node nodes[] = {{30, 110, 110, 70, 70, 1, 1},
                          {37, 290, 110, 70, 70, 1, 1},
                          {51, 470, 110, 70, 70, 1, 1},
                          {58, 290, 300, 250, 80, 6, 2}};
    for (const Node& n : nodes) {
        const int i = theApp.m_docHeader.nObjectCount++;
        sample::MakeNode(i, SHAPE_PLUS_BASE + n.plus, n.x, n.y, n.halfW, n.halfH, RGB(255, 255, 255));
        ObjectRecord& o = theApp.m_pObjects[i];
        o.fillFace.nFillKind = FILL_PLUS_COLOURS;
        o.nLineWidth = 1;
        o.anParam[PARAM_MULTI_ACROSS] = n.across;
        o.anParam[PARAM_MULTI_DOWN] = n.down;
        theApp.m_nodeSub.MakeNodePoints(i);
    }
    View()->RedrawNow();
    return CanvasPart({20, 20, 560, 400});
}

QImage PlusLibrary()
{
    CPlusDlg dialog(Frame());
    dialog.show();
    const QImage image = Grab(&dialog);
    dialog.hide();
    return image;
}

// The editor on a copy of a built-in template, its block chosen by a click in the middle
// of it, as the user chooses it: the frame's handles and the rotation ring show.
QImage PlusEditor(int nPlus)
{
    CObjEditDlg dialog(Frame());
    dialog.LoadFromPlusObject(theApp.m_pPlusObjects[nPlus]);
    if (!dialog.OnInitDialog())
        return QImage();
    dialog.resize(900, 1000);
    dialog.show();
    Settle(300);
    Click(&dialog, dialog.m_rcCanvas.topLeft() + dialog.GetBlockRect(0).center());
    const QImage image = Grab(&dialog);
    dialog.hide();
    return image;
}

QImage CharacterDialog()
{
    CCharDlg dialog(Frame());
    dialog.show();
    dialog.TextEdit()->setText(QStringLiteral("夢"));
    const QImage image = Grab(&dialog);
    dialog.hide();
    return image;
}

const std::vector<Shot>& PlusObjectShots()
{
    static const std::vector<Shot> shots = {
        {"plus-nodes", [] { return PlusObjectNodes(); }},
        {"plus-library", [] { return PlusLibrary(); }},
        {"plus-editor", [] { return PlusEditor(31); }}, // three hearts
        {"plus-char", [] { return CharacterDialog(); }},
    };
    return shots;
}

// Decoration frames and flares, then the image-processing dialog.
const std::vector<Shot>& FrameAndImageShots()
{
    static const std::vector<Shot> shots = {
        {"frames", [] {
             View()->InsertDecoFrame(3, 40, 40, 380, 240, DecoFrameSwitches{});
             View()->InsertDecoFrame(12, 420, 40, 760, 240, DecoFrameSwitches{});
             View()->InsertFlare(4, 150, 370, 250, 470);
             View()->InsertFlare(11, 350, 370, 450, 470);
             View()->InsertFlare(20, 550, 370, 650, 470);
             return CanvasPart({20, 20, 780, 490});
         }},
        {"gazou", [] { return ImageProcessingDialog(); }},
    };
    return shots;
}

// Answers every question of the editor with "No" (and every notice with OK), and tells
// what it was asked.
void InstallQuietAnswers()
{
    SetMessageSink([](int id, const QString& detail, unsigned flags) {
        std::fprintf(stderr, "make_manuals: message %d %s\n", id, qPrintable(detail.trimmed()));
        return (flags & 0x0F) == MB_YESNO || (flags & 0x0F) == MB_YESNOCANCEL ? IDNO : IDOK;
    });
}

// A name as the manuals write it: without the shortcut column, the mnemonic marks and the
// line breaks of a large button's label.
QString PlainName(QString text)
{
    static const QRegularExpression mnemonic(QStringLiteral(R"(\(&.\))"));
    static const QRegularExpression shortcut(QStringLiteral(R"(\s*\((Ctrl\+[^)]*|ESC|F\d+)\)$)"));
    text = text.section(QLatin1Char('\t'), 0, 0);
    text.remove(mnemonic);
    text.remove(QLatin1Char('&'));
    text = text.simplified();
    text.remove(shortcut);
    return text;
}

// Every name a user finds a command under: the ribbon's tabs, panels, buttons, gallery items
// and slider labels, the items of the frame's menus and the rows of the canvas's popups.
void CollectCommandNames(QSet<QString>& names)
{
    const auto add = [&names](const QString& text) {
        const QString name = PlainName(text);
        if (!name.isEmpty())
            names.insert(name);
    };
    CMyRibbonBar* ribbon = Frame()->GetRibbon();
    for (const CRibbonCategory* category : ribbon->findChildren<CRibbonCategory*>())
        add(category->GetName());
    for (const CRibbonPanel* panel : ribbon->findChildren<CRibbonPanel*>())
        add(panel->GetName());
    for (const QToolButton* button : ribbon->findChildren<QToolButton*>()) {
        if (const auto* ribbonButton = qobject_cast<const CRibbonButton*>(button))
            add(ribbonButton->GetLabel());
        add(QString(button->text()).remove(QStringLiteral("▾")));
        add(button->toolTip());
    }
    for (const CRibbonGallery* gallery : ribbon->findChildren<CRibbonGallery*>()) {
        for (int i = 0; i < gallery->GetCount(); ++i)
            add(gallery->GetItemToolTip(i));
    }
    for (const QLabel* label : ribbon->findChildren<QLabel*>())
        add(label->text());
    for (const QMenu* menu : Frame()->findChildren<QMenu*>())
        add(menu->title());
    for (const QAction* action : Frame()->findChildren<QAction*>())
        add(action->text());
    for (int popup = POPUP_VIEW; popup <= POPUP_DECO_TEXT; ++popup) {
        for (const MenuRow& row : ViewPopupRows(popup)) {
            if (row.text != nullptr)
                add(QString::fromUtf8(row.text));
        }
    }
}

QString RunSession(const QStringList& arguments, const std::vector<Shot>& table, ShotImages& shots,
                   QSet<QString>* commandNames)
{
    if (!theApp.InitInstance(QStringList{QStringLiteral("tessaline")} + arguments))
        return QStringLiteral("the editor did not start");
    Frame()->resize(1200, 780);
    Frame()->show();
    Settle(400);
    if (commandNames != nullptr)
        CollectCommandNames(*commandNames);
    QString error;
    for (const Shot& shot : table) {
        const QImage image = shot.take();
        if (image.isNull()) {
            error = QStringLiteral("screenshot %1 came out empty").arg(QLatin1String(shot.name));
            break;
        }
        shots[QString::fromLatin1(shot.name)] = image;
    }
    theApp.ExitInstance();
    return error;
}

QString WriteSampleDocument(const QString& path)
{
    if (!theApp.AllocDocumentArrays())
        return QStringLiteral("no memory for the sample document");
    sample::MakeSampleDocument(1.0f, -1);
    CCorvinDoc doc;
    const bool ok = doc.OnSaveDocument(path);
    theApp.FreeDocumentArrays();
    return ok ? QString() : QStringLiteral("cannot write %1").arg(path);
}

} // namespace

QString TakeScreenshots(const QString& workDir, ShotImages& shots, QSet<QString>& commandNames)
{
    InstallQuietAnswers();
    const QString sample = QDir(workDir).filePath(QStringLiteral("sample.tqz"));
    // Each table in an editor started afresh: on the sample document, or on a new one.
    const struct {
        QStringList arguments;
        const std::vector<Shot>& table;
    } sessions[] = {{{sample}, SampleDocumentShots()},
                    {{}, DecoratedTextShots()},
                    {{}, ColourCategoryShots()},
                    {{}, FrameAndImageShots()},
                    {{}, PlusObjectShots()}};
    QString error = WriteSampleDocument(sample);
    for (const auto& session : sessions) {
        if (error.isEmpty())
            error = RunSession(session.arguments, session.table, shots, &session == sessions ? &commandNames : nullptr);
    }
    SetMessageSink({});
    return error;
}
