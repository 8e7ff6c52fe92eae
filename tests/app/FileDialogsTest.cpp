#include "TestSupport.h"

#include "app/FileDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

class FileDialogsTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        m_oldCurrent = QDir::currentPath();
        // The program's working folder: a folder of its own, never a dialog's start.
        ASSERT_TRUE(QDir().mkpath(TempPath("working")));
        ASSERT_TRUE(QDir::setCurrent(TempPath("working")));
    }
    void TearDown() override
    {
        QDir::setCurrent(m_oldCurrent);
        IsolatedTest::TearDown();
    }
    // Where a dialog starts without a usable last folder.
    static QString Fallback()
    {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return QFileInfo(documents).isDir() ? QDir::cleanPath(documents) : QDir::homePath();
    }
    QString m_oldCurrent;
};

} // namespace

TEST_F(FileDialogsTest, StartFolderIsTheLastUsedElseTheDocumentsFolder)
{
    ASSERT_TRUE(QDir().mkpath(TempPath("pictures")));
    QFile file(TempPath("notes.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    struct Case {
        const char* name;
        QString lastUsed;
        QString expected;
    };
    const Case cases[] = {
        {"last used", TempPath("pictures"), TempPath("pictures")},
        {"last used, gone since", TempPath("removed"), Fallback()},
        {"none yet", QString(), Fallback()},
        {"relative to the working folder", QStringLiteral("."), Fallback()},
        {"a file, not a folder", TempPath("notes.txt"), Fallback()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = FileDialogStartFolder(c.lastUsed);
        EXPECT_EQ(folder, QDir::cleanPath(c.expected));
        EXPECT_NE(folder, QDir::currentPath());
    }
}

TEST_F(FileDialogsTest, DialogStartsInTheFolderOfTheLastChosenFileAtAFittingSize)
{
    EXPECT_TRUE(LastFileDialogFolder().isEmpty());
    QFileDialog first;
    PrepareFileDialog(first);
    EXPECT_EQ(QDir::cleanPath(first.directory().absolutePath()), Fallback());

    ASSERT_TRUE(QDir().mkpath(TempPath("logos")));
    RememberFileDialogFolder(TempPath("logos/mark.cvn"));
    EXPECT_EQ(LastFileDialogFolder(), TempPath("logos"));

    QFileDialog next;
    next.resize(300, 200);
    PrepareFileDialog(next);
    EXPECT_EQ(next.directory().absolutePath(), TempPath("logos"));
    EXPECT_GE(next.width(), FILE_DIALOG_MIN_SIZE.width());
    EXPECT_GE(next.height(), FILE_DIALOG_MIN_SIZE.height());
}
