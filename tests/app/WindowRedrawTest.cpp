// The editor's window on an X server of the test's own, driven by the server's own pointer
// and key events (xdotool) on a document with a picture: the repaints that follow pointer
// moves, a click that selects the picture and an arrow key that nudges it paint only the
// parts that changed, as the view's redraw log tells.
#include "DocFileSupport.h"
#include "EditorOnXServer.h"
#include "scenes/SampleRecords.h"

#include "app/CorvinDoc.h"
#include "platform/Picture.h"

#include <QElapsedTimer>
#include <QImage>
#include <QRect>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

constexpr int kWaitMs = 60000;

// The picture's node: where it lies on the canvas (zoom 1, the canvas's top left in
// the view's top left).
constexpr int kPictureX = 330;
constexpr int kPictureY = 260;
constexpr int kPictureHalf = 170;
constexpr QRgb kPictureColour = 0xFFE0107Au;

class WindowRedrawTest : public DocumentTest {
protected:
    // A framed rectangle and a photograph-like picture beside it, saved as a document.
    QString SaveDocumentWithPicture()
    {
        sample::MakeNode(0, SHAPE_RECT, 720, 120, 60, 40, RGB(200, 220, 250));
        // One colour found nowhere else on the screen, so that a screenshot tells where
        // the picture lies.
        QImage photo(240, 180, QImage::Format_RGB32);
        photo.fill(kPictureColour);
        ObjectRecord& o = Rec(1);
        MakeBlankNode(o, 2, SHAPE_IMAGE, kPictureX, kPictureY, kPictureHalf, kPictureHalf * 3 / 4);
        o.crTransparent = CLR_NONE_VALUE;
        o.crLine = CLR_NONE_VALUE;
        o.pPicture = theApp.m_pictures.Add(Picture::FromImage(photo, Picture::Format::Png));
        theApp.m_docHeader.nObjectCount = 2;
        const QString path = TempPath(QStringLiteral("picture.tqz"));
        CCorvinDoc doc;
        EXPECT_TRUE(doc.OnSaveDocument(path));
        return path;
    }

    // Runs xdotool on the display; its output.
    QString Xdotool(const QStringList& args)
    {
        QProcess tool;
        tool.setProcessEnvironment(DisplayEnvironment(m_display));
        tool.start(QStringLiteral("xdotool"), args);
        tool.waitForFinished(kWaitMs);
        return QString::fromLocal8Bit(tool.readAllStandardOutput());
    }

    // The editor's redraw log read so far, line by line.
    QStringList RedrawLog()
    {
        m_errors += QString::fromLocal8Bit(m_editor.readAllStandardError());
        QStringList lines;
        for (const QString& line : m_errors.split('\n')) {
            const qsizetype at = line.indexOf(QStringLiteral("tessaline.view.redraw: "));
            if (at >= 0)
                lines << line.mid(at + 23);
        }
        return lines;
    }

    // Waits until the log holds more than `count` lines and no more come for a while; the
    // lines after the first `count`.
    QStringList LinesAfter(int count)
    {
        QElapsedTimer clock;
        clock.start();
        int seen = count;
        qint64 since = 0;
        while (clock.elapsed() < kWaitMs && m_editor.state() == QProcess::Running) {
            m_editor.waitForReadyRead(100);
            const int now = static_cast<int>(RedrawLog().size());
            if (now != seen) {
                seen = now;
                since = clock.elapsed();
            }
            if (seen > count && clock.elapsed() - since > 1500)
                break;
        }
        return RedrawLog().mid(count);
    }

    // Where the picture shows on the screen: the bounds of its colour in a screenshot.
    QRect PictureOnScreen() { return ColourOnScreen(m_display, kPictureColour); }

    // Starts an X server and the editor on it with the document, its settings and work
    // folders below `home`, its redraw log on; returns once the window shows the document.
    void StartEditor(const QString& home, const QString& document)
    {
        m_display = StartXServer(m_server);
        ASSERT_FALSE(m_display.isEmpty()) << "Xvfb did not start";
        QProcessEnvironment env = EditorEnvironment(home, m_display);
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tessaline.view.redraw.debug=true"));
        m_editor.setProcessEnvironment(env);
        m_editor.start(QStringLiteral(TESSALINE_EXECUTABLE), {document});
        ASSERT_TRUE(m_editor.waitForStarted(kWaitMs));
        // The window shows the document: its first paints are whole.
        const QStringList opened = LinesAfter(0);
        ASSERT_FALSE(opened.isEmpty()) << m_errors.toStdString();
        const QStringList windows = Xdotool({"search", "--onlyvisible", "--pid", QString::number(m_editor.processId())})
                                        .split('\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(windows.isEmpty());
    }

    // The server's pointer moved to a point, a click there, a key pressed (xdotool's name
    // of it), each given the time to be handled.
    void MoveTo(QPoint at)
    {
        Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
        QThread::msleep(80);
    }
    void ClickAt(QPoint at)
    {
        MoveTo(at);
        Xdotool({"click", "1"});
        QThread::msleep(300);
    }
    void Key(const QString& key)
    {
        Xdotool({"key", key});
        QThread::msleep(300);
    }

    void TearDown() override
    {
        EndEditorAndServer(m_editor, m_server);
        DocumentTest::TearDown();
    }

    QProcess m_server;
    QString m_display;
    QProcess m_editor;
    QString m_errors;
};

TEST_F(WindowRedrawTest, PointerMovesAClickAndANudgeRepaintOnlyWhatChanged)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "Xvfb or xdotool is not installed";
    const QString document = SaveDocumentWithPicture();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    StartEditor(home.path(), document);
    if (HasFatalFailure())
        return;
    const int count = static_cast<int>(RedrawLog().size());

    const QRect picture = PictureOnScreen();
    ASSERT_GT(picture.width(), 100);
    ASSERT_GT(picture.height(), 100);

    // The pointer over the picture and about it, a click inside it, the pointer on, an
    // arrow key, a click on its top edge (which chooses that side), another arrow key, a
    // click inside again, the pointer once more.
    const QPoint centre = picture.center();
    for (int k = 0; k < 6; ++k)
        MoveTo(centre + QPoint(-60 + 20 * k, -30 + 10 * k));
    ClickAt(centre);
    for (int k = 0; k < 4; ++k)
        MoveTo(centre + QPoint(40 - 15 * k, 20));
    Key("Right");
    ClickAt(QPoint(centre.x() + 10, picture.top()));
    Key("Down");
    ClickAt(centre + QPoint(20, 10));
    MoveTo(centre);

    const QStringList repaints = LinesAfter(count);
    ASSERT_GE(repaints.size(), 5) << repaints.join('\n').toStdString();
    for (const QString& line : repaints)
        EXPECT_TRUE(line.startsWith(QStringLiteral("limited"))) << line.toStdString();
}

// A picture another program put on the clipboard (PNG bytes under image/png, with clear
// parts, as a browser or a screenshot tool offers one), pasted with Ctrl+V: the click
// that selects it again, the arrow keys that nudge it and the undos after them paint
// only the parts that changed.
TEST_F(WindowRedrawTest, APictureFromAnotherProgramPastedRepaintsOnlyWhatChanged)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "Xvfb or xdotool is not installed";
    // A framed rectangle alone.
    sample::MakeNode(0, SHAPE_RECT, 720, 120, 60, 40, RGB(200, 220, 250));
    theApp.m_docHeader.nObjectCount = 1;
    const QString document = TempPath(QStringLiteral("rectangle.tqz"));
    {
        CCorvinDoc doc;
        ASSERT_TRUE(doc.OnSaveDocument(document));
    }
    // One colour found nowhere else on the screen, a clear band at its left.
    constexpr QRgb kPasted = 0xFF1FA05Au;
    QImage png(220, 160, QImage::Format_ARGB32);
    png.fill(kPasted);
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < 30; ++x)
            png.setPixel(x, y, qRgba(0, 0, 0, 0));
    const QString picture = TempPath(QStringLiteral("copied.png"));
    ASSERT_TRUE(png.save(picture, "PNG"));

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    StartEditor(home.path(), document);
    if (HasFatalFailure())
        return;
    QProcess offer;
    QProcessEnvironment env = DisplayEnvironment(m_display);
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    offer.setProcessEnvironment(env);
    offer.start(QStringLiteral(CLIPBOARD_PICTURE), {picture});
    ASSERT_TRUE(offer.waitForStarted(kWaitMs));
    ASSERT_TRUE(offer.waitForReadyRead(kWaitMs));
    ASSERT_TRUE(offer.readAllStandardOutput().startsWith("ready"));

    // Ctrl+V in the window: the picture, saved as the editor keeps a pasted one, shows
    // where it was put, selected.
    const QString window = Xdotool({"search", "--onlyvisible", "--pid", QString::number(m_editor.processId())})
                               .split('\n', Qt::SkipEmptyParts)
                               .value(0);
    Xdotool({"windowactivate", "--sync", window});
    Key("ctrl+v");
    LinesAfter(static_cast<int>(RedrawLog().size()));
    const QRect pasted = ColourOnScreen(m_display, kPasted, 12);
    ASSERT_GT(pasted.width(), 150) << m_errors.toStdString();
    ASSERT_GT(pasted.height(), 100);
    const int count = static_cast<int>(RedrawLog().size());

    // Off it and on it again, nudged right and down, both nudges undone.
    const QPoint centre = pasted.center();
    ClickAt(QPoint(pasted.left() - 60, pasted.bottom() + 40));
    ClickAt(centre);
    Key("Right");
    Key("Down");
    Key("ctrl+z");
    Key("ctrl+z");
    MoveTo(centre + QPoint(30, 20));

    const QStringList repaints = LinesAfter(count);
    ASSERT_GE(repaints.size(), 5) << repaints.join('\n').toStdString();
    for (const QString& line : repaints)
        EXPECT_TRUE(line.startsWith(QStringLiteral("limited"))) << line.toStdString();
    offer.kill();
    offer.waitForFinished(kWaitMs);
}

} // namespace
