// Reading and writing settings files: one with a key nested many levels deep, one with many values
// in one key, and the size of an ordinary file with a thousand pack keys.
#include "platform/system/reg_document.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Each level adds two bytes, "\k", so 80 * 1024 levels make a key path of 163,840 bytes.
std::string DeepKeyFile(int levels) {
    std::string text = "REGEDIT4\n[HKEY_CURRENT_USER";
    for (int i = 0; i < levels; ++i) {
        text += "\\k";
    }
    return text + "]\n\"v\"=dword:00000001\n";
}

std::string ManyValuesFile(int values) {
    std::string text = "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\A]\n";
    for (int i = 0; i < values; ++i) {
        text += "\"v" + std::to_string(i) + "\"=dword:00000001\n";
    }
    return text;
}

// One key for each pack, each holding one "No" value, with a blank line before each key.
std::string PackKeysFile(int packs) {
    std::string text = "REGEDIT4\n";
    for (int i = 0; i < packs; ++i) {
        text += "\n[HKEY_CURRENT_USER\\Software\\Quillmar\\Tintwall\\Packs\\pack" +
                std::to_string(i) + ".zip]\n\"No\"=dword:00000003\n";
    }
    return text;
}

// Each pass parses the text and formats the result again, timing a full round trip.
void ReadAndWrite(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        const auto document = platform::ParseRegDocument(text);
        benchmark::DoNotOptimize(platform::FormatRegDocument(*document));
    }
    // Throughput counts the input text only, not the formatted output.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_DeepKey160KB(benchmark::State& state) {
    ReadAndWrite(state, DeepKeyFile(80 * 1024));
}
BENCHMARK(BM_DeepKey160KB)->Unit(benchmark::kMillisecond);

void BM_ManyValuesInOneKey(benchmark::State& state) {
    ReadAndWrite(state, ManyValuesFile(80000));
}
BENCHMARK(BM_ManyValuesInOneKey)->Unit(benchmark::kMillisecond);

void BM_ThousandPackKeys(benchmark::State& state) {
    ReadAndWrite(state, PackKeysFile(1000));
}
BENCHMARK(BM_ThousandPackKeys)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
