// Shared test support: a message sink that records every message and answers it, and a
// fresh settings folder and application state per test.
#pragma once

#include "AppState.h"
#include "platform/MessageBox.h"
#include "platform/WinTypes.h"

#include <QByteArray>
#include <QPoint>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <vector>

struct RecordedMessage {
    int id;
    QString detail;
    unsigned flags;
};

// Records messages while alive; answers each with `answer` (IDOK by default). The sink
// is removed again when the recorder goes.
class MessageRecorder {
public:
    explicit MessageRecorder(int answer = IDOK);
    ~MessageRecorder();
    std::vector<RecordedMessage> messages;
    int answer;
    // Answers for particular message ids, in place of `answer`.
    std::map<int, int> answerFor;
    bool Has(int id) const;
    int Count() const { return static_cast<int>(messages.size()); }
};

// Gives each test its own settings folder (TESSALINE_CONFIG_DIR) and work folder base
// (TMPDIR), and a message recorder. After the test the folders the program had are set
// again, the settings are forgotten and the application state (AppState) is put back.
class IsolatedTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    QTemporaryDir m_dir;
    MessageRecorder m_messages;
    QString TempPath(const QString& name) const { return m_dir.filePath(name); }

private:
    QByteArray m_oldConfigDir;
    QByteArray m_oldTmpDir;
    AppState m_app;
};

class QWidget;

// A move with no button down as the window system delivers it to the widget (the
// toolkit's test helper moves the desktop cursor instead, which sends nothing when the
// cursor already stands there).
void SendMouseMove(QWidget* pWidget, QPoint pt);

// Reads a fixture file of tests/fixtures.
QByteArray ReadFixture(const QString& name);
// The path of a file or folder of tests/fixtures.
QString FixturePath(const QString& name);
