// Performance of the zip library and its tool:
// - extracting a 256 MiB deflated entry to memory, against a plain zlib inflate + crc32 loop;
// - `zipmore cat` of a 512 MiB entry against bsdtar, 7zz and unzip, side by side;
// - AES-256 decryption with authentication;
// - peak memory of `zipmore cat` on a 1 GiB entry;
// - reading a directory of 100,000 entries.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

#include "bench_archives.h"
#include "zipmore/task.h"

namespace {

constexpr std::uint64_t MiB = 1 << 20;

// Extracts every entry to memory; the callback only looks at the chunk, as a loader would.
std::uint32_t ExtractToMemory(const std::string& archive, const std::string& password = "") {
    zipmore::task job;
    job.reset();
    job.default_action = zipmore::action_memory;
    job.password = password;
    std::uint64_t sink = 0;
    job.on_data = [&sink](zipmore::task&, zipmore::zip_entry*, const std::uint8_t* bytes,
                          std::size_t count) { sink += count ? bytes[count - 1] : 0; };
    const std::uint32_t result = job.run(archive, "");
    benchmark::DoNotOptimize(sink);
    return result;
}

// The yardstick: read the same deflated bytes in 64 KiB chunks, inflate and crc32 them.
std::uint32_t InflateLoop(const std::string& archive, std::uint64_t data_offset,
                          std::uint64_t packed) {
    std::FILE* in = std::fopen(archive.c_str(), "rb");
    std::fseek(in, static_cast<long>(data_offset), SEEK_SET);
    std::vector<unsigned char> input(65535);
    std::vector<unsigned char> output(65535);
    z_stream z{};
    inflateInit2(&z, -MAX_WBITS);
    uLong crc = crc32(0, nullptr, 0);
    int status = Z_OK;
    while (status == Z_OK) {
        if (z.avail_in == 0 && packed > 0) {
            const std::size_t n =
                std::fread(input.data(), 1, std::min<std::uint64_t>(packed, 65535), in);
            packed -= n;
            z.next_in = input.data();
            z.avail_in = static_cast<uInt>(n);
        }
        z.next_out = output.data();
        z.avail_out = static_cast<uInt>(output.size());
        status = inflate(&z, Z_NO_FLUSH);
        crc = crc32(crc, output.data(), static_cast<uInt>(output.size() - z.avail_out));
    }
    inflateEnd(&z);
    std::fclose(in);
    return static_cast<std::uint32_t>(crc);
}

double CpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Both loops in turn over the same archive, timed by process CPU time so that other load on
// the machine does not tilt the ratio. zlib_over_zipmore is how many times faster the library
// is: 2.5 or more is the goal with ISA-L, about 1 on zlib alone.
void BM_ExtractDeflatedVersusZlibLoop(benchmark::State& state) {
    const std::string archive = bench::DeflatedArchive(256 * MiB);
    zipmore::zip directory(archive);
    directory.read_directory();
    const zipmore::zip_entry& item = directory.entries.at(0);
    const std::uint64_t data_offset = item.offset + 30 + item.name.size();
    double ours = 0;
    double plain = 0;
    for (auto _ : state) {
        double start = CpuSeconds();
        if (ExtractToMemory(archive) != 0) {
            state.SkipWithError("extraction failed");
        }
        ours += CpuSeconds() - start;
        start = CpuSeconds();
        if (InflateLoop(archive, data_offset, item.packed_size) != item.crc) {
            state.SkipWithError("CRC differs");
        }
        plain += CpuSeconds() - start;
    }
    const double rounds = static_cast<double>(state.iterations());
    state.counters["zipmore_MBps"] = 256.0 * 1.048576 * rounds / ours;
    state.counters["zlib_loop_MBps"] = 256.0 * 1.048576 * rounds / plain;
    state.counters["zlib_over_zipmore"] = plain / ours;
}
BENCHMARK(BM_ExtractDeflatedVersusZlibLoop)->Unit(benchmark::kMillisecond)->Iterations(4);

void BM_AesDecryptAndAuthenticate(benchmark::State& state) {
    const std::string archive = bench::AesArchive(128 * MiB);
    if (archive.empty()) {
        state.SkipWithError("7zz is needed to write the AES archive");
        return;
    }
    double cpu = 0;
    for (auto _ : state) {
        const double start = CpuSeconds();
        if (ExtractToMemory(archive, "secret") != 0) {
            state.SkipWithError("extraction failed");
        }
        cpu += CpuSeconds() - start;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * 128 * MiB));
    state.counters["cpu_MBps"] = 128.0 * 1.048576 * static_cast<double>(state.iterations()) / cpu;
}
BENCHMARK(BM_AesDecryptAndAuthenticate)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReadDirectory100000(benchmark::State& state) {
    const std::string archive = bench::ManyEntriesArchive(100000);
    for (auto _ : state) {
        zipmore::zip directory(archive);
        directory.read_directory();
        if (directory.entries.size() != 100000) {
            state.SkipWithError("directory not read");
        }
    }
}
BENCHMARK(BM_ReadDirectory100000)->Unit(benchmark::kMillisecond);

struct Child {
    double seconds = 0;      // wall clock
    double cpu_seconds = 0;  // user + system
    long peak_kib = 0;
    int status = -1;
};

double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
}

// Runs a command with standard output to /dev/null under /usr/bin/time, whose own fresh child
// gives a peak memory figure that the benchmark's large address space does not inflate.
Child RunToNull(const std::vector<std::string>& command) {
    const std::string report = bench::ArchiveFolder() + "peak.txt";
    std::vector<std::string> argv = {"/usr/bin/time", "-f", "%M", "-o", report};
    argv.insert(argv.end(), command.begin(), command.end());
    std::vector<char*> args;
    for (const std::string& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    Child child;
    struct rusage usage {};
    int raw = 0;
    ::wait4(pid, &raw, 0, &usage);
    child.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    child.cpu_seconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    child.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    if (std::FILE* in = std::fopen(report.c_str(), "r")) {
        if (std::fscanf(in, "%ld", &child.peak_kib) != 1) {
            child.peak_kib = -1;
        }
        std::fclose(in);
    }
    return child;
}

void BM_CatAgainstOtherTools(benchmark::State& state) {
    const std::string archive = bench::DeflatedArchive(512 * MiB);
    const std::vector<std::pair<std::string, std::vector<std::string>>> tools = {
        {"zipmore", {ZIPMORE_TOOL, "cat", archive, "data.txt"}},
        {"bsdtar", {"bsdtar", "-xOf", archive}},
        {"7zz", {"7zz", "e", "-so", archive}},
        {"unzip", {"unzip", "-p", archive}},
    };
    for (auto _ : state) {
        double ours = 0;
        double ours_cpu = 0;
        for (const auto& [name, argv] : tools) {
            const Child child = RunToNull(argv);
            if (child.status != 0) {
                state.counters[name + "_failed"] = 1;
                continue;
            }
            if (name == "zipmore") {
                ours = child.seconds;
                ours_cpu = child.cpu_seconds;
            }
            state.counters[name + "_s"] = child.seconds;
            state.counters[name + "_cpu_s"] = child.cpu_seconds;
            if (name != "zipmore") {
                state.counters[name + "_over_zipmore"] = child.seconds / ours;
                state.counters[name + "_cpu_over_zipmore"] = child.cpu_seconds / ours_cpu;
            }
        }
    }
}
BENCHMARK(BM_CatAgainstOtherTools)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CatPeakMemory1GiB(benchmark::State& state) {
    const std::string archive = bench::DeflatedArchive(1024 * MiB);
    for (auto _ : state) {
        const Child child = RunToNull({ZIPMORE_TOOL, "cat", archive, "data.txt"});
        if (child.status != 0) {
            state.SkipWithError("zipmore cat failed");
        }
        state.counters["peak_MiB"] = static_cast<double>(child.peak_kib) / 1024.0;
        state.counters["seconds"] = child.seconds;
    }
}
BENCHMARK(BM_CatPeakMemory1GiB)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
