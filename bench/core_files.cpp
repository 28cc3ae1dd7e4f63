// Writing a large CSV export and a project file round trip.

#include "export.h"
#include "project.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

#include <sched.h>
#include <sys/mount.h>

namespace {

using namespace orvanta;

// A scratch folder for the files the benchmarks write, removed afterwards.
class ScratchDir {
public:
    ScratchDir()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "orvanta-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~ScratchDir() { std::filesystem::remove_all(path_); }
    std::string file(const char* name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Ten series of 100 000 points each, exported with 7 decimals (about 19 MB of text).
ExportRequest million_points_to(const std::string& path)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> values(-1000.0, 1000.0);
    ExportRequest request;
    request.path = path;
    request.decimals = 7;
    for (int s = 0; s < 10; ++s) {
        ExportSeries series{"series " + std::to_string(s), {}, {}};
        for (int i = 0; i < 100000; ++i) {
            series.x.push_back(values(random));
            series.y.push_back(values(random));
        }
        request.series.push_back(std::move(series));
    }
    return request;
}

void export_repeatedly(benchmark::State& state, const ExportRequest& request)
{
    for (auto _ : state) {
        const auto result = export_csv(request);
        if (!result.ok())
            state.SkipWithError(result.failure().error.c_str());
    }
}

void export_csv_1M(benchmark::State& state)
{
    ScratchDir dir;
    export_repeatedly(state, million_points_to(dir.file("export.csv")));
}
BENCHMARK(export_csv_1M)->Unit(benchmark::kMillisecond);

// The same export over a file that may be written but not replaced (here a file mounted over
// itself, as a file handed into a container is), which is written in place: its old bytes are
// read and kept before they are overwritten. Needs a mount namespace of its own (root).
void export_csv_1M_in_place(benchmark::State& state)
{
    ScratchDir dir;
    const ExportRequest request = million_points_to(dir.file("export.csv"));
    const auto first = export_csv(request);
    const char* path = request.path.c_str();
    if (!first.ok() || ::unshare(CLONE_NEWNS) != 0
        || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        || ::mount(path, path, nullptr, MS_BIND, nullptr) != 0) {
        state.SkipWithError("no file may be mounted over itself here (needs root)");
        return;
    }
    export_repeatedly(state, request);
    ::umount(path);
}
BENCHMARK(export_csv_1M_in_place)->Unit(benchmark::kMillisecond);

void project_roundtrip_100k(benchmark::State& state)
{
    ScratchDir dir;
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> pixels(0.0, 4000.0);
    ProjectContent content = Json::object();
    content["image_path"] = dir.file("chart.png");
    content["series"] = Json::array();
    for (int s = 0; s < 10; ++s) {
        Json points = Json::array();
        for (int i = 0; i < 10000; ++i)
            points.push_back({pixels(random), pixels(random)});
        content["series"].push_back(
            {{"name", "Serija " + std::to_string(s)}, {"color", "#ff0000"}, {"points", points}});
    }
    const SaveProjectRequest save{dir.file("p.vemk"), content};
    for (auto _ : state) {
        const auto saved = save_project(save);
        if (!saved.ok())
            state.SkipWithError(saved.failure().error.c_str());
        const auto loaded = load_project({saved->path});
        if (!loaded.ok())
            state.SkipWithError(loaded.failure().error.c_str());
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(project_roundtrip_100k)->Unit(benchmark::kMillisecond);

}  // namespace
