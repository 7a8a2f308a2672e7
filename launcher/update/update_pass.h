#pragma once

#include <string>
#include <vector>

#include "launcher/update/file_server_connection.h"
#include "launcher/update/manifest.h"

namespace launcher {

// A file that has to be brought up to date.
struct ManifestEntry {
  ManifestLine line;
  std::string path;           // on the server: the line's path, with ".zip" when it is zipped
  uint64_t resumeOffset = 0;  // the bytes of it that are on disk

  bool Zipped() const { return line.zipChecksum.has_value(); }
  uint32_t DownloadChecksum() const { return line.zipChecksum.value_or(line.checksum); }
};
using EntryList = std::vector<ManifestEntry>;

// Brings one installation up to one manifest. No file is touched before the manifest's signature has been checked,
// and each one is replaced in a single step after its download has been verified.
class UpdatePass {
 public:
  UpdatePass(const Settings& settings, const LaunchFile& launchFile, Installation& installation,
             const DlgBase& reporter, bool mini);

  // Whether the server's "LastUpdate.dat" differs from ours.
  bool CheckLastUpdate();
  // Ours becomes the server's when the pass has brought everything up to date; else it stays as it was.
  void SettleLastUpdate(bool upToDate);
  // Fetches the manifest and sorts what it lists. False when nothing is to be transferred by it.
  bool ReadManifest();
  void Transfer();

  bool runPass = true;            // the manifest is to be read (again)
  bool downloadFailed = false;    // the last transfer was interrupted
  bool failed = false;            // cancelled, or something could not be installed
  bool newLauncherReady = false;  // "QybLauncher2.exe" is in place and verified
  bool markerOutdated = false;
  bool changesInstalled = false;

 private:
  std::optional<std::string> Fetch(const std::string& name);
  bool IsGenuine(const std::string& name, const std::string& manifest);
  bool IsManifest(const std::string& name, const std::string& manifest);
  void ProcessManifest(const std::string& manifest);
  void ProcessLine(const ManifestLine& line);
  bool FileNeedsUpdate(int flags, const Path& file, uint32_t checksum);
  bool PartialDownloadNeeded(const ManifestEntry& entry);

  bool HasRoomFor(uint64_t bytes) const;
  bool DownloadAll(DlgDownload& progress);
  void RepeatIfFurther(uint64_t missingBytes);
  void InstallEntry(const ManifestEntry& entry, DlgDownload& progress);
  bool IsIntact(const ManifestEntry& entry);
  bool Unpack(const ManifestEntry& entry);
  bool PutInPlace(const Path& from, const Path& to, const ManifestEntry& entry);
  void OfferToDownloadAgain(const ManifestEntry& entry);
  void OfferToTryAgainWithRoom(Text question, const ManifestEntry& entry);

  Path DownloadOf(const ManifestEntry& entry);
  Path LastUpdateDownload();
  Path TargetOf(const ManifestEntry& entry);
  bool Cancelled();
  void Stop();

  const Settings& settings;
  Installation& installation;
  const DlgBase& reporter;
  UpdateListener& listener;
  FileServerConnection connection;
  const bool mini;
  bool stopped = false;  // ask no more questions
  bool noResume = false;
  bool selfUpdate = false;  // the manifest lists a newer launcher, which hides everything else
  uint64_t leastMissingBytes = UINT64_MAX;
  EntryList mandatory;   // to download and install
  EntryList downloaded;  // only to install
};

}  // namespace launcher
