/*
 * Registers one record that has a property of every type, then checks how its values travel
 * between memory, settings files, text, snapshots and the debug log. RecordDb does the typed
 * loading and saving, while the VARDB2 inside it gives access by name and describes each property
 * to an editor. Most tests load into a copy of kEdited or save from it and compare whole records,
 * so a single field that is skipped or changed makes them fail.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/host/debugger.h"
#include "engine/host/text.h"
#include "engine/platform/log.h"
#include "engine/platform/text/ini.h"
#include "engine/platform/text/language.h"
#include "engine/property/record_db.h"
#include "tests/support/folders.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Align { kLeft, kCenter, kRight };
constexpr EnumEntry kAlignNames[] = {{"LEFT", 0}, {"CENTER", 1}, {"RIGHT", 2}};
constexpr ENUMTABLE kAligns{kAlignNames};

struct Link {
  void* Handle() const { return const_cast<void*>(target); }
  void SetHandle(const void* handle) { target = handle; }
  bool operator==(const Link&) const = default;

  const void* target = nullptr;
};

// Has a property of every type.
struct Record {
  static void RegisterProperties(PropertyList<Record>& props) {
    props.Caption("General:");
    props.Int("count", &Record::count, 7).Range(-1, 255);
    props.Enum("align", &Record::align, Align::kCenter, kAligns);
    props.IntArray("levels", &Record::levels, -1);
    props.Bool("on", &Record::on, true);
    // This flag is bit 0x4 inside word, so two properties share one storage. The default 0x5 of
    // word includes the bit, in agreement with the flag's default of true. Saving writes no line
    // for the flag, since word already carries it.
    props.BitFlag("lit", &Record::word, 0x4);
    props.Int("word", &Record::word, 0x5).Flags(VF_LOAD | VF_SAVE);
    for (int i = 0; i < 2; ++i) props.Float(Format("wind.%i.mag", i), PROP_FIELD(winds[i]), 2.5f);
    props.Angle("arc", &Record::arc, 0.785398f);
    props.String("file", &Record::file, 1024, "none");
    props.WideString("title", &Record::title, 8).Localized();
    props.Entity("link", &Record::link);
    props.Vector3("pos", &Record::pos, {1, 2, 3}).Step(0.02f);
    props.Color3("rgb", &Record::rgb);
    props.Color4("tint", &Record::tint, {0.1f, 0.2f, 0.3f, 0.4f});
    props.PackedColor("ink", &Record::ink, 0x11223344);
    props.Command("Double", [](Record& record) { return record.count *= 2; });
  }
  bool operator==(const Record&) const = default;

  int count = 0;
  Align align = Align::kLeft;
  std::array<int, 6> levels{};
  bool on = false;
  uint32_t word = 0;
  std::array<float, 2> winds{};
  float arc = 0;
  std::string file;
  std::u16string title;
  Link link;
  VECTOR3 pos, rgb;
  VECTOR4 tint;
  uint32_t ink = 0;
};

// What SetDefaults must produce. Color3 is registered without a default and gets white, and the
// localized title gets an empty text.
const Record kDefaults{
    7,         Align::kCenter, {-1, -1, -1, -1, -1, -1}, true,      5, {2.5f, 2.5f}, 0.785398f, "none", u"", {},
    {1, 2, 3}, {1, 1, 1},      {0.1f, 0.2f, 0.3f, 0.4f}, 0x11223344};
// Differs from kDefaults in every field but link, so a value that is not saved or not loaded shows
// up. The top bit of word makes it negative when saved as a signed number, and the title fills its
// limit of 8 with seven characters and a terminator.
const Record kEdited{-12,
                     Align::kRight,
                     {3, 7, 12, 40, 41, 100},
                     false,
                     0x80000001,
                     {2, 0.125f},
                     1.5f,
                     "a b.md3",
                     u"\xE9\nb\nc\nd",
                     {},
                     {4, -5, 6.5f},
                     {0, 0.5f, 1},
                     {1, 0.5f, 0.25f, 0.75f},
                     0xFF800200};

class Properties : public testing::Test {
 protected:
  // Starts from kEdited rather than an empty record, so a field that Load leaves alone keeps a
  // value that no default matches.
  Record Loaded(const std::string& lines) {
    Record record = kEdited;
    schema.Load(record, folder.Write("in.ini", "[R]\n" + lines), "R");
    return record;
  }

  TempFolder folder;
  const std::string path = folder / "out.ini";
  const RecordDb<Record> schema{"Record"};
  // Refers into schema and must stay declared after it, because members are initialized in the
  // order of their declaration.
  const VARDB2& db = schema.Db();
};

TEST_F(Properties, EveryTypeSurvivesSaveAndLoad) {
  ASSERT_TRUE(schema.Save(kEdited, path, "R"));
  std::string text = folder.Read("out.ini");
  // Line ends may be written as CR LF; the comparison looks at the line feeds only.
  std::erase(text, '\r');
  EXPECT_EQ(text,
            "[R]\ncount=-12\nalign=2\nlevels=3 7 12 40 41 100 \non=FALSE\nword=-2147483647\nwind.0.mag=2.0\n"
            "wind.1.mag=0.125\narc=1.5\nfile=a b.md3\ntitle.eng=\xE9\\nb\\nc\\nd\npos.x=4.0\npos.y=-5.0\npos.z=6.5\n"
            "rgb.r=0.0\nrgb.g=0.5\nrgb.b=1.0\ntint.a=0.75\ntint.r=1.0\ntint.g=0.5\ntint.b=0.25\n"
            "ink.a=1.0\nink.r=0.501961\nink.g=0.007843\nink.b=0.0\n");
  Record record;
  schema.Load(record, path, "R");
  EXPECT_EQ(record, kEdited);
}

TEST_F(Properties, EveryColourByteAndALongTextSurvive) {
  Record saved = kEdited;
  // The longest text that fits the limit of 1024, which includes the terminator.
  saved.file.assign(1023, 'x');
  for (uint32_t byte = 0; byte < 256; byte += 4) {
    // Gives alpha, red, green and blue the values byte, byte + 1, byte + 2 and byte + 3. Steps of
    // 4 thus cover all 256 values in 64 rounds, and the last one, 252 to 255, carries nothing into
    // the next channel.
    saved.ink = byte * 0x01010101 + 0x00010203;
    ASSERT_TRUE(schema.Save(saved, path, "R"));
    Record record;
    schema.Load(record, path, "R");
    ASSERT_EQ(record, saved) << byte;
  }
}

TEST_F(Properties, SaveToAFullDiskFailsAndKeepsTheOldFile) {
  ASSERT_TRUE(schema.Save(kDefaults, path, "R"));
  const std::string before = folder.Read("out.ini");

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit drops to 100 bytes. The hard limit stays as it was, since an ordinary
  // process could not raise it again afterwards.
  const rlimit full{100, usual.rlim_max};
  // Going over the limit raises SIGXFSZ, which ends the process by default. Once it is ignored,
  // the write returns an error that Save can report.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  const bool saved = schema.Save(kEdited, path, "R");
  // The usual limit returns before any check runs, because the limit holds for the whole process,
  // including files the test framework writes.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_FALSE(saved);
  EXPECT_EQ(folder.Read("out.ini"), before);
  EXPECT_FALSE(schema.Save(kEdited, kOpenFile, "R")) << "no settings file is chosen";
}

TEST_F(Properties, WhatIsMissingTakesItsDefault) {
  EXPECT_EQ(Loaded("count=\non=\n"), kDefaults);
  // Vectors and float colours fall back component by component: y comes from the file, x and z
  // from the defaults. A packed colour is all or nothing, so without its blue key the three others
  // are ignored.
  EXPECT_EQ(Loaded("pos.y=9\n").pos, (VECTOR3{1, 9, 3}));
  EXPECT_EQ(Loaded("tint.a=1\n").tint, (VECTOR4{0.1f, 0.2f, 0.3f, 1}));
  EXPECT_EQ(Loaded("ink.a=1\nink.r=2\nink.g=3\n").ink, 0x11223344u);
  EXPECT_THAT(Loaded("levels=3\t 7\n").levels, ElementsAre(3, 7, -1, -1, -1, -1));

  Record record = kEdited;
  record.link.target = &record;
  // No test step has written this path yet, so every value in the record comes from the defaults.
  schema.Load(record, path, "R");
  EXPECT_EQ(record.count, 7) << "no file";
  EXPECT_EQ(record.link.target, &record) << "files know no pointers";
  // Unlike Load, SetDefaults also clears the link.
  schema.SetDefaults(record);
  EXPECT_EQ(record, kDefaults);
}

TEST_F(Properties, APointInAnyKeyMakesAPackedColourFractions) {
  // Without a point the four numbers are bytes, and 257 keeps its low eight bits, which gives 1.
  EXPECT_EQ(Loaded("ink.a=255\nink.r=128\nink.g=64\nink.b=257\n").ink, 0xFF804001u);
  // The single point in 0.5 turns all four keys into fractions, so ink.a=1 means 255. A quarter is
  // 63.75 and drops to 0x3F. Yet a saved 2 reads 0.007843, which is 1.99997 of 255 and must load
  // as 2, so plain truncation would not do.
  EXPECT_EQ(Loaded("ink.a=1\nink.r=0.5\nink.g=0.25\nink.b=0\n").ink, 0xFF7F3F00u);
}

TEST_F(Properties, LocalizedTextsFollowTheLanguageAndAreCut) {
  SlSetLanguage(kGerman);
  // The limit of 8 leaves room for seven characters, so the nine of the German text are cut.
  EXPECT_EQ(Loaded("title.eng=Bow\ntitle.ger=Langbogen\n").title, u"Langbog");
  SlSetLanguage(kEnglish);
}

TEST_F(Properties, LoadLeavesTheCallersFileOpen) {
  const std::string file = folder.Write("two.ini", "[A]\ncount=1\n[B]\ncount=2\n");
  Record record;
  ASSERT_EQ(SlIniOpen(file), 0);
  schema.Load(record, file, "A");
  EXPECT_EQ(record.count, 1);
  // Works only if the load before it left the caller's file open. After SlIniClose, Load opens and
  // closes the file by itself, so no section can be found afterwards.
  schema.Load(record, kOpenFile, "B");
  EXPECT_EQ(record.count, 2);
  SlIniClose();
  schema.Load(record, file, "A");
  EXPECT_EQ(SlIniSection("B"), -1);
}

TEST_F(Properties, TextForms) {
  const struct {
    const char *name, *in, *out;
  } cases[] = {
      {"count", "0x1F", "31"},
      {"count", " -12abc", "-12"},
      {"count", "abc", "0"},
      {"align", "RIGHT", "0"},
      {"on", "false", "FALSE"},
      {"on", "no", "TRUE"},
      {"on", "0", "FALSE"},
      {"lit", "", "TRUE"},
      {"word", "0", "0"},
      {"arc", "0.0000001", "0.0"},
      {"levels", "1 2 3 4 5 6 7", "1 2 3 4 5 6 "},
      {"levels", "8 9", "8 9 "},
      {"pos", " 1\t2.5", "1.000000 2.500000 0.000000"},
      {"tint", "1 0.5 0.25 0", "1.000000 0.500000 0.250000 0.000000"},
      {"ink", "ff808080", "0xFF808080"},
      {"link", "12", "0"},
  };
  Record record;
  // All cases share one record and run in this order. "8 9" therefore follows six stored numbers,
  // and its result shows that the old tail is gone. Enum names are not understood, so "RIGHT"
  // reads as 0, while a bool is true for anything but false and 0.
  for (const auto& [name, in, out] : cases) {
    EXPECT_TRUE(db.FindVar(name)->FromText(&record, in));
    EXPECT_EQ(db.FindVar(name)->ToText(&record), out) << name << "=" << in;
  }
  // The text form puts alpha first, whereas the vector keeps it last.
  EXPECT_EQ(record.tint, (VECTOR4{0.5f, 0.25f, 0, 1}));
  EXPECT_EQ(db.FindVar("pos")->ToDisplayText(&record), "1.000000, 2.500000, 0.000000");
  EXPECT_FALSE(db.FindVar("Double")->FromText(&record, "1"));
}

TEST_F(Properties, AccessByNameIsStrictAboutTypes) {
  Record record;
  // Each property answers only to the accessor of its own type, even where the storage is the
  // same: an angle is not a float, nor an enum an int. Names are case-sensitive, too.
  EXPECT_FALSE(db.SetFloat(&record, "arc", 1));
  EXPECT_FALSE(db.SetInt(&record, "align", 1));
  EXPECT_FALSE(db.SetBool(&record, "lit", true));
  EXPECT_FALSE(db.SetVector3(&record, "rgb", {1, 1, 1}));
  EXPECT_FALSE(db.GetInt(&record, "Count"));
  EXPECT_EQ(db.Command(&record, "count"), 0);
  EXPECT_EQ(record, Record());

  EXPECT_TRUE(db.SetAngle(&record, "arc", 1) && db.SetEnum(&record, "align", 2) && db.SetInt(&record, "count", 900) &&
              db.SetString(&record, "file", std::string(2000, 'x')) && db.SetColor4b(&record, "ink", 0xA0B0C0D0));
  EXPECT_EQ(db.GetAngle(&record, "arc"), 1);
  EXPECT_EQ(record.align, Align::kRight);
  EXPECT_EQ(db.GetString(&record, "file")->size(), 1023u);
  EXPECT_EQ(record.ink, 0xA0B0C0D0);
  EXPECT_EQ(db.GetVector3Ref(&record, "pos"), &record.pos);
  // The range of count ends at 255, yet 900 was stored as given and doubled by the command.
  EXPECT_EQ(db.Command(&record, "Double"), 1800) << "ranges never clamp";
}

TEST_F(Properties, NamesCountInTheirFirst24Characters) {
  VARDB2 twins;
  PropertyList<Record> props(twins);
  props.Int("abcdefghijklmnopqrstuvwx1", &Record::count);
  // Equals the name before it in the first 24 characters, so it is dropped and the int stays. The
  // chained Range call must still work on a property that was not added. The next name has 23
  // characters and counts as a new one.
  props.Float("abcdefghijklmnopqrstuvwx2", &Record::arc).Range(0, 1, 1);
  props.Float("abcdefghijklmnopqrstuvw", &Record::arc);
  ASSERT_EQ(twins.Vars().size(), 2u);
  EXPECT_EQ(twins.FindVar("abcdefghijklmnopqrstuvwxyz")->Type(), VT_INT);
}

TEST_F(Properties, ASnapshotCopiesEveryValue) {
  Record original = kEdited, copy;
  original.link.target = &original;
  // A snapshot carries the pointer in link as well, which a file cannot.
  db.RestoreValues(&copy, db.Snapshot(&original));
  EXPECT_EQ(copy, original);
}

TEST_F(Properties, DescriptorsGiveTheEditorItsRows) {
  EXPECT_EQ(db.Vars()[0]->flags, VF_EDIT);
  EXPECT_EQ(db.FindVar("align")->EnumTable(), &kAligns);
  EXPECT_EQ(db.FindVar("count")->Components()[0].range, (VarRange{-1, 255, 1}));
  EXPECT_EQ(db.FindVar("pos")->Components()[1].range, (VarRange{-50, 150, 0.02f}));

  Record record = kDefaults;
  db.FindVar("ink")->SetComponent(&record, 1, 260);
  // Component 1 is red, and 260 wraps to 4.
  EXPECT_EQ(record.ink, 0x11043344u);
  db.FindVar("lit")->SetBool(&record, false);
  EXPECT_EQ(record.word, 1u);
}

TEST_F(Properties, DumpsCutLongValues) {
  const host::DebuggerRecorder debugger;
  SlLogSetOutput(SLLOG_TODEBUGGER);
  Record record = kDefaults;
  record.file.assign(1000, 'x');
  schema.DumpValues(record);
  VARDB2::DumpAll();
  // Stops the logging before the checks, so that nothing they cause ends up in the recorded text.
  SlLogSetOutput(0);
  EXPECT_THAT(debugger.Text(), HasSubstr("  [           count]  [         int] [  4 bytes] [7]\n"));
  // The size counts the terminator, while the value shown stops after 255 characters.
  EXPECT_THAT(debugger.Text(), HasSubstr("[1001 bytes] [" + std::string(255, 'x') + "]\n"));
  EXPECT_THAT(debugger.Text(),
              HasSubstr("Property Database [Record]\n  field:[        General:]  type:[   separator]:\n"));
}

}  // namespace
