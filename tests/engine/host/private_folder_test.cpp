/*
 * Stores settings and sealed secrets in a private folder that lies under a temporary one. The
 * fixture redirects the documents folder before each test, so the key file is made anew there and
 * goes away with it.
 */
#include <gtest/gtest.h>

#include "engine/host/key_store.h"
#include "engine/host/paths.h"
#include "engine/host/secrets.h"
#include "tests/support/folders.h"

namespace {

class PrivateFolder : public testing::Test {
 protected:
  PrivateFolder() { host::RedirectDocumentsFolder(home.Path().string()); }
  ~PrivateFolder() override { host::RedirectDocumentsFolder(""); }

  static std::string KeyFile() { return host::PrivateFolder() + "/secret.key"; }

  // Built before the constructor's body uses its path, and deleted after the destructor's body has
  // ended the redirection.
  TempFolder home;
};

TEST_F(PrivateFolder, StoresValuesByKeyAndName) {
  ASSERT_TRUE(host::WriteStoredText("Software\\Game", "number", "-7"));
  ASSERT_TRUE(host::WriteStoredText("Software\\Game", "text", "7 days"));
  EXPECT_EQ(host::ReadStoredInt("software\\game", "Number"), -7);
  EXPECT_EQ(host::ReadStoredText("Software\\Game", "text"), "7 days");
  // The whole text must be a number; the 7 in front is not enough.
  EXPECT_FALSE(host::ReadStoredInt("Software\\Game", "text"));
  EXPECT_FALSE(host::ReadStoredText("Software", "text"));
}

TEST_F(PrivateFolder, SealsSecretsUnderAKeyThatOnlyTheUserReads) {
  for (const std::string& secret : {std::string(), std::string("p\xe4ss \"word\""), std::string(140, 'x')}) {
    const std::string sealed = host::SealSecret(secret).value();
    EXPECT_EQ(host::UnsealSecret(sealed), secret);
    // Sealing the same text twice gives different results, so sealed texts cannot be compared to
    // see whether secrets match.
    EXPECT_NE(host::SealSecret(secret), sealed);
    EXPECT_LE(sealed.size(), 259u);
  }
  EXPECT_EQ(std::filesystem::status(KeyFile()).permissions(), std::filesystem::perms(0600));
}

TEST_F(PrivateFolder, OpensNoSecretThatIsAlteredOrForeign) {
  const std::string sealed = host::SealSecret("secret").value();
  std::string altered = sealed;
  // Picks a letter that differs from the one there, so the text is altered whatever it held.
  altered[20] = altered[20] == 'A' ? 'B' : 'A';
  for (const std::string& text : {altered, sealed.substr(0, 20), sealed + "!", std::string("secret")})
    EXPECT_FALSE(host::UnsealSecret(text)) << text;

  WriteWholeFile(KeyFile(), "damaged");
  // A damaged key file is replaced, so new secrets work again, but those sealed under the old key
  // stay closed.
  EXPECT_EQ(host::UnsealSecret(host::SealSecret("again").value()), "again");
  EXPECT_FALSE(host::UnsealSecret(sealed));
}

}  // namespace
