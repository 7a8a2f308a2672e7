#include "launcher/update/reporters.h"

#include <algorithm>
#include <climits>

#include "launcher/common/file_names.h"
#include "launcher/common/text.h"
#include "launcher/host/installation.h"

namespace launcher {

using namespace std::chrono_literals;

void DlgBase::ReportFileError(FileError error, const std::string& name) const {
  switch (error) {
    case kNoFileError:
      return;
    case kFileNotFound:
    case kFolderNotFound:
      return listener.Print(
          Printed("\nHmm, that's odd. Can't find downloaded file:\n\n%s.\n\nPlease try again.", name.c_str()));
    case kTooManyOpenFiles:
      return listener.Print("\nThe system cannot open the file\n\nPlease try again.");
    case kAccessDenied:
      return listener.Print(Printed(TextOf(Text::kReadOnly), name.c_str()));
    case kFileInUse:
      return listener.Print(Printed(
          "\nCannot access file %s\nbecause it is being used by another process.\n\nPlease try again.", name.c_str()));
    case kDiskFull:
      return listener.Print(Printed(
          "\nThe disk is full: %s could not be written.\n\nPlease free some space and try again.", name.c_str()));
    case kFileExists:
      return listener.Print(
          Printed("Failed to copy file %s.\nFile already exists? Are two updaters running at once?", name.c_str()));
    case kNamedPipe:
    case kSocket:
    case kDevice:
    case kNotAFile:
      return listener.Print(Printed("\nCannot write %s: %s.", name.c_str(), FileErrorText(error).c_str()));
  }
  listener.Print(Printed("\nUnknown Error %d.", error));
}

DlgControl::DlgControl(UpdateListener& listener, const Path& folder)
    : DlgBase(listener, LanguageFromText(ReadFile(Installation(folder) / kLanguageFile, 128).value_or(""))) {}

DlgManifest::DlgManifest(const DlgBase& general, int lines) : DlgBase(general), lines(lines) {
  SetStatus(TextOf(Text::kProcessingManifest));
  SetTitle(TextOf(Text::kSearching));
  Report(1, 0);
}

void DlgManifest::NextLine() {
  ++line;
  if (Clock::now() - reportedAt < 100ms) return;
  reportedAt = Clock::now();
  Report(line, line >= lines ? 100 : static_cast<int>(line * 100LL / lines));
}

void DlgManifest::Finish() { Report(lines, 100); }

void DlgManifest::Report(int shownLine, int percent) {
  SetStatus(Printed(TextOf(Text::kProcessingLine), shownLine, lines));
  if (percent != reportedPercent)
    listener.StatusReport(Printed("%d%% Processed", percent), ReportKind::kPercent, percent);
  reportedPercent = percent;
}

void DlgDownload::SetPhase(const std::string& text) {
  DlgBase::SetPhase(text);
  if (text.starts_with('I')) label = "Installed:";
  if (text.starts_with('D')) label = "Downloaded:";
  start.reset();
}

void DlgDownload::ProgressReset(uint64_t newTotal) {
  total = newTotal;
  done = 0;
  start.reset();
}

void DlgDownload::ProgressAdvance(uint64_t bytes, Clock::time_point now) {
  if (total == 0) return;
  done = std::min(done + bytes, total);
  if (start && now - reportedAt < 500ms) return;
  reportedAt = now;
  ReportAmount();
  if (start)
    ReportSpeed(std::chrono::duration_cast<std::chrono::milliseconds>(now - *start));
  else
    start = now;
}

void DlgDownload::ReportAmount() const {
  const bool inKilobytes = total / 1024 < 1000;
  const double unit = inKilobytes ? 1024 : 1024 * 1024;
  const char* format = inKilobytes ? "%s %.2f of %.2f KB" : "%s %.2f of %.2f MB";
  listener.StatusReport(Printed(format, label.c_str(), done / unit, total / unit), ReportKind::kPercent,
                        static_cast<int>(done * 100 / total));
}

void DlgDownload::ReportSpeed(std::chrono::milliseconds elapsed) const {
  const int rate = static_cast<int>(std::min<uint64_t>(done / elapsed.count(), INT_MAX));  // bytes a millisecond
  if (rate == 0) return;
  const int seconds = static_cast<int>(std::min<uint64_t>((total - done) / rate / 1000, INT_MAX));
  const char* remaining = TextOf(Text::kTimeRemaining);
  const std::string time = seconds / 60 == 1 ? Printed("%s: 1 min %02d secs", remaining, seconds - 60)
                           : seconds > 1     ? Printed("%s: %d mins %02d secs", remaining, seconds / 60, seconds % 60)
                                             : Printed("%s: 0 mins 1 sec", remaining);
  listener.StatusReport(time, ReportKind::kSecondsLeft, seconds);
  listener.StatusReport(Printed("%s: %.2f KB/s", TextOf(Text::kTransferRate), rate * 1000.0 / 1024), ReportKind::kRate,
                        rate);
}

}  // namespace launcher
