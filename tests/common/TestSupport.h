// Shared test support: a message sink that records every message and answers it, and a
// fresh settings folder per test.
#pragma once

#include "platform/MessageBox.h"
#include "platform/WinTypes.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

struct RecordedMessage {
    int id;
    QString detail;
    unsigned flags;
};

// Records messages while alive; answers each with `answer` (IDOK by default).
class MessageRecorder {
public:
    explicit MessageRecorder(int answer = IDOK);
    ~MessageRecorder();
    std::vector<RecordedMessage> messages;
    int answer;
    bool Has(int id) const;
    int Count() const { return static_cast<int>(messages.size()); }
};

// Gives each test its own settings folder (TESSALINE_CONFIG_DIR) and work folder
// base (TMPDIR), and a message recorder.
class IsolatedTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    QTemporaryDir m_dir;
    MessageRecorder m_messages;
    QString TempPath(const QString& name) const { return m_dir.filePath(name); }
};

// Reads a fixture file of tests/fixtures.
QByteArray ReadFixture(const QString& name);

struct ObjectRecord;

// Makes `o` a free arc of the kind from s to e: a solid black line 1 pixel wide, flat caps,
// mitred joins, no face fill and no end decorations. The kind's own parameters are left to
// the caller (CArcSub::SetDefaultShapeParams).
void MakeFreeArc(ObjectRecord& o, int id, int kind, POINT s, POINT e);

// Makes `o` node `id` of the shape with the given centre and half sizes: no fill, no line
// (1 pixel wide when given a colour), no shading, shadow or key colour.
void MakePlainNode(ObjectRecord& o, int id, int shape, int x, int y, int halfW, int halfH);
