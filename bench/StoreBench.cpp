// The cost of a save: a store flush of a game-sized record, with and without
// syncing, beside the plain system calls that write the same bytes the same
// way, so the store's own overhead (mostly turning the tree into text) shows.
// And the cost of the load at start: the store opened from a saved game of
// 1, 10 and 100 times a whole game's size, beside a plain read of the same
// file parsed by the JSON library's own parser.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/LocalStore.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The folder the benchmarks write in: ORVENNE_DATA_DIR when set, else a
// temporary one removed at exit.
class BenchDir {
public:
    static const fs::path& get() {
        static BenchDir dir;
        return dir._path;
    }
    ~BenchDir() {
        if (!_owned) return;
        std::error_code ec;
        fs::remove_all(_path, ec);
    }

private:
    BenchDir() {
        if (const char* d = std::getenv("ORVENNE_DATA_DIR"); d && *d) {
            _path = d;
            fs::create_directories(_path);
            return;
        }
        std::string tmpl = (fs::temp_directory_path() / "orvenne-bench-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("no temporary folder");
        _path = tmpl;
        _owned = true;
        setenv("ORVENNE_DATA_DIR", tmpl.c_str(), 1);
    }
    fs::path _path;
    bool _owned = false;
};

// About 60 KB of text: rooms of objects with statuses and extras, as a late
// game record holds them.
json gameRecord() {
    json rooms = json::object();
    for (int r = 0; r < 66; ++r) {
        json items = json::object();
        for (int i = 0; i < 9; ++i) {
            items["item_" + std::to_string(i)] = {
                {"status", i % 3 == 0 ? "open" : "closed"},
                {"visible", i % 2 == 0},
                {"extra", {{"count", r * i}, {"angle", r * 0.25 + i}, {"note", "moved once"}}},
            };
        }
        rooms["room_" + std::to_string(r)] = {{"visited", r % 2 == 1}, {"items", items}};
    }
    return {{"cfg_lan", "english"},
            {"cfg_hand", "right"},
            {"cfg_sfx", true},
            {"game_data", {{"time", 431}, {"inventory", {"lens", "snake", "skull"}}, {"rooms", rooms}}}};
}

std::unique_ptr<platform::LocalStore> filledStore() {
    BenchDir::get();
    auto store = platform::LocalStore::open("bench_store");
    store->clear();
    const json record = gameRecord();
    for (const auto& [k, v] : record.items()) store->set(k, v);
    return store;
}

void storeFlush(benchmark::State& state, bool sync) {
    auto store = filledStore();
    const auto bytes = static_cast<std::int64_t>(store->data().dump().size());
    for (auto _ : state) {
        if (!store->flush(sync)) {
            state.SkipWithError("flush failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["file_bytes"] = static_cast<double>(bytes);
}

// What a flush does at the system level, with the text made beforehand.
void rawWrite(benchmark::State& state, bool sync) {
    const fs::path dir = BenchDir::get();
    const std::string text = filledStore()->data().dump();
    const std::string path = (dir / "bench_raw.json").string();
    const std::string tmp = path + ".tmp";
    for (auto _ : state) {
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        std::size_t done = 0;
        while (fd >= 0 && done < text.size()) {
            ssize_t n = ::write(fd, text.data() + done, text.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        bool ok = fd >= 0 && done == text.size();
        if (ok && sync) ok = ::fsync(fd) == 0;
        if (fd >= 0) ::close(fd);
        if (ok) ok = ::rename(tmp.c_str(), path.c_str()) == 0;
        if (ok && sync) {
            int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ok = dfd >= 0 && ::fsync(dfd) == 0;
            if (dfd >= 0) ::close(dfd);
        }
        if (!ok) {
            state.SkipWithError("raw write failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    state.counters["file_bytes"] = static_cast<double>(text.size());
}

// The saved game the tests keep, its views' records repeated under new
// numbers until the file is `scale` times the size of the whole game.
const fs::path& savedGameFile(int scale) {
    static std::map<int, fs::path> files;
    auto [it, made] = files.try_emplace(scale);
    if (!made) return it->second;
    std::ifstream in(std::string(ORVENNE_SOURCE_DIR) + "/tests/fuzz/seeds/golden_english.json");
    json store = json::parse(in);
    const std::size_t whole = store.dump().size();
    json& views = store["game_data"]["roomsData"];
    const json original = views;
    for (int n = static_cast<int>(views.size()); store.dump().size() < whole * static_cast<std::size_t>(scale);)
        for (const auto& [key, view] : original.items()) views[std::to_string(n++)] = view;
    it->second = BenchDir::get() / ("bench_load_" + std::to_string(scale) + ".json");
    std::ofstream(it->second, std::ios::binary | std::ios::trunc) << store.dump();
    return it->second;
}

// A valid store no game writes: 300,000 sibling records in one view (about
// 8.6 MB, under the size cap), once a start of more than 20 s.
const fs::path& siblingsFile() {
    static const fs::path file = [] {
        std::string text = R"({"cfg_lan":"english","game_data":{"roomsData":{"0":{"items":{)";
        for (int i = 0; i < 300000; ++i) {
            if (i) text += ',';
            text += "\"" + std::to_string(i) + R"(":{"status":"normal"})";
        }
        text += "}}}}}";
        const fs::path path = BenchDir::get() / "bench_load_siblings.json";
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        return path;
    }();
    return file;
}

const fs::path& loadFile(std::int64_t arg) { return arg == 0 ? siblingsFile() : savedGameFile(static_cast<int>(arg)); }

void BM_StoreOpen(benchmark::State& state) {
    const fs::path& file = loadFile(state.range(0));
    const std::string name = file.stem().string();
    for (auto _ : state) {
        auto store = platform::LocalStore::open(name);
        if (store->damaged()) {
            state.SkipWithError("the store did not open whole");
            break;
        }
        benchmark::DoNotOptimize(store);
    }
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(file));
}

void BM_RawReadAndParse(benchmark::State& state) {
    const fs::path& file = loadFile(state.range(0));
    for (auto _ : state) {
        std::ifstream in(file, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        json parsed = json::parse(text);
        benchmark::DoNotOptimize(parsed);
    }
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(file));
}

// The argument: how many times a whole game's size; 0 for the sibling records.
BENCHMARK(BM_StoreOpen)->Arg(1)->Arg(10)->Arg(100)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawReadAndParse)->Arg(1)->Arg(10)->Arg(100)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_StoreFlushSync(benchmark::State& state) { storeFlush(state, true); }
void BM_StoreFlushNoSync(benchmark::State& state) { storeFlush(state, false); }
void BM_RawWriteSync(benchmark::State& state) { rawWrite(state, true); }
void BM_RawWriteNoSync(benchmark::State& state) { rawWrite(state, false); }

// Syncing waits on the disk, not the processor: measure wall time.
BENCHMARK(BM_StoreFlushSync)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreFlushNoSync)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawWriteSync)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawWriteNoSync)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
