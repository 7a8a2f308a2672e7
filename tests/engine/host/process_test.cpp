/*
 * Runs the host helpers for real and judges them by what they leave behind: a started program by
 * the file it makes, a web address by what the recorder lists. The instance lock is tried with two
 * holders in one process and a clock moved by hand.
 */
#include "engine/host/process.h"

#include <gmock/gmock.h>

#include "engine/host/clock.h"
#include "engine/host/instance_lock.h"
#include "tests/support/folders.h"

namespace {

TEST(Process, ArgumentsReachTheProgramUntouched) {
  const TempFolder folder;
  const std::filesystem::path file = folder / "a b; $(c) *";
  ASSERT_TRUE(host::StartProgram("touch", {file.string()}));
  // The file may appear only after the call has returned, so it is polled for, at most 3000 times.
  for (int i = 0; i < 3000 && !exists(file); ++i) host::Sleep(10);
  EXPECT_TRUE(exists(file));
  EXPECT_FALSE(host::StartProgram((folder / "missing").string()));
}

TEST(Process, OpensWebAddressesOnly) {
  const host::WebAddressRecorder browser;
  for (const char* address : {"", "file:///etc/passwd", "--help", "/bin/sh", "httpx://a", "http://a\nb"})
    EXPECT_FALSE(host::OpenWebAddress(address)) << address;
  EXPECT_TRUE(host::OpenWebAddress("HTTPS://localhost/buy?a=1&b=2"));
  EXPECT_THAT(browser.addresses, testing::ElementsAre("HTTPS://localhost/buy?a=1&b=2"));
}

TEST(InstanceLock, TheSecondKnocksOnceAndTheLockEndsWithItsHolder) {
  const TempFolder folder;
  const std::string path = folder / "lock";
  host::ManualClock clock;
  {
    host::InstanceLock first(path), second(path);
    EXPECT_TRUE(first.IsFirst());
    EXPECT_FALSE(second.IsFirst());
    second.Knock();
    EXPECT_TRUE(first.TakeKnock());
    // A knock is used up by taking it, so nothing is left however far the clock moves on.
    clock.Advance(1000);
    EXPECT_FALSE(first.TakeKnock());
    // Nobody takes this knock; it must not reach the later holder of the same path.
    second.Knock();
  }
  host::InstanceLock later(path);
  EXPECT_TRUE(later.IsFirst());
  EXPECT_FALSE(later.TakeKnock());
  // Where the lock file has no folder to live in, the program counts as the first and may run.
  EXPECT_TRUE(host::InstanceLock((folder / "no/such/folder").string()).IsFirst());
}

}  // namespace
