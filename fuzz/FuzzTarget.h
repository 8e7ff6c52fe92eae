// One fuzz target per reader of outside input. A target is a function over the bytes of
// one input; it registers itself by name, so that the same source serves two builds:
// a libFuzzer program per target (scripts/fuzz.sh, clang) and the replay of every
// target's corpus in the ordinary sanitizer build (tests/fuzz, any compiler).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

using FuzzFunction = void (*)(const uint8_t* data, size_t size);

struct FuzzTarget {
    const char* name; // also the corpus folder: tests/fixtures/fuzz/<name>/
    FuzzFunction run;
};

std::vector<FuzzTarget>& FuzzTargets();

struct FuzzRegistration {
    FuzzRegistration(const char* name, FuzzFunction run) { FuzzTargets().push_back({name, run}); }
};

#define TESSALINE_FUZZ_TARGET(Name)                                                          \
    static void FuzzRun_##Name(const uint8_t* data, size_t size);                            \
    static const FuzzRegistration s_fuzzRegistration_##Name(#Name, &FuzzRun_##Name);         \
    static void FuzzRun_##Name(const uint8_t* data, size_t size)
