// Every file of the seed corpora (and the crashes found once) through its target, with the compiler
// of the ordinary build: what the fuzzers found stays fixed.
#include "FuzzTargets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace vitrino::fuzz {
namespace {

// Pairs a folder below the corpus directory with the function that each of its files is fed to.
struct Target {
    const char* corpus;
    int (*input)(const std::uint8_t*, std::size_t);
};

// Lets GoogleTest print a parameter as its corpus name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const Target& target) {
    return out << target.corpus;
}

class CorpusReplay : public ::testing::TestWithParam<Target> {};

// Runs once per Target. A broken check inside a target aborts the whole test program, so the
// comparison with 0 covers only the return value. A corpus folder that does not exist makes
// directory_iterator throw, which fails the test as well.
TEST_P(CorpusReplay, EveryFileRunsThroughItsTarget) {
    const std::filesystem::path directory =
        std::filesystem::path(VITRINO_FUZZ_CORPUS_DIR) / GetParam().corpus;
    int files = 0;
    for (const auto& file : std::filesystem::directory_iterator(directory)) {
        std::ifstream in(file.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        SCOPED_TRACE(file.path().string());
        EXPECT_EQ(GetParam().input(bytes.data(), bytes.size()), 0);
        ++files;
    }
    EXPECT_GT(files, 0) << "an empty corpus checks nothing";
}

INSTANTIATE_TEST_SUITE_P(Targets, CorpusReplay,
                         ::testing::Values(Target{"paket_reader", PaketReaderInput},
                                           Target{"data_file_pass", DataFilePassInput},
                                           Target{"ini_file", IniFileInput}, Target{"merge", MergeInput},
                                           Target{"takeover", TakeoverInput}),
                         [](const ::testing::TestParamInfo<Target>& info) {
                             // The corpus name becomes the end of the test name, so it must be
                             // unique and keep to letters, digits and underscores.
                             return std::string(info.param.corpus);
                         });

} // namespace
} // namespace vitrino::fuzz
