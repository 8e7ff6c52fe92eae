// WriteData then ReadData of a full document: 1000 records, 100 plus objects and 20
// pictures of 500 x 500, through a temporary file.
#include "BenchDocument.h"

#include <cstdio>

namespace {

void BM_WriteThenReadDocumentData(benchmark::State& state)
{
    BuildFullDocument();
    for (auto _ : state) {
        FILE* fp = tmpfile();
        if (!CCorvinDoc::WriteData(fp))
            state.SkipWithError("write failed");
        rewind(fp);
        if (!CCorvinDoc::ReadData(fp))
            state.SkipWithError("read failed");
        fclose(fp);
    }
}
BENCHMARK(BM_WriteThenReadDocumentData)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
