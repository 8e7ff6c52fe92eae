#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // No test needs a display, and none may touch the user's settings or work folder.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("TESSALINE_CONFIG_DIR", home.filePath("config").toLocal8Bit());
    qputenv("TMPDIR", home.filePath("tmp").toLocal8Bit());
    QDir().mkpath(home.filePath("tmp"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
