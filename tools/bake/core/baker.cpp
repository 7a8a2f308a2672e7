#include "tools/bake/core/baker.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/host/text.h"
#include "tools/bake/core/installation.h"
#include "tools/bake/core/source_index.h"

namespace bake {
namespace {

// The topic whose recipes run last, on the files that the others have made.
constexpr std::string_view kDerivedTopic = "derived/";

struct Job {
  bool IsDerived() const { return title.starts_with(kDerivedTopic); }

  const Recipe* recipe = nullptr;
  std::string title;
  std::string key;
  bool cacheable = true;

  std::vector<Product> products;
  std::optional<double> seconds;
  std::string fault;
};

Path DataFolder(const Settings& settings) { return settings.checkout / "data"; }

std::vector<Job> PlanJobs(const std::vector<Recipe>& recipes, const Settings& settings) {
  SourceIndex index(settings.checkout);
  std::vector<Job> jobs;
  for (const Recipe& recipe : recipes) {
    const std::string file = FromCheckout(recipe.file);
    const std::string title = Path(file).lexically_relative("tools/bake/recipes").string() + ':' + recipe.name;
    const SourceIndex::Fingerprint sources = index.Of(file);
    jobs.push_back({.recipe = &recipe,
                    .title = title,
                    .key = Digest(title + sources.digest + settings.salt),
                    .cacheable = sources.lastChange <= settings.compiledAt});
  }
  std::ranges::sort(jobs, {}, &Job::title);
  return jobs;
}

// A derived recipe may read anything, so it takes all the ordinary ones along.
void ApplyFilter(std::vector<Job>& jobs, const std::string& filter) {
  const auto matches = [&](const Job& job) {
    return LowerCase(job.title).find(LowerCase(filter)) != std::string::npos;
  };
  const bool needsAll = std::ranges::any_of(jobs, [&](const Job& job) { return job.IsDerived() && matches(job); });
  std::erase_if(jobs, [&](const Job& job) { return !matches(job) && (job.IsDerived() || !needsAll); });
}

void RunRecipe(Job& job, const Cache& cache, const Path& dataFolder) {
  const auto start = std::chrono::steady_clock::now();
  Output output(dataFolder);
  job.recipe->make(output);
  for (const auto& [path, contents] : output.Files())
    job.products.push_back({"Data/" + path, cache.Store(AsText(contents))});
  if (job.cacheable) cache.Remember(job.key, output, job.products);
  job.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void RunJob(Job& job, const Cache& cache, const Path& dataFolder) {
  try {
    if (auto cached = cache.Find(job.key))
      job.products = std::move(*cached);
    else
      RunRecipe(job, cache, dataFolder);
  } catch (const std::exception& error) {
    job.fault = job.title + ": " + error.what();
  }
}

void RunJobs(std::span<Job> jobs, const Cache& cache, const Path& dataFolder) {
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> workers;
  for (unsigned count = std::max(1u, std::thread::hardware_concurrency()); count > 0; --count)
    workers.emplace_back([&] {
      for (size_t i = next++; i < jobs.size(); i = next++) RunJob(jobs[i], cache, dataFolder);
    });
}

// They read from a folder of links to what the finished jobs have made.
void RunDerivedJobs(std::span<Job> jobs, std::span<const Job> finished, const Settings& settings) {
  if (jobs.empty()) return;
  const Path links = std::filesystem::absolute(settings.cache) / "links" / UniqueName();
  const Cache cache(std::filesystem::absolute(settings.cache), links / "Data");
  for (const Job& job : finished)
    for (const Product& product : job.products) {
      std::error_code madeTwice;  // reported with the other faults of naming
      std::filesystem::create_directories((links / product.path).parent_path());
      std::filesystem::create_symlink(cache.ContentsOf(product.digest), links / product.path, madeTwice);
    }
  RunJobs(jobs, cache, links / "Data");
  std::filesystem::remove_all(links);
}

// Why an entry of data/ that would be installed is no source that can be read; empty for a folder and a file. The walk
// does not follow a link to a folder, whose files would otherwise be left out without a word.
std::string EntryFault(const std::filesystem::directory_entry& entry, const std::string& source) {
  std::error_code unknown;  // a dangling link is no folder, and NotAFileReason says what it is
  const bool isFolder = entry.is_directory(unknown);
  if (isFolder && !entry.is_symlink(unknown)) return {};
  if (!InstalledPathOf(isFolder ? source + '/' : source)) return {};
  if (isFolder) return SourceFault(source, 0, "Is a link to a folder, which the bake does not follow");
  const std::string notFile = NotAFileReason(entry.path());
  return notFile.empty() ? std::string() : SourceFault(source, 0, notFile);
}

// Why the walk cannot enter a folder of data/; empty for one that it can, and for what is no folder.
std::string UnlistedReason(const std::filesystem::directory_entry& entry) {
  std::error_code error;
  if (!entry.is_directory(error) || entry.is_symlink(error)) return {};
  const std::filesystem::directory_iterator probe(entry.path(), error);
  return error ? "it cannot be listed: " + error.message() : std::string();
}

// Adds the product of one entry, or its fault; nothing for a folder and for what is not installed.
void AddSource(const std::filesystem::directory_entry& entry, const std::string& source, const Settings& settings,
               const Cache& cache, std::vector<Product>& products, std::vector<std::string>& found) {
  if (std::string fault = EntryFault(entry, source); !fault.empty()) {
    found.push_back(std::move(fault));
    return;
  }
  const auto path = InstalledPathOf(source);
  std::error_code unknown;
  if (!path || entry.is_directory(unknown)) return;
  const std::optional<std::string> contents = ReadFile(entry.path());
  if (!contents) {
    found.push_back(SourceFault(source, 0, "it cannot be read"));
    return;
  }
  try {
    if (settings.checkSource) settings.checkSource(source, *contents);
  } catch (const std::exception& error) {
    found.push_back(error.what());
  }
  products.push_back({*path, cache.Store(*contents)});
}

// Adds a fault for each that cannot be read or that the check refuses, and for whatever stands in the place of one.
std::vector<Product> TextSources(const Settings& settings, const Cache& cache, std::vector<std::string>& faults) {
  namespace fs = std::filesystem;
  const Path dataFolder = DataFolder(settings);
  std::vector<Product> products;
  if (!fs::exists(dataFolder)) return products;
  std::vector<std::string> found;
  for (fs::recursive_directory_iterator entry(dataFolder), end; entry != end;) {
    const std::string source = entry->path().lexically_relative(dataFolder).string();
    // The walk's own error on entering it would name no folder.
    if (const std::string reason = UnlistedReason(*entry); !reason.empty()) {
      found.push_back(SourceFault(source, 0, reason));
      entry.disable_recursion_pending();
    } else {
      AddSource(*entry, source, settings, cache, products, found);
    }
    std::error_code unlisted;
    entry.increment(unlisted);
    if (unlisted) {
      found.push_back(
          SourceFault(Path(source).parent_path().string(), 0, "it cannot be listed: " + unlisted.message()));
      break;
    }
  }
  std::ranges::sort(found);
  std::ranges::move(found, std::back_inserter(faults));
  return products;
}

}  // namespace

Report Bake(const std::vector<Recipe>& recipes, const Settings& settings) {
  const Cache cache(settings.cache, DataFolder(settings));
  std::vector<Job> jobs = PlanJobs(recipes, settings);
  ApplyFilter(jobs, settings.filter);
  const auto derived = std::stable_partition(jobs.begin(), jobs.end(), std::not_fn(&Job::IsDerived));
  const std::span<Job> ordinary(jobs.begin(), derived);
  RunJobs(ordinary, cache, DataFolder(settings));
  // They would read what the failed ones have not made, and say so instead of what is wrong.
  if (std::ranges::none_of(ordinary, [](const Job& job) { return !job.fault.empty(); }))
    RunDerivedJobs({derived, jobs.end()}, ordinary, settings);

  Report report;
  for (const Job& job : jobs)
    if (!job.fault.empty()) report.faults.push_back(job.fault);
  std::vector<Product> products = TextSources(settings, cache, report.faults);
  for (const Job& job : jobs) {
    products.insert(products.end(), job.products.begin(), job.products.end());
    if (job.seconds) report.runs.push_back({job.title, *job.seconds});
  }
  report.fileCount = products.size();
  std::ranges::move(FindNameFaults(products), std::back_inserter(report.faults));
  if (jobs.empty() && !settings.filter.empty()) report.faults.push_back("no recipe matches " + settings.filter);

  if (report.faults.empty())
    Install(products, cache, settings.installation, settings.ledger,
            settings.filter.empty() ? Leftovers::kRemove : Leftovers::kKeep);
  return report;
}

}  // namespace bake
