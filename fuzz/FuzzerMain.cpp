// The libFuzzer entry of one target program: TESSALINE_FUZZ_NAME picks the target among
// those linked in.
#include "FuzzSupport.h"
#include "FuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

FuzzFunction TheTarget()
{
    static const FuzzFunction run = [] {
        for (const FuzzTarget& t : FuzzTargets()) {
            if (std::strcmp(t.name, TESSALINE_FUZZ_NAME) == 0)
                return t.run;
        }
        std::fprintf(stderr, "no fuzz target named %s\n", TESSALINE_FUZZ_NAME);
        std::abort();
    }();
    return run;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSetUp();
    TheTarget();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TheTarget()(data, size);
    return 0;
}
