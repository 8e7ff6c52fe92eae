// The editor's executable started with a document on a scaled screen, on an X server of the
// test's own: the scale asked for by the toolkit's variables or by the server's resource
// database as a 2x desktop sets it (Xft.dpi), the document named on the command line or
// opened as the last one by the setting "起動時に前回のドキュメントを開く". The editor shows
// the document at that scale, does what it does ahead of the user after opening, and stays up.
#include "DocFileSupport.h"
#include "EditorOnXServer.h"

#include "app/CorvinDoc.h"
#include "platform/Picture.h"

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <ostream>

namespace {

constexpr int kWaitMs = 60000;
// A colour found nowhere else on the screen, so that a screenshot tells the picture.
constexpr QRgb kPictureColour = 0xFF10A07Au;

struct ScaledStart {
    const char* name;
    const char* variable; // a variable of the toolkit and its value, or a line of the
    const char* value;    // server's resources when the variable is null
    double scale;
    bool bLastDocument; // opened by the setting rather than the command line
};

void PrintTo(const ScaledStart& start, std::ostream* os)
{
    *os << start.name;
}

class ScaledStartTest : public DocumentTest, public ::testing::WithParamInterface<ScaledStart> {
protected:
    // Nodes of several shapes and plus objects, and a picture of one colour in view.
    QString SaveDocument()
    {
        FillDocument(12, 2, 1);
        QImage photo(160, 120, QImage::Format_RGB32);
        photo.fill(kPictureColour);
        const int n = AddBlankNode(SHAPE_IMAGE, 130, 100, 80, 60);
        Rec(n).crTransparent = CLR_NONE_VALUE;
        Rec(n).crLine = CLR_NONE_VALUE;
        Rec(n).pPicture = theApp.m_pictures.Add(Picture::FromImage(photo, Picture::Format::Png));
        const QString path = TempPath(QStringLiteral("scaled.tqz"));
        CCorvinDoc doc;
        EXPECT_TRUE(doc.OnSaveDocument(path));
        return path;
    }

    // Loads one line into the resource database of the test's X server, as a desktop's
    // session does before any program starts.
    bool LoadResource(const QString& line)
    {
        QProcess xrdb;
        xrdb.setProcessEnvironment(DisplayEnvironment(m_display));
        xrdb.start(QStringLiteral("xrdb"), {QStringLiteral("-nocpp"), QStringLiteral("-merge")});
        if (!xrdb.waitForStarted(kWaitMs))
            return false;
        xrdb.write(line.toUtf8() + '\n');
        xrdb.closeWriteChannel();
        return xrdb.waitForFinished(kWaitMs) && xrdb.exitStatus() == QProcess::NormalExit && xrdb.exitCode() == 0;
    }

    // Reads the editor's messages until `line` is among them, the editor ends or time runs out.
    bool WaitForMessage(const QString& line)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < kWaitMs && m_editor.state() == QProcess::Running) {
            m_errors += QString::fromLocal8Bit(m_editor.readAllStandardError());
            if (m_errors.contains(line))
                return true;
            m_editor.waitForReadyRead(200);
        }
        m_errors += QString::fromLocal8Bit(m_editor.readAllStandardError());
        return m_errors.contains(line);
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

TEST_P(ScaledStartTest, ShowsTheDocumentAndStaysUp)
{
    const ScaledStart& start = GetParam();
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("import")).isEmpty())
        GTEST_SKIP() << "Xvfb or import is not installed";
    if (!start.variable && QStandardPaths::findExecutable(QStringLiteral("xrdb")).isEmpty())
        GTEST_SKIP() << "xrdb is not installed (x11-xserver-utils)";
    const QString document = SaveDocument();
    m_display = StartXServer(m_server, !start.variable);
    ASSERT_FALSE(m_display.isEmpty()) << "Xvfb did not start";

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment env = EditorEnvironment(home.path(), m_display);
    if (start.variable)
        env.insert(QString::fromLatin1(start.variable), QString::fromLatin1(start.value));
    else
        ASSERT_TRUE(LoadResource(QString::fromLatin1(start.value)));
    // The resource is all that scales such a start: nothing the test's own environment
    // holds may override it or turn the toolkit's scaling off.
    if (!start.variable) {
        for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
                                 "QT_USE_PHYSICAL_DPI", "QT_FONT_DPI", "QT_SCALE_FACTOR_ROUNDING_POLICY"})
            env.remove(QString::fromLatin1(name));
    }
    // The work done ahead tells when it is through.
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tessaline.app.ahead.debug=true"));
    QStringList arguments{document};
    if (start.bLastDocument) {
        QSettings settings(env.value(QStringLiteral("TESSALINE_CONFIG_DIR")) + QStringLiteral("/Tessaline.ini"),
                           QSettings::IniFormat);
        settings.setValue(QStringLiteral("SYS/FirstOpen"), 1);
        settings.setValue(QStringLiteral("Recent File List/File1"), document);
        settings.sync();
        ASSERT_EQ(settings.status(), QSettings::NoError);
        arguments.clear();
    }
    m_editor.setProcessEnvironment(env);
    m_editor.start(QStringLiteral(TESSALINE_EXECUTABLE), arguments);
    ASSERT_TRUE(m_editor.waitForStarted(kWaitMs));

    EXPECT_TRUE(WaitForMessage(QStringLiteral("tessaline.app.ahead: done"))) << m_errors.toStdString();
    ASSERT_EQ(m_editor.state(), QProcess::Running) << m_errors.toStdString();
    // Drawn at the scale, but for the pixels its edges share with what lies around it.
    const QRect picture = ColourOnScreen(m_display, kPictureColour);
    EXPECT_GE(picture.width(), 160 * start.scale - 4) << start.name;
    EXPECT_GE(picture.height(), 120 * start.scale - 4) << start.name;
    QThread::msleep(500);
    EXPECT_EQ(m_editor.state(), QProcess::Running) << m_errors.toStdString();
    EXPECT_FALSE(m_errors.contains(QStringLiteral("Sanitizer")) || m_errors.contains(QStringLiteral("runtime error")))
        << m_errors.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Scales, ScaledStartTest,
    ::testing::Values(ScaledStart{"ScaleFactorTwo", "QT_SCALE_FACTOR", "2", 2, false},
                      ScaledStart{"ScaleFactorOneAndAHalf", "QT_SCALE_FACTOR", "1.5", 1.5, false},
                      ScaledStart{"ScreenScaleFactorTwo", "QT_SCREEN_SCALE_FACTORS", "2", 2, false},
                      // The toolkit scales by the resource's dots per inch over 96 (unless
                      // QT_ENABLE_HIGHDPI_SCALING=0, which the test's environment lacks).
                      ScaledStart{"XftDpi192", nullptr, "Xft.dpi: 192", 2, false},
                      ScaledStart{"XftDpi192LastDocument", nullptr, "Xft.dpi: 192", 2, true},
                      ScaledStart{"ScaleFactorTwoLastDocument", "QT_SCALE_FACTOR", "2", 2, true},
                      ScaledStart{"ScaleFactorOneAndAHalfLastDocument", "QT_SCALE_FACTOR", "1.5", 1.5, true}),
    [](const ::testing::TestParamInfo<ScaledStart>& info) { return std::string(info.param.name); });

} // namespace
