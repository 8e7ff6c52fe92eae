#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The sanitizers' settings live in the test programs themselves, so that a program run by
// hand also suppresses the toolkit's own leaks. LSAN_OPTIONS still wins.
extern "C" const char* __lsan_default_options()
{
    return "suppressions=" TESSALINE_LSAN_SUPP;
}
// The leak check's walk over the dynamic thread-local blocks of loaded plugins reads stale
// entries on this system's C library and stops the whole check with a crash after every
// test passed (which tests a program runs decides whether it happens): that walk is off.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=1:intercept_tls_get_addr=0";
}

int main(int argc, char** argv)
{
    // No test needs a display, and none may touch the user's settings or work folder. A run
    // may name the offscreen screen it draws on (offscreen:configfile=...).
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("TESSALINE_CONFIG_DIR", home.filePath("config").toLocal8Bit());
    qputenv("TMPDIR", home.filePath("tmp").toLocal8Bit());
    QDir().mkpath(home.filePath("tmp"));
    qputenv("XDG_CACHE_HOME", home.filePath("cache").toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
