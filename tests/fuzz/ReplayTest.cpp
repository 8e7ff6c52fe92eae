// Every fuzz target over its corpus: the seeds, every input that ever made a target fail
// and the hostile inputs the test build generates. A fault shows as a sanitizer report
// naming the input replayed last.
#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

class FuzzReplay : public IsolatedTest, public ::testing::WithParamInterface<FuzzTarget> {};

namespace {

void Replay(const FuzzTarget& target, const QDir& folder)
{
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = f.readAll();
        // On stderr before the run: a sanitizer stops the program without a test report.
        std::fprintf(stderr, "replaying %s\n", qPrintable(f.fileName()));
        target.run(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()));
    }
}

} // namespace

TEST_P(FuzzReplay, CorpusRunsClean)
{
    FuzzSetUp();
    const FuzzTarget target = GetParam();
    const QDir folder(FixturePath(QString("fuzz/") + target.name));
    ASSERT_FALSE(folder.entryList(QDir::Files).isEmpty()) << "no corpus in " << folder.path().toStdString();
    Replay(target, folder);
    // The generated inputs of tests/fixtures/make-hostile-inputs.py, for the targets it
    // writes any for.
    Replay(target, QDir(QStringLiteral(TESSALINE_GENERATED_FUZZ "/") + target.name));
    theApp.FreeDocumentArrays();
}

std::string TargetName(const ::testing::TestParamInfo<FuzzTarget>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(FuzzTargets()), TargetName);

} // namespace
