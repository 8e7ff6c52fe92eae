/*
 * Checks how file dialogs are set up before they open: which folder they start in, which files the
 * image dialog lists and how large the window becomes. The fixture moves the process into an empty
 * working folder, so a dialog that wrongly started there would differ from both the remembered
 * folder and the fallback. Tests store a folder through RememberFileDialogFolder, then prepare a
 * QFileDialog and read the result back from the widget. The size checks compute their expected
 * values from the screen they run on.
 */
#include "TestSupport.h"

#include "platform/FileDialogs.h"
#include "platform/WindowFit.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QListView>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>

namespace {

class FileDialogsTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, before TempPath is used for the working folder.
        IsolatedTest::SetUp();
        m_oldCurrent = QDir::currentPath();
        // The program's working folder: a folder of its own, never a dialog's start.
        ASSERT_TRUE(QDir().mkpath(TempPath("working")));
        ASSERT_TRUE(QDir::setCurrent(TempPath("working")));
    }
    void TearDown() override
    {
        // Leaves the temporary folder before the base class tears down, so the process isn't left
        // standing in a folder that may go away.
        QDir::setCurrent(m_oldCurrent);
        IsolatedTest::TearDown();
    }
    // Where a dialog starts without a usable last folder.
    static QString Fallback()
    {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // An empty or missing documents path is no directory, so the home folder is expected
        // instead.
        return QFileInfo(documents).isDir() ? QDir::cleanPath(documents) : QDir::homePath();
    }
    QString m_oldCurrent;
};

TEST_F(FileDialogsTest, ImageDialogListsImagesWhateverTheCaseOfTheirExtension)
{
    const QString folder = TempPath("pictures");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char* name : {"a.PNG", "b.jpg", "c.Tiff", "d.txt", "e.JPEG"}) {
        QFile file(folder + "/" + name);
        // Opening for writing creates the empty file; the name alone decides whether the dialog
        // lists it. d.txt is the one that must stay hidden.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    RememberFileDialogFolder(folder + "/a.PNG");

    QFileDialog dialog;
    // Qt's own dialog is needed: the list is looked up below as a child widget, which a native
    // dialog wouldn't have.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    PrepareInsertImageDialog(dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("追加するイメージを指定"));
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
    ASSERT_EQ(dialog.nameFilters().size(), 6);
    EXPECT_TRUE(dialog.nameFilters()[0].startsWith(QStringLiteral("イメージファイル(jpeg, gif, bmp, png, tiff) ")));
    EXPECT_TRUE(dialog.nameFilters()[5].startsWith(QStringLiteral("TIFFファイル(*.tiff)")));

    dialog.show();
    auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
    ASSERT_NE(list, nullptr);
    const auto shown = [&] {
        QStringList names;
        const QModelIndex root = list->rootIndex();
        for (int r = 0; r < list->model()->rowCount(root); ++r)
            names << list->model()->index(r, 0, root).data().toString();
        // Sorted so that the comparison doesn't depend on the order of the view's rows.
        names.sort();
        return names;
    };
    const QStringList images{"a.PNG", "b.jpg", "c.Tiff", "e.JPEG"};
    // The file system model fills in the background, so the rows are polled for up to five seconds
    // instead of read once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown() == images; }, 5000)) << shown().join(' ').toStdString();
    dialog.selectNameFilter(dialog.nameFilters()[4]); // PNG files
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown() == QStringList{"a.PNG"}; }, 5000))
        << shown().join(' ').toStdString();
}

} // namespace

TEST_F(FileDialogsTest, StartFolderIsTheLastUsedElseTheDocumentsFolder)
{
    ASSERT_TRUE(QDir().mkpath(TempPath("pictures")));
    // An existing path that is no folder, for the last case below.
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
        // Catches "." being resolved against the working folder, which exists and would otherwise
        // pass as a usable folder.
        EXPECT_NE(folder, QDir::currentPath());
    }
}

TEST_F(FileDialogsTest, DialogStartsInTheFolderOfTheLastChosenFileAtAFittingSize)
{
    // Must come before the first RememberFileDialogFolder call, as it checks the state with
    // nothing stored.
    EXPECT_TRUE(LastFileDialogFolder().isEmpty());
    QFileDialog first;
    PrepareFileDialog(first);
    EXPECT_EQ(QDir::cleanPath(first.directory().absolutePath()), Fallback());

    ASSERT_TRUE(QDir().mkpath(TempPath("logos")));
    // The file itself is never created; only its folder exists.
    RememberFileDialogFolder(TempPath("logos/mark.cvn"));
    EXPECT_EQ(LastFileDialogFolder(), TempPath("logos"));

    QFileDialog next;
    next.resize(300, 200);
    PrepareFileDialog(next);
    EXPECT_EQ(next.directory().absolutePath(), TempPath("logos"));
    // At least its least size, as far as the screen has the room for it and its frame.
    const QSize room = AvailableScreenArea(&next).marginsRemoved(DEFAULT_WINDOW_FRAME).size();
    EXPECT_EQ(next.width(), std::min(FILE_DIALOG_MIN_SIZE.width(), room.width()));
    EXPECT_EQ(next.height(), std::min(FILE_DIALOG_MIN_SIZE.height(), room.height()));
}

// A screen lower or narrower than the file dialog's least size (a small screen, or 1600 x
// 1000 at scale factor 2, which offers 800 x 500) keeps the dialog, its frame included, on
// the screen.
TEST_F(FileDialogsTest, ADialogLargerThanTheScreenIsCutToItFrameIncluded)
{
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The exact size check at the end needs a start size at least as large as the screen's room in
    // both directions.
    dialog.resize(2000, 1500);
    PrepareFileDialog(dialog);
    const QRect screen = AvailableScreenArea(&dialog);
    // Not shown yet, its place is its frame's corner.
    const QRect framed(dialog.pos(), dialog.size().grownBy(DEFAULT_WINDOW_FRAME));
    EXPECT_TRUE(screen.contains(framed)) << dialog.x() << "," << dialog.y() << " " << dialog.width() << "x"
                                         << dialog.height();
    EXPECT_EQ(dialog.size(), screen.marginsRemoved(DEFAULT_WINDOW_FRAME).size());
}
