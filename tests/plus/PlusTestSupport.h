// The document fixture for the plus-object tests: no objects and no plus objects.
#pragma once

#include "DocumentTest.h"
#include "app/CorvinApp.h"

#include <QFile>

class PlusLibraryTest : public DocumentTest {
protected:
    static int PlusCount() { return theApp.m_docHeader.nPlusObjectCount; }
    // Writes a file of the test's own folder; its path.
    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = TempPath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // A file's bytes, or "(unreadable)".
    static QByteArray ReadFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
    }
};

// The built-in heart C03, as the editor ships it.
inline const char* const kHeartDigits =
    "021499998422865133684049455000315009149146079274000461079504149548079726000859079987149999"
    "315950457871684578865499998499998499998211111111111111111111111111111255000255000000255240"
    "255224255240192224255216240255216224248255";
