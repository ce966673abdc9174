#include "plan.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <list>
#include <mutex>
#include <set>
#include <thread>

#include <zip.h>

namespace Bake {
namespace {

/// Runs the jobs on all cores, and throws the failure of one of them, if any, when the others have ended.
void RunInParallel(const std::vector<std::function<void()>>& jobs) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(std::min<std::size_t>(jobs.size(), std::thread::hardware_concurrency() + 1));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t job = next++; job < jobs.size(); job = next++) jobs[job]();
        });
    }
    for (auto& worker : workers) worker.get();
}

void RemoveFilesExcept(const fs::path& folder, const std::function<bool(const fs::path&)>& keep) {
    for (const fs::path& file : FilesBelow(folder)) {
        if (!keep(file.lexically_relative(folder))) fs::remove(file);
    }
}

/// The bytes of costly recipes, and for each output the digest of what it was last written from. A new build of the
/// bake may make other bytes from the same sources, so it finds nothing here.
class Cache {
public:
    explicit Cache(fs::path folder) : folder(std::move(folder)), program(Digest(ReadFile("/proc/self/exe"))) {}

    fs::path FileOf(const Recipe& recipe) const { return folder / Digest(program + recipe.digest); }
    fs::path StampOf(const fs::path& output) const { return folder / Digest(program + output.string()); }
    std::string BytesOf(const Recipe& recipe) const { return recipe.costly ? ReadFile(FileOf(recipe)) : recipe.make(); }

private:
    fs::path folder;
    std::string program;
};

Archive EntriesOf(const Output& output) {
    const auto* recipe = std::get_if<Recipe>(&output);
    return recipe ? Archive{{"", *recipe}} : std::get<Archive>(output);
}

std::string DigestOf(const Archive& entries) {
    std::string all;
    for (const auto& [name, recipe] : entries) all += name + recipe.digest;
    return Digest(all);
}

/// Entries are stored as they are: pictures are already compressed, and sound hardly shrinks. One archive is written
/// at a time: opened from several threads at once, libzip now and then refused to create one ("Read-only archive"),
/// which one at a time it never did. Storing is quick, so little is lost.
void WriteArchive(const fs::path& file, const Archive& entries, const Cache& cache) {
    constexpr std::time_t FixedDate = 946'728'000;
    static std::mutex oneAtATime;
    const std::scoped_lock lock(oneAtATime);
    fs::create_directories(file.parent_path());
    std::list<std::string> contents;
    int reason = 0;
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &reason),
                                                       zip_discard);
    if (!zip) {
        zip_error_t error;
        zip_error_init_with_code(&error, reason);
        const std::string why = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw FileError(file, "cannot be created: " + why);
    }
    for (const auto& [name, recipe] : entries) {
        const std::string& bytes = contents.emplace_back(cache.BytesOf(recipe));
        zip_source_t* source = zip_source_buffer(zip.get(), bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(zip.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            throw FileError(file, zip_strerror(zip.get()));
        }
        zip_set_file_compression(zip.get(), index, ZIP_CM_STORE, 0);
        zip_file_set_mtime(zip.get(), index, FixedDate, 0);
    }
    if (zip_close(zip.get()) != 0) throw FileError(file, zip_strerror(zip.get()));
    std::ignore = zip.release();
}

void WriteOutput(const fs::path& file, const Output& output, const Cache& cache) {
    if (const auto* recipe = std::get_if<Recipe>(&output)) return WriteFile(file, cache.BytesOf(*recipe));
    WriteArchive(file, std::get<Archive>(output), cache);
}

}  // namespace

int Execute(const Plan& plan, const fs::path& package, const fs::path& cacheFolder) {
    const Cache cache(cacheFolder);
    std::set<fs::path> cacheFiles;
    std::vector<std::function<void()>> makers;
    std::vector<std::function<void()>> writers;

    for (const auto& [path, output] : plan) {
        const Archive entries = EntriesOf(output);
        for (const auto& [name, recipe] : entries) {
            const fs::path file = cache.FileOf(recipe);
            if (!recipe.costly || !cacheFiles.insert(file).second || fs::exists(file)) continue;
            makers.emplace_back([file, make = recipe.make] { WriteFile(file, make()); });
        }
        const fs::path stamp = cache.StampOf(path);
        const std::string digest = DigestOf(entries);
        cacheFiles.insert(stamp);
        if (fs::exists(package / path) && fs::exists(stamp) && ReadFile(stamp) == digest) continue;
        writers.emplace_back([&, stamp, digest] {
            WriteOutput(package / path, output, cache);
            WriteFile(stamp, digest);
        });
    }

    RunInParallel(makers);
    RunInParallel(writers);
    RemoveFilesExcept(package, [&](const fs::path& path) { return plan.contains(path) || *path.begin() == "fonts"; });
    RemoveFilesExcept(cacheFolder, [&](const fs::path& path) { return cacheFiles.contains(cacheFolder / path); });
    return static_cast<int>(writers.size());
}

}  // namespace Bake
