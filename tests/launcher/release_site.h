/*
 * Gives a test a publisher, a running server and a player, all in temporary folders. Publish
 * changes the master folder and releases it into the site folder that the server reads; the test
 * then runs the updater on the player folder and compares it with master.
 */
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <random>

#include "launcher/common/settings.h"
#include "tests/support/folders.h"
#include "tools/publish/publish.h"
#include "tools/server/local_server.h"

namespace launcher {

using Files = std::map<std::string, std::string>;

// Bytes that do not compress.
inline std::string Noise(size_t size, unsigned seed) {
  std::minstd_rand random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() >> 8);
  return bytes;
}

// A publisher's installation, the real server with its releases, and a player's folder that holds only the launcher.
class ReleaseSite : public testing::Test {
 protected:
  ReleaseSite() {
    setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
    settings.DefaultFileServerHost = server.Host();
    settings.PublicKey = publish::MakeKey(config / "key");
    settings.timeToReadFolderName = {};
    for (const TempFolder* folder : {&master, &player}) {
      folder->Write("launch.qyb", "GUID=My Game\r\nKEEP=1\r\n");
      folder->Write("QybLauncher.exe", "launcher 1");
    }
  }

  void Publish(const Files& changes) {
    for (const auto& [name, contents] : changes) master.Write(name, contents);
    publish::Release(master.Path(), site.Path(), config / "key");
  }

  // The space in the GUID "My Game" is a hyphen in the served path, so the two must change
  // together.
  std::filesystem::path Served(const std::string& name) const { return site / ("PC/My-Game/" + name); }

  // Without the files that only the updater keeps.
  static Files FilesOf(const TempFolder& folder) {
    Files files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
      if (entry.is_regular_file()) files[entry.path().lexically_relative(folder.Path())] = ReadWholeFile(entry);
    for (const char* name : {"LastUpdate.dat", "dlfiles.log"}) files.erase(name);
    return files;
  }

  void ExpectPlayerHasTheRelease() {
    const Files wanted = FilesOf(master);
    const Files found = FilesOf(player);
    // Each file found must be wanted with the same contents, so equal counts then prove that none
    // is missing.
    for (const auto& [name, contents] : found)
      EXPECT_TRUE(wanted.contains(name) && wanted.at(name) == contents) << name;
    EXPECT_EQ(found.size(), wanted.size());
  }

  // The folders stand before the server because its initialiser needs site. Members are destroyed
  // in reverse order, so the server goes before the files it serves.
  TempFolder config, master, site, player;
  server::LocalServer server{{.site = site.Path()}};
  Settings settings;
};

}  // namespace launcher
