/*
 * Checks reading and writing of settings in a temporary Config.ini. The file path is global state,
 * which the fixture sets before a test and clears before the folder goes.
 */
#include "engine/platform/text/config.h"

#include <gtest/gtest.h>

#include "tests/support/folders.h"

namespace {

class Config : public testing::Test {
 protected:
  Config() { SlConfigSetFile((folder / "Config.ini").string()); }
  ~Config() override { SlConfigClearFile(); }

  TempFolder folder;
};

TEST_F(Config, ReadsTypedValues) {
  folder.Write("Config.ini", "[S]\nzero=0\nno=false\nword=no\nempty=\nnumber= -12.5 \n");
  // Passing the opposite as default proves that the value came from the text. Only 0 and false
  // count as false; even an empty value is true.
  for (const auto& [key, value] : {std::pair{"zero", false}, {"no", false}, {"word", true}, {"empty", true}})
    EXPECT_EQ(SlConfigGetBool("s", key, !value), value) << key;
  for (const auto& [key, value] : {std::pair{"NUMBER", -12}, {"word", 0}, {"missing", 7}})
    EXPECT_EQ(SlConfigGetInt("s", key, 7), value) << key;
  EXPECT_EQ(SlConfigGetFloat("s", "number", 0), -12.5f);
  // The default is rounded as well.
  EXPECT_EQ(SlConfigGetFloat("s", "missing", 0.12345678f), 0.123457f);
}

TEST_F(Config, WritesAtOnceOrReportsThatItCannot) {
  EXPECT_EQ(SlConfigSetFloat("S", "a", 2), 0);
  EXPECT_EQ(folder.Read("Config.ini"), "[S]\na=2.0\n");
  SlConfigSetFile((folder / "missing/Config.ini").string());
  EXPECT_EQ(SlConfigSetString("S", "a", "x"), -1);
  SlConfigClearFile();
  EXPECT_EQ(SlConfigSetString("S", "a", "x"), -1);
}

TEST_F(Config, ABatchWritesOnlyWhenTheOutermostCommits) {
  {
    // Without a commit the change is dropped, so "lost" is missing from the final file.
    SLCONFIGBATCH abandoned;
    SlConfigSetString("S", "lost", "0");
  }
  SLCONFIGBATCH outer;
  SlConfigSetString("S", "a", "1");
  {
    SLCONFIGBATCH inner;
    SlConfigSetString("S", "b", "2");
    // An inner commit succeeds but writes nothing; reads see the value already.
    EXPECT_EQ(inner.Commit(), 0);
  }
  EXPECT_EQ(SlConfigGetInt("S", "b", 0), 2);
  EXPECT_EQ(folder.Read("Config.ini"), "");
  EXPECT_EQ(outer.Commit(), 0);
  EXPECT_EQ(folder.Read("Config.ini"), "[S]\na=1\nb=2\n");
}

}  // namespace
