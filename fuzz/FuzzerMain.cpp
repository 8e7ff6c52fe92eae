// The libFuzzer entry of one target program: TESSALINE_FUZZ_NAME picks the target among
// those linked in.
#include "FuzzSupport.h"
#include "FuzzTarget.h"

#include "platform/PictureBudget.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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

// libFuzzer reads its flags after this call, so flags put in here count as if given,
// and those given on the command line, which come after them, win.
void AddDefaultFlags(int* argc, char*** argv)
{
    // A blow-up is a finding: no single allocation reaches what one document's pictures
    // may take together, nor does the process pass that by more than the editor's own
    // work, the toolkit's and the sanitizers' need.
    constexpr long long MB = 1024 * 1024;
    static const std::string mallocLimit = "-malloc_limit_mb=" + std::to_string(DOCUMENT_PICTURE_BUDGET / MB);
    static const std::string rssLimit = "-rss_limit_mb=" + std::to_string(DOCUMENT_PICTURE_BUDGET / MB + 512);
    static std::vector<char*> args;
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + 1, {const_cast<char*>(mallocLimit.c_str()), const_cast<char*>(rssLimit.c_str())});
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    AddDefaultFlags(argc, argv);
    FuzzSetUp();
    TheTarget();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TheTarget()(data, size);
    return 0;
}
