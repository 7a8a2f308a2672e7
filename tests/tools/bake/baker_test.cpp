/*
 * Tests Bake on a small source tree in a temporary folder, with its own installation, cache and
 * ledger. Most tests bake, change one thing, bake again, and compare which recipes had to run and
 * what is installed. The recipes are lambdas, while the source files they name hold just enough
 * text to give them dependencies. A change to those files therefore affects when a recipe runs,
 * not what it makes.
 */
#include "tools/bake/core/baker.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <future>
#include <memory>
#include <thread>

#include "tests/support/folders.h"
#include "tools/bake/core/installation.h"

namespace bake {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The source paths of the two recipes begin differently, one relative and one absolute, yet both
// must lead to the files under the fixture's own root. The backslash in the output's name must
// become a folder on disk.
const Recipe kOak = {"Oak", "../../tools/bake/recipes/oak.cpp",
                     [](Output& out) { out.Write("Trees\\Oak.dds", "oak"); }};
// Reads data/tables/rows.txt, so "one" there makes "one!" in Table.dat.
const Recipe kTable = {"Table", "/elsewhere/tools/bake/recipes/table.cpp",
                       [](Output& out) { out.Write("Table.dat", out.Read("tables/rows.txt") + "!"); }};

// oak.cpp includes bark.h, and grain.h is included just by bark.cpp, the source beside that
// header. table.cpp includes nothing, so the two recipes share no source.
class Baker : public ::testing::Test {
 protected:
  Baker() {
    folder.Write("tools/bake/recipes/oak.cpp", "#include \"tools/bake/kit/bark.h\"\n");
    folder.Write("tools/bake/recipes/table.cpp", "");
    folder.Write("tools/bake/kit/bark.h", "");
    folder.Write("tools/bake/kit/bark.cpp",
                 "#include \"tools/bake/kit/bark.h\"\n#include \"tools/bake/kit/grain.h\"\n");
    folder.Write("tools/bake/kit/grain.h", "");
    folder.Write("data/tables/rows.txt", "one");
  }

  // The recipes that had to run.
  std::vector<std::string> Run(const std::vector<Recipe>& recipes = {kOak, kTable}) {
    // Expects a bake without faults; tests that want a fault call Bake themselves.
    const Report report = Bake(recipes, settings);
    EXPECT_THAT(report.faults, IsEmpty());
    std::vector<std::string> names;
    for (const Report::Run& run : report.runs) names.push_back(run.recipe);
    return names;
  }
  bool Installed(const std::string& path) const { return std::filesystem::exists(folder / "install" / path); }

  TempFolder folder;
  // Built from the paths of `folder`, which must therefore be declared before it.
  Settings settings = {folder.Path(), folder / "install", folder / "cache", folder / "ledger"};
};

TEST_F(Baker, RunsARecipeAgainOnlyWhenItsSourcesChange) {
  EXPECT_THAT(Run(), ElementsAre("oak.cpp:Oak", "table.cpp:Table"));
  EXPECT_EQ(folder.Read("install/Data/Trees/Oak.dds"), "oak");
  EXPECT_THAT(Run(), IsEmpty());

  // Reaches Oak by way of oak.cpp, bark.h, bark.cpp and grain.h. Table has no such path and must
  // stay as it is.
  folder.Write("tools/bake/kit/grain.h", "// reached through the header's twin");
  EXPECT_THAT(Run(), ElementsAre("oak.cpp:Oak"));

  folder.Write("data/tables/rows.txt", "two");
  EXPECT_THAT(Run(), ElementsAre("table.cpp:Table"));
  EXPECT_EQ(folder.Read("install/Data/Table.dat"), "two!");

  // Back to the first contents: the result of the first run is still in the cache, so the old file
  // returns without a run.
  folder.Write("data/tables/rows.txt", "one");
  EXPECT_THAT(Run(), IsEmpty());
  EXPECT_EQ(folder.Read("install/Data/Table.dat"), "one!");

  // The salt is part of what a cached result is found by, so a new one makes both recipes run with
  // unchanged sources.
  settings.salt = "another key";
  EXPECT_EQ(Run().size(), 2u);
}

// A recipe under recipes/derived may read what other recipes make. It is listed first here to show
// that the order of the list does not decide when it runs.
TEST_F(Baker, ADerivedRecipeFollowsWhatTheOthersMake) {
  folder.Write("tools/bake/recipes/derived/copy.cpp", "");
  const Recipe copy = {"Copy", "tools/bake/recipes/derived/copy.cpp",
                       [](Output& out) { out.Write("Copy.dat", out.Read("Table.dat") + "?"); }};
  Run({copy, kOak, kTable});
  EXPECT_EQ(folder.Read("install/Data/Copy.dat"), "one!?");

  folder.Write("tools/bake/kit/grain.h", "// nothing that it reads");
  // Oak has run again, but Copy reads just Table.dat and need not follow.
  EXPECT_THAT(Run({copy, kOak, kTable}), ElementsAre("oak.cpp:Oak"));

  folder.Write("data/tables/rows.txt", "two");
  settings.filter = "copy";
  // The filter fits Copy alone, yet Table has to run before it, as its rows have changed and Copy
  // reads its output. "two" becomes "two!" and then "two!?".
  EXPECT_THAT(Run({copy, kOak, kTable}), ElementsAre("table.cpp:Table", "derived/copy.cpp:Copy"));
  EXPECT_EQ(folder.Read("install/Data/Copy.dat"), "two!?");
}

TEST_F(Baker, DoesNotCacheWhatAStaleProgramMakes) {
  // The sources were written just now, so a program compiled an hour ago may not contain them. Its
  // results are installed but not kept, and the second bake runs both recipes again.
  settings.compiledAt = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  Run();
  EXPECT_EQ(Run().size(), 2u);
}

TEST_F(Baker, RestoresLostFilesAndRemovesOnlyItsOwnLeftovers) {
  Run();
  folder.Write("install/Data/Mine.ini", "");
  std::filesystem::remove(folder / "install/Data/Table.dat");
  // Without the cached contents the lost Table.dat cannot be copied back, so its recipe has to
  // run.
  std::filesystem::remove_all(folder / "cache/contents");
  // Upper case, to show that the filter ignores case.
  settings.filter = "TABLE";
  EXPECT_THAT(Run(), ElementsAre("table.cpp:Table"));
  EXPECT_TRUE(Installed("Data/Table.dat"));
  // A filtered bake must not take the files of the recipes it leaves out for leftovers.
  EXPECT_TRUE(Installed("Data/Trees/Oak.dds"));

  settings.filter = "";
  // Now a full bake without Oak: its file goes, and so does the folder that this empties.
  // Mine.ini, which no bake made, stays.
  Run({kTable});
  EXPECT_FALSE(Installed("Data/Trees"));
  EXPECT_TRUE(Installed("Data/Mine.ini"));
}

TEST_F(Baker, InstallsTextSourcesByTheirFolder) {
  for (const char* source : {"Menu/Main.ini", "root/AutoRun.inf", "Editor/Trees.lua", "site/index.html"})
    folder.Write(std::string("data/") + source, "text");
  // Three of the four: site/index.html is not installed, and the fixture's own rows.txt does not
  // count either. "Menu" goes under Data, "root" to the top of the installation, and "Editor"
  // keeps its place.
  EXPECT_EQ(Bake({}, settings).fileCount, 3u);
  for (const char* path : {"Data/Menu/Main.ini", "AutoRun.inf", "Editor/Trees.lua"})
    EXPECT_TRUE(Installed(path)) << path;
}

TEST_F(Baker, InstallsNothingAfterAFault) {
  // Same function, same output: the two recipes would write one file.
  Recipe twin = kOak;
  twin.name = "Twin";
  EXPECT_THAT(Bake({kOak, twin}, settings).faults, ElementsAre(HasSubstr("is taken")));
  std::filesystem::remove(folder / "data/tables/rows.txt");
  EXPECT_THAT(Bake({kOak, kTable}, settings).faults, ElementsAre("table.cpp:Table: cannot read tables/rows.txt"));
  // Oak by itself succeeds in both bakes, and still not even the Data folder is made.
  EXPECT_FALSE(Installed("Data"));
}

// What it would read is missing, and its fault would hide the one that matters.
TEST_F(Baker, RunsNoDerivedRecipeAfterAnotherFails) {
  folder.Write("tools/bake/recipes/derived/copy.cpp", "");
  const Recipe copy = {"Copy", "tools/bake/recipes/derived/copy.cpp",
                       [](Output& out) { out.Write("Copy.dat", out.Read("Table.dat") + "?"); }};
  std::filesystem::remove(folder / "data/tables/rows.txt");
  const Report report = Bake({copy, kOak, kTable}, settings);
  // A fault from Copy as well would show that it had been run.
  EXPECT_THAT(report.faults, ElementsAre("table.cpp:Table: cannot read tables/rows.txt"));
  EXPECT_EQ(report.runs.size(), 1u);
  EXPECT_FALSE(Installed("Data"));
}

// The fault of a text source is told with the others, and nothing of the bake is installed until it is whole.
TEST_F(Baker, InstallsNothingWhileATextSourceIsRefused) {
  // Stands in for the check of text sources. The line number 2 is fixed, and returns in the
  // message as "data/Menu/Main.ini:2".
  settings.checkSource = [](std::string_view source, std::string_view contents) {
    if (contents.starts_with("bad")) FailIn(source, 2, "it is bad");
  };
  folder.Write("data/Menu/Main.ini", "good");
  Run();
  folder.Write("data/Menu/Main.ini", "bad");
  folder.Write("data/tables/rows.txt", "two");
  EXPECT_THAT(Bake({kOak, kTable}, settings).faults, ElementsAre("data/Menu/Main.ini:2: it is bad"));
  EXPECT_EQ(folder.Read("install/Data/Menu/Main.ini"), "good");
  // Table has new rows as well, but its new file must wait for the refused text.
  EXPECT_EQ(folder.Read("install/Data/Table.dat"), "one!");

  folder.Write("data/Menu/Main.ini", "good again");
  // The refused bake did cache what Table made from "two", so it is installed now without another
  // run.
  EXPECT_THAT(Run(), IsEmpty());
  EXPECT_EQ(folder.Read("install/Data/Menu/Main.ini"), "good again");
  EXPECT_EQ(folder.Read("install/Data/Table.dat"), "two!");
}

// Opening a pipe waits for its other end, for ever: one where the baker reads or writes a file is named and left alone.
TEST_F(Baker, NamesAPipeInThePlaceOfAFileAndLeavesIt) {
  // One place is the baker's own file, the other a source that a recipe reads.
  for (const std::string name : {"ledger", "data/tables/rows.txt"}) {
    const std::filesystem::path pipe = folder / name;
    std::filesystem::remove(pipe);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0) << name;
    // On a thread of its own, which a baker that waits for ever cannot keep the test from leaving.
    auto said = std::make_shared<std::promise<std::string>>();
    // Copies the settings and shares the promise, so the detached thread touches nothing of the
    // fixture if the test has already left.
    std::thread([said, settings = settings] {
      try {
        const Report report = Bake({kOak, kTable}, settings);
        // The refusal may come as a fault in the report or as an exception; both end up in the
        // same promise.
        said->set_value(report.faults.empty() ? "no fault" : report.faults[0]);
      } catch (const std::exception& error) {
        said->set_value(error.what());
      }
    }).detach();
    std::future<std::string> saying = said->get_future();
    ASSERT_EQ(saying.wait_for(std::chrono::seconds(20)), std::future_status::ready) << "the baker waits at " << name;
    EXPECT_THAT(saying.get(), HasSubstr("cannot read " + pipe.string() + ": Is a named pipe, not a file")) << name;
    EXPECT_TRUE(std::filesystem::is_fifo(pipe)) << name;
    EXPECT_FALSE(Installed("Data")) << name;
    // Leaves the place free for the next turn. After the loop rows.txt is written anew, because
    // its turn removed it.
    std::filesystem::remove(pipe);
  }
  folder.Write("data/tables/rows.txt", "one");
  Run();
  EXPECT_EQ(folder.Read("install/Data/Table.dat"), "one!");
}

TEST_F(Baker, SharesItsCacheWithOthersAtWork) {
  {
    // The jthreads join at the end of this block, so the files below are read when all four bakers
    // are done. They share the sources and the cache, but each has an installation and a ledger of
    // its own.
    std::vector<std::jthread> bakers;
    for (const std::string name : {"a", "b", "c", "d"})
      bakers.emplace_back([=, this] {
        Bake({kOak, kTable}, {folder.Path(), folder / name, folder / "cache", folder / (name + ".txt")});
      });
  }
  for (const std::string name : {"a", "b", "c", "d"}) EXPECT_EQ(folder.Read(name + "/Data/Table.dat"), "one!");
  // The fixture's own installation is still empty, yet the cache that the four filled serves both
  // recipes.
  EXPECT_THAT(Run(), IsEmpty());
}

TEST(BakedNames, MustBeShortAndUniqueWithinTheirKind) {
  // 31 characters still pass and 32 do not: the last case has one name of each length and expects
  // one fault.
  const std::string longest(31, 'x');
  // Textures, models and sounds clash by name alone, whatever their folder or case: Song.ogg and
  // Song.wav are one kind, Rock.dds and Rock.md3 are two. An .ini file clashes just when its whole
  // path is the same but for case.
  const std::vector<std::tuple<std::string, std::string, size_t>> cases = {
      {"A/Rock.dds", "B/ROCK.dds", 1}, {"A/Song.ogg", "B/Song.wav", 1}, {"A/Rock.dds", "A/Rock.md3", 0},
      {"A/Map.ini", "B/Map.ini", 0},   {"A/Map.ini", "a/map.INI", 1},   {longest + ".dds", longest + "x.wav", 1}};
  for (const auto& [first, second, faults] : cases)
    EXPECT_EQ(FindNameFaults({{first}, {second}}).size(), faults) << second;
}

}  // namespace
}  // namespace bake
