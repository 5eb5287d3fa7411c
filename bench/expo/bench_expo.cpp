// Cost of one exposition, step by step, against the cost of decoding a 4K JPEG in the same run.
//
// Every case composes from an already decoded picture and ends with "tintwall.bmp" on disk (in a
// temporary data folder). The step counters are processor milliseconds per exposition;
// "total_ms" is the whole road through TExpo, the steps and the file, "total_wall_ms" the same
// in elapsed time (it includes waiting for the disk). Peak memory is printed at the end.
#include "app/foundation/product.h"
#include "expo/expo.h"
#include "jpeg_encoder.h"
#include "platform/metafile/metafile.h"
#include "platform/pictures/jpeg_decoder.h"
#include "platform/system/random.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <time.h>

namespace {

using Clock = std::chrono::steady_clock;

// A picture with a photograph's mix of smooth areas and detail, so that neither the decoder nor
// the resampler meets an unusually easy case.
QImage SyntheticPhoto(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    std::uint32_t noise = 12345;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int grain = static_cast<int>(noise >> 28) - 8;
            const double wave = std::sin(x * 0.013) * std::cos(y * 0.021);
            row[3 * x] =
                static_cast<std::uint8_t>(std::clamp(int(120 + 100 * wave) + grain, 0, 255));
            row[3 * x + 1] = static_cast<std::uint8_t>(std::clamp(x * 255 / width + grain, 0, 255));
            row[3 * x + 2] =
                static_cast<std::uint8_t>(std::clamp(y * 255 / height + grain, 0, 255));
        }
    }
    return image;
}

const std::vector<std::uint8_t>& Jpeg6000() {
    static const std::vector<std::uint8_t> bytes = EncodeJpeg(SyntheticPhoto(6000, 4000));
    return bytes;
}

const std::vector<std::uint8_t>& Jpeg4K() {
    static const std::vector<std::uint8_t> bytes = EncodeJpeg(SyntheticPhoto(3840, 2160));
    return bytes;
}

const platform::Picture& RasterPicture() {
    static const platform::Picture picture = platform::DecodeJpeg(Jpeg6000());
    return picture;
}

const platform::Picture* MetafilePicture() {
    static const platform::Picture picture = [] {
        std::ifstream file(BENCH_METAFILE, std::ios::binary);
        const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
        try {
            return platform::Picture(platform::Metafile::load(bytes));
        } catch (const std::exception&) {
            return platform::Picture();
        }
    }();
    return picture.isEmpty() ? nullptr : &picture;
}

platform::ScreenGeometry Screen(int width, int height) {
    platform::ScreenGeometry screen;
    screen.width = width;
    screen.height = height;
    screen.workArea = platform::ScreenRect{0, 0, width, height - height / 25};
    return screen;
}

ExpoSettings Settings(int orientation) {
    ExpoSettings settings;
    settings.PictureOrientation = orientation;
    return settings;
}

// Processor time of this thread in milliseconds: the machine may be shared, and the goal is
// about the work done on one core, not about waiting.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Processor milliseconds spent in each step, summed over the iterations.
class StepClock {
  public:
    template <typename Step>
    void time(const char* name, Step step) {
        const double start = ThreadMilliseconds();
        step();
        totals_[name] += ThreadMilliseconds() - start;
    }
    void report(benchmark::State& state) const {
        for (const auto& [name, ms] : totals_) {
            state.counters[name] = ms / static_cast<double>(state.iterations());
        }
    }

  private:
    std::map<std::string, double> totals_;
};

// The steps of Compose one by one, with the choices of the heavier road for each orientation:
// the backdrop always, and for "Both" the toned small copy.
void ComposeByStep(TExpo& expo, const platform::Picture& picture, int orientation,
                   StepClock& clock) {
    const bool raster = picture.isRaster();
    clock.time("1_background_ms", [&] { expo.PaintBackground(); });
    clock.time("2_backdrop_draw_ms", [&] {
        expo.PlacePicture(4, 0);
        expo.DrawPicture();
    });
    clock.time("3_toning_ms", [&] { expo.TonePicture(raster ? 10 : 12, 48); });
    if (orientation == 2) {
        clock.time("4_copies_ms", [&] {
            expo.PlacePicture(0, 1);
            expo.DrawPicture();
        });
        clock.time("3_toning_ms", [&] { expo.TonePicture(2, 6); });
        if (raster) {
            clock.time("5_frames_ms", [&] { expo.FramePicture(true); });
        }
    }
    clock.time("4_copies_ms", [&] {
        expo.PlacePicture(1, orientation);
        expo.DrawPicture();
    });
    if (raster) {
        clock.time("5_frames_ms", [&] { expo.FramePicture(true); });
    }
    clock.time("6_text_ms", [&] {
        expo.DrawCaptions("T i t l e", "A u t h o r");
        expo.DrawSignature();
    });
}

void BM_Steps(benchmark::State& state, int width, int height, bool raster, int orientation) {
    const platform::Picture* picture = raster ? &RasterPicture() : MetafilePicture();
    if (picture == nullptr) {
        state.SkipWithError("metafile fixture missing or not loadable");
        return;
    }
    StepClock clock;
    double total = 0;
    double wall = 0;
    for (auto _ : state) {
        platform::SeedRandom(1);
        const auto start = Clock::now();
        const double cpuStart = ThreadMilliseconds();
        TExpo expo(picture, nullptr, nullptr, nullptr, Settings(orientation),
                   Screen(width, height));
        ComposeByStep(expo, *picture, orientation, clock);
        clock.time("7_file_write_ms", [&] { expo.WriteWallpaperFile(); });
        total += ThreadMilliseconds() - cpuStart;
        wall += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    clock.report(state);
    state.counters["total_ms"] = total / static_cast<double>(state.iterations());
    state.counters["total_wall_ms"] = wall / static_cast<double>(state.iterations());
}

// The whole road as the program takes it: TExpo, Compose (with its own random choices) and the
// file.
void BM_Exposition(benchmark::State& state, int width, int height, bool raster, int orientation) {
    const platform::Picture* picture = raster ? &RasterPicture() : MetafilePicture();
    if (picture == nullptr) {
        state.SkipWithError("metafile fixture missing or not loadable");
        return;
    }
    std::uint64_t seed = 1;
    for (auto _ : state) {
        platform::SeedRandom(seed++);
        TExpo expo(picture, nullptr, nullptr, nullptr, Settings(orientation),
                   Screen(width, height));
        expo.Compose();
        expo.WriteWallpaperFile();
    }
}

void BM_DecodeJpeg4K(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::DecodeJpeg(Jpeg4K()));
    }
}

void RegisterAll() {
    benchmark::RegisterBenchmark("DecodeJpeg/3840x2160", BM_DecodeJpeg4K)
        ->Unit(benchmark::kMillisecond);
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{3840, 2160}}) {
        for (const bool raster : {true, false}) {
            for (const int orientation : {0, 2}) {
                const std::string name = std::to_string(width) + "x" + std::to_string(height) +
                                         (raster ? "/jpeg6000x4000" : "/metafile") +
                                         "/orientation" + std::to_string(orientation);
                benchmark::RegisterBenchmark(("Steps/" + name).c_str(), BM_Steps, width, height,
                                             raster, orientation)
                    ->Unit(benchmark::kMillisecond);
                benchmark::RegisterBenchmark(("Exposition/" + name).c_str(), BM_Exposition, width,
                                             height, raster, orientation)
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The exposition goes to a private data folder; no desktop is needed or touched.
    char data[] = "/tmp/bench_expo.XXXXXX";
    if (mkdtemp(data) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    setenv("XDG_DATA_HOME", data, 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    Product.Fill();
    benchmark::Initialize(&argc, argv);
    // One exposition before measuring, so that no case pays for the first use of fonts and tables.
    TExpo warmUp(&RasterPicture(), nullptr, nullptr, nullptr, Settings(0), Screen(3840, 2160));
    warmUp.Compose();
    RegisterAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak resident memory: %.1f MiB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
