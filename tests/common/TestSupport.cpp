/*
 * Answers the program's messages without a user and moves its folders into a temporary one for the
 * length of a test. SetUp saves the application state and three environment variables before it
 * points them at the test's own folder, and TearDown puts them back; both reset the profile. The
 * message sink and the environment belong to the whole process, so two recorders or two isolated
 * tests must not overlap.
 */
#include "TestSupport.h"

#include "platform/Profile.h"

#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QWidget>

MessageRecorder::MessageRecorder(int answer_) : answer(answer_)
{
    SetMessageSink([this](int id, const QString& detail, unsigned flags) {
        messages.push_back({id, detail, flags});
        const auto it = answerFor.find(id);
        return it != answerFor.end() ? it->second : answer;
    });
}

MessageRecorder::~MessageRecorder()
{
    SetMessageSink({});
}

bool MessageRecorder::Has(int id) const
{
    for (const auto& m : messages)
        if (m.id == id)
            return true;
    return false;
}

// The cache folder the test replaced (tests run one at a time).
static QByteArray& OldCacheDir()
{
    static QByteArray dir;
    return dir;
}

void IsolatedTest::SetUp()
{
    m_app.Save();
    m_oldConfigDir = qgetenv("TESSALINE_CONFIG_DIR");
    m_oldTmpDir = qgetenv("TMPDIR");
    OldCacheDir() = qgetenv("XDG_CACHE_HOME");
    // What TearDown restores is saved above this line: a failure here ends SetUp and skips the
    // test, but TearDown still runs.
    ASSERT_TRUE(m_dir.isValid());
    qputenv("TESSALINE_CONFIG_DIR", m_dir.filePath("config").toLocal8Bit());
    qputenv("TMPDIR", m_dir.filePath("tmp").toLocal8Bit());
    QDir().mkpath(m_dir.filePath("tmp"));
    // Where the work folder goes when the temporary folder cannot be used.
    qputenv("XDG_CACHE_HOME", m_dir.filePath("cache").toLocal8Bit());
    Profile::Reset();
}

void IsolatedTest::TearDown()
{
    m_app.Restore();
    Profile::Reset();
    qputenv("TESSALINE_CONFIG_DIR", m_oldConfigDir);
    qputenv("TMPDIR", m_oldTmpDir);
    qputenv("XDG_CACHE_HOME", OldCacheDir());
}

QString FixturePath(const QString& name)
{
    return QString(TESSALINE_FIXTURES) + "/" + name;
}

QByteArray ReadFixture(const QString& name)
{
    QFile f(FixturePath(name));
    // A file that cannot be opened reads as empty, so a wrong name shows up only in the caller's
    // checks.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void SendMouseMove(QWidget* pWidget, QPoint pt)
{
    QMouseEvent move(QEvent::MouseMove, pt, pWidget->mapToGlobal(pt), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pWidget, &move);
}
