// Replays a fuzz target's seeds and every input that ever failed as ordinary
// tests, one case per file, in the plain and sanitizer builds.
//
// Layer: tests. Relies on the target's LLVMFuzzerTestOneInput (and its
// LLVMFuzzerInitialize, where it has one) and on the target's seed and
// kept-input folders, VELTA_FUZZ_SEEDS and VELTA_FUZZ_KEPT, and on its name,
// VELTA_FUZZ_TARGET.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#ifndef VELTA_FUZZ_TARGET
#error "the build names the fuzz target in VELTA_FUZZ_TARGET"
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

namespace fs = std::filesystem;

// Every regular file of the seed folder, then of the kept-input folder, each
// in name order.
std::vector<fs::path> inputs() {
    std::vector<fs::path> files;
    for (const fs::path dir : {VELTA_FUZZ_SEEDS, VELTA_FUZZ_KEPT}) {
        std::vector<fs::path> here;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(dir, ec))
            if (entry.is_regular_file()) here.push_back(entry.path());
        std::sort(here.begin(), here.end());
        files.insert(files.end(), here.begin(), here.end());
    }
    return files;
}

class Replay : public ::testing::TestWithParam<fs::path> {
protected:
    static void SetUpTestSuite() {
        if (LLVMFuzzerInitialize != nullptr) {
            int argc = 0;
            char** argv = nullptr;
            LLVMFuzzerInitialize(&argc, &argv);
        }
    }
};

TEST_P(Replay, RunsToItsEnd) {
    std::ifstream file(GetParam(), std::ios::binary);
    ASSERT_TRUE(file) << GetParam();
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// A case name from the folder and file names: letters, digits and '_'.
std::string case_name(const ::testing::TestParamInfo<fs::path>& info) {
    const bool kept = info.param.parent_path().parent_path().filename() == "regressions";
    std::string name = kept ? "kept_" : "seed_";
    for (const char c : info.param.filename().string()) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name + "_" + std::to_string(info.index);
}

// The cases carry the target's name (VELTA_FUZZ_TARGET), so that those of
// different targets stay apart in the CTest list.
#define VELTA_REPLAY_CASES(target) INSTANTIATE_TEST_SUITE_P(target, Replay, ::testing::ValuesIn(inputs()), case_name)
#define VELTA_SEEDS_TEST(target) TEST(target, HasSeeds)

VELTA_REPLAY_CASES(VELTA_FUZZ_TARGET);

VELTA_SEEDS_TEST(VELTA_FUZZ_TARGET) { EXPECT_FALSE(inputs().empty()) << VELTA_FUZZ_SEEDS; }

}  // namespace
