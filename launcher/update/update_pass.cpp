#include "launcher/update/update_pass.h"

#include <algorithm>
#include <map>
#include <span>

#include "launcher/common/file_names.h"
#include "launcher/common/text.h"
#include "launcher/host/archive.h"
#include "launcher/update/checksum.h"

namespace launcher {
namespace {

using Result = FileServerConnection::Result;

constexpr uint64_t kMaxManifestSize = 64 << 20;
constexpr uint64_t kMaxFileSize = INT32_MAX;
constexpr size_t kLastUpdateComparedBytes = 1024;
// Bit n - 1 would select optional component n; nothing offers the player that choice.
constexpr uint32_t kComponentMask = 0;

bool IsLauncher(const ManifestLine& line) { return Lowered(line.path) == Lowered(kLauncherProgram); }

bool IsVersionMarker(const ManifestLine& line) { return line.path.starts_with(kVersionMarker); }

bool IsSelected(const ManifestLine& line) {
  return line.mandatory || (line.component >= 1 && line.component <= 32 && kComponentMask >> (line.component - 1) & 1);
}

uint64_t BytesToDownload(std::span<const ManifestEntry> entries) {
  uint64_t bytes = 0;
  for (const ManifestEntry& entry : entries) bytes += entry.line.size - entry.resumeOffset;
  return bytes;
}

}  // namespace

UpdatePass::UpdatePass(const Settings& settings, const LaunchFile& launchFile, Installation& installation,
                       const DlgBase& reporter, bool mini)
    : settings(settings),
      installation(installation),
      reporter(reporter),
      listener(reporter.Listener()),
      connection(settings, launchFile, installation, reporter),
      mini(mini) {
  if (!connection.Connect()) Stop();
}

bool UpdatePass::CheckLastUpdate() {
  if (stopped) return false;
  const std::string before = ReadFile(installation / kLastUpdate, kLastUpdateComparedBytes).value_or("");
  const Result result = connection.Download({.path = kLastUpdate, .maxSize = kMaxManifestSize});
  if (result == Result::kFailed || result == Result::kDiskFull) Stop();
  if (result != Result::kStored) {
    DeleteFileForced(LastUpdateDownload());  // it is fetched whole or not at all
    return false;
  }
  return before.empty() || ReadFile(LastUpdateDownload(), kLastUpdateComparedBytes) != before;
}

// The server's LastUpdate.dat takes the place of ours only once all that it announces is in place: after a pass that
// failed, or a server whose manifest was not the publisher's, the next run asks again.
void UpdatePass::SettleLastUpdate(bool upToDate) {
  if (upToDate && FileSize(LastUpdateDownload()))
    reporter.ReportFileError(ReplaceFile(LastUpdateDownload(), installation / kLastUpdate), kLastUpdate);
  else
    DeleteFileForced(LastUpdateDownload());
}

Path UpdatePass::LastUpdateDownload() { return installation / (std::string(kLastUpdate) + kDownloadEnding); }

bool UpdatePass::ReadManifest() {
  mandatory.clear();
  downloaded.clear();
  runPass = selfUpdate = false;

  const std::string name = mini ? kMiniManifest : kManifest;
  const std::optional<std::string> manifest = Fetch(name);
  const bool usable = manifest && IsGenuine(name, *manifest) && IsManifest(name, *manifest);
  connection.Close();
  if (!usable) {
    Stop();
    return false;
  }
  ProcessManifest(*manifest);
  return !Cancelled();
}

std::optional<std::string> UpdatePass::Fetch(const std::string& name) {
  const bool stored = connection.Download({.path = name, .maxSize = kMaxManifestSize}) == Result::kStored;
  const Path file = installation / (name + kDownloadEnding);
  std::optional<std::string> contents = stored ? ReadFile(file) : std::nullopt;
  DeleteFileForced(file);
  return contents;
}

bool UpdatePass::IsGenuine(const std::string& name, const std::string& manifest) {
  if (settings.PublicKey.empty()) return true;
  const std::optional<std::string> signature = Fetch(name + kSignatureEnding);
  if (signature && IsSignedBy(SignedMessage(name, manifest), *signature, settings.PublicKey)) return true;
  // A signature that did not come has been told of by its download.
  if (signature) listener.Print(Printed("\nThe server's %s is not signed by the publisher.", name.c_str()));
  return false;
}

// Without a signature, what a server answers in a manifest's place (a page of its own, noise) would list nothing, and
// the installation would pass for up to date.
bool UpdatePass::IsManifest(const std::string& name, const std::string& manifest) {
  if (LooksLikeManifest(manifest)) return true;
  listener.Print(Printed("\nThe server's %s is not a manifest.", name.c_str()));
  return false;
}

void UpdatePass::ProcessManifest(const std::string& manifest) {
  DlgManifest progress(reporter, static_cast<int>(std::ranges::count(manifest, '\n')));
  for (const ManifestLine& line : ParseManifest(manifest)) {
    progress.NextLine();
    ProcessLine(line);
    if (selfUpdate || Cancelled()) break;
  }
  progress.Finish();
}

void UpdatePass::ProcessLine(const ManifestLine& line) {
  ManifestEntry entry{line, line.zipChecksum ? line.path + kArchiveEnding : line.path};
  const std::optional<Path> file = installation.Locate(line.path);
  const bool needed = file && FileNeedsUpdate(line.flags, *file, line.checksum);
  if (!file || (needed && DownloadOf(entry).empty())) {
    listener.Print("\nRefused a path outside the installation:\n\n" + EncodeServerPath(line.path));
    failed = true;
    return;
  }
  if (!needed) return;

  if (mini && IsVersionMarker(line)) markerOutdated = true;
  if (IsLauncher(line)) {
    // The new launcher runs the full update itself; until it is in place, nothing else is owed.
    mandatory.clear();
    downloaded.clear();
    DeleteFileForced(installation / kNewLauncherProgram);
    changesInstalled = markerOutdated = false;
    selfUpdate = true;
  }

  if (!PartialDownloadNeeded(entry)) {
    downloaded.push_back(entry);
  } else if (selfUpdate || IsSelected(line)) {
    const uint64_t partial = FileSize(DownloadOf(entry)).value_or(0);
    if (entry.Zipped() && !noResume && partial < line.size) entry.resumeOffset = partial;
    mandatory.push_back(entry);
  }
}

bool UpdatePass::FileNeedsUpdate(int flags, const Path& file, uint32_t checksum) {
  if (flags == ManifestLine::kDelete) {
    DeleteFileForced(file);
    return false;
  }
  if (!FileSize(file)) return !(flags & ManifestLine::kOnlyIfFolderExists) || IsFolder(file.parent_path());
  if (flags & ManifestLine::kNeverCompare) return false;
  return FileChecksumDiffers(file, checksum, [this] { return !Cancelled(); });
}

bool UpdatePass::PartialDownloadNeeded(const ManifestEntry& entry) {
  return FileNeedsUpdate(0, DownloadOf(entry), entry.DownloadChecksum());
}

void UpdatePass::Transfer() {
  const uint64_t downloadTotal = BytesToDownload(mandatory);
  if (!HasRoomFor(downloadTotal)) return Stop();

  downloadFailed = false;
  DlgDownload progress(reporter, downloadTotal);
  progress.SetPhase(reporter.TextOf(Text::kDownloadingMandatory));
  if (!DownloadAll(progress)) return;
  progress.SetPhase(reporter.TextOf(Text::kDownloadingOptional));

  progress.SetPhase(reporter.TextOf(selfUpdate ? Text::kInstallingMandatory : Text::kInstallingOptional));
  progress.ProgressReset(downloadTotal + BytesToDownload(downloaded));
  for (const EntryList* list : {&mandatory, &downloaded})
    for (const ManifestEntry& entry : *list) InstallEntry(entry, progress);
  if (selfUpdate) stopped = true;
}

bool UpdatePass::HasRoomFor(uint64_t bytes) const {
  const std::optional<uint64_t> free = FreeSpace(installation.Root());
  return !free || *free > bytes || listener.AskOkCancel(reporter.TextOf(Text::kNoRoom));
}

// A file that the server refuses does not end the phase: its installation finds it missing and asks the player.
bool UpdatePass::DownloadAll(DlgDownload& progress) {
  for (auto entry = mandatory.begin(); entry != mandatory.end(); ++entry) {
    progress.SetStatus(entry->path);
    if (Cancelled()) return false;
    // Only a signed size is certain.
    const uint64_t maxSize = settings.PublicKey.empty() ? kMaxFileSize : entry->line.size;
    const Result result = connection.Download({entry->path, entry->resumeOffset, maxSize, &progress});
    if (result == Result::kStored || result == Result::kRefused) continue;

    entry->resumeOffset = std::min(FileSize(DownloadOf(*entry)).value_or(0), entry->line.size);
    if (result == Result::kDiskFull) {
      OfferToTryAgainWithRoom(Text::kDownloadDiskFull, *entry);
    } else {
      downloadFailed = true;
      if (!Cancelled()) RepeatIfFurther(BytesToDownload({entry, mandatory.end()}));
    }
    return false;
  }
  return true;
}

// An interrupted transfer is repeated for as long as each try comes closer to the end.
void UpdatePass::RepeatIfFurther(uint64_t missingBytes) {
  runPass = missingBytes < leastMissingBytes;
  leastMissingBytes = missingBytes;
}

void UpdatePass::InstallEntry(const ManifestEntry& entry, DlgDownload& progress) {
  progress.SetStatus(entry.path);
  if (Cancelled()) return;

  // The quick check only fetches a new version marker. It moves in with the full update that it stands for, and only
  // once all before it is in place, so that a launcher that dies before then still finds that update owed.
  const bool leftForFullUpdate = IsVersionMarker(entry.line) && (mini || failed || runPass);
  if (!IsIntact(entry))
    OfferToDownloadAgain(entry);
  else if (!leftForFullUpdate &&
           (entry.Zipped() ? Unpack(entry) : PutInPlace(DownloadOf(entry), TargetOf(entry), entry))) {
    if (BeginsWith(entry.path, kReleaseNotes)) changesInstalled = true;
    if (selfUpdate) newLauncherReady = true;
  }
  progress.ProgressAdvance(entry.line.size);
}

bool UpdatePass::IsIntact(const ManifestEntry& entry) {
  const Path file = DownloadOf(entry);
  if (FileChecksumDiffers(file, entry.DownloadChecksum())) return false;
  return settings.PublicKey.empty() || (!entry.line.comment.empty() && FileDigest(file) == entry.line.comment);
}

// The members are written beside their places, and move in only when the listed one has the right sum.
bool UpdatePass::Unpack(const ManifestEntry& entry) {
  const std::string folder = entry.path.substr(0, entry.path.find_last_of("\\/") + 1);
  std::map<Path, Path> unpacked;  // by their places
  Path lastAside;
  const auto placeAside = [&](const std::string& member) -> std::optional<Path> {
    const std::optional<Path> place = installation.Locate(member) ? installation.Locate(folder + member) : std::nullopt;
    if (!place) return {};
    installation.MakeFolders(*place);
    return lastAside = unpacked[*place] = place->string() + ".unzipped";
  };
  const Extraction extraction = BszipExtractAll(DownloadOf(entry), placeAside, [this] { return !Cancelled(); });
  const bool extracted = extraction == Extraction::kDone;

  const auto listed = std::ranges::find_if(unpacked, [&](const auto& member) {
    return Lowered(member.first.string()) == Lowered(TargetOf(entry).string());
  });
  bool installed = extracted && listed != unpacked.end() && !FileChecksumDiffers(listed->second, entry.line.checksum);
  if (installed) {
    DeleteFileForced(DownloadOf(entry));
    // The listed file goes last: once it is in place, no later pass looks at the others.
    for (const auto& [place, aside] : unpacked)
      if (place != listed->first) installed = installed && PutInPlace(aside, place, entry);
    installed = installed && PutInPlace(listed->second, TargetOf(entry), entry);
  } else if (extraction == Extraction::kDiskFull) {
    OfferToTryAgainWithRoom(Text::kDiskFull, entry);
  } else if (extraction == Extraction::kNotAFile) {
    // Another download would meet it again.
    reporter.ReportFileError(OddFileAt(lastAside), lastAside.string());
    failed = stopped = true;
  } else if (!Cancelled()) {
    OfferToDownloadAgain(entry);
  }
  // What stands in an aside's place without being a file is not ours.
  for (const auto& [place, aside] : unpacked)
    if (!HoldsNoFile(OddFileAt(aside))) DeleteFileForced(aside);
  return installed;
}

bool UpdatePass::PutInPlace(const Path& from, const Path& to, const ManifestEntry& entry) {
  const char* name = entry.path.c_str();
  while (const FileError error = ReplaceFile(from, to)) {
    std::string question;
    if (error == kTooManyOpenFiles) question = "The system cannot open the file.\n\nDo you want to try again?";
    if (error == kAccessDenied) question = Printed(reporter.TextOf(Text::kReadOnly), name);
    if (error == kFileInUse)
      question = Printed(
          "Cannot access file %s\nbecause it is being used by another process.\n\nDo you want to try again?", name);
    if (!question.empty()) {
      if (listener.AskYesNo(question, "ERROR")) continue;
      failed = true;
      return false;
    }

    question = error == kFileNotFound || error == kFolderNotFound
                   ? Printed("Hmm, that's odd. Can't find downloaded file:\n\n%s.\n\nDo you want to download it?", name)
                   : Printed("Install failed due to unknown error %d.\n\nDo you want to try again?", error);
    runPass = runPass || listener.AskOkCancel(question);
    failed = failed || !runPass;
    DeleteFileForced(from);
    return false;
  }
  return true;
}

void UpdatePass::OfferToDownloadAgain(const ManifestEntry& entry) {
  DeleteFileForced(DownloadOf(entry));
  if (!stopped && listener.AskOkCancel(Printed(reporter.TextOf(Text::kCorrupted), entry.path.c_str()))) {
    runPass = true;
    noResume = noResume || !entry.Zipped();
    connection.Close();
  } else {
    failed = stopped = true;
  }
}

// What was downloaded stays for the next pass: a whole download is unpacked without fetching it again, a part of one is
// resumed.
void UpdatePass::OfferToTryAgainWithRoom(Text question, const ManifestEntry& entry) {
  if (!stopped && listener.AskOkCancel(Printed(reporter.TextOf(question), entry.path.c_str())))
    runPass = true;
  else
    failed = stopped = true;
}

Path UpdatePass::DownloadOf(const ManifestEntry& entry) { return installation / (entry.path + kDownloadEnding); }

// The running launcher is replaced by its successor, not by itself.
Path UpdatePass::TargetOf(const ManifestEntry& entry) {
  return installation / (IsLauncher(entry.line) ? kNewLauncherProgram : entry.line.path);
}

bool UpdatePass::Cancelled() {
  if (!listener.PollCancel()) return false;
  Stop();
  return true;
}

void UpdatePass::Stop() {
  failed = stopped = true;
  runPass = false;
}

}  // namespace launcher
