// Every fuzz target over its corpus: the seeds and every input that ever made a target
// fail. A fault shows as a sanitizer report naming the input replayed last.
#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

class FuzzReplay : public IsolatedTest, public ::testing::WithParamInterface<FuzzTarget> {};

TEST_P(FuzzReplay, CorpusRunsClean)
{
    FuzzSetUp();
    const FuzzTarget target = GetParam();
    const QDir folder(FixturePath(QString("fuzz/") + target.name));
    const QStringList inputs = folder.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(inputs.isEmpty()) << "no corpus in " << folder.path().toStdString();
    for (const QString& name : inputs) {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = f.readAll();
        // On stderr before the run: a sanitizer stops the program without a test report.
        std::fprintf(stderr, "replaying %s/%s\n", target.name, qPrintable(name));
        target.run(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()));
    }
    theApp.FreeDocumentArrays();
}

std::string TargetName(const ::testing::TestParamInfo<FuzzTarget>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(FuzzTargets()), TargetName);

} // namespace
