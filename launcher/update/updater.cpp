/*
 * Runs the updater once, from launch text to final state. UpdaterRun builds an Updater and passes
 * the result of Run to the listener. Run reads the launch file, settles which folder to work on,
 * puts a freshly fetched launcher into place if the launch text says so, and then lets an
 * UpdatePass read manifests and transfer files. The steps share the installation, which
 * SettleFolder may exchange for another folder, so whatever builds a path in the updated folder
 * has to come after it.
 */
#include "launcher/update/updater.h"

#include <thread>

#include "launcher/common/file_names.h"
#include "launcher/common/text.h"
#include "launcher/host/system.h"
#include "launcher/update/update_pass.h"

namespace launcher {
namespace {

using namespace std::chrono_literals;

class Updater {
 public:
  // Members are initialised in the order of their declaration, and the launch text is parsed with
  // a look into the installation's folder, so the installation has to stay declared before the
  // order.
  Updater(std::string_view launchText, bool mini, const Path& folder, const Settings& settings,
          UpdateListener& listener)
      : launchText(launchText),
        mini(mini),
        settings(settings),
        listener(listener),
        installation(folder),
        reporter(listener, folder),
        order(LaunchText::Parse(launchText, FileSize(installation / kNewLauncherProgram).has_value())) {}

  UpdaterState Run();

 private:
  void RefuseLaunchFile();
  bool SettleFolder();
  bool ChooseUpdateFolder();
  bool MoveTo(const Path& folder);
  // Whether this installation got the new launcher.
  bool FinishSelfUpdate();
  bool CopyNewLauncherTo(const Path& folder);
  UpdaterState Update(bool force);
  void ShowChangesPrompt();
  void ReportEnd(bool downloadFailed, bool failed);

  const std::string launchText;
  const bool mini;
  const Settings& settings;
  UpdateListener& listener;
  Installation installation;
  const DlgControl reporter;
  const LaunchText order;
  LaunchFile launchFile;
};

// A refused launch file ends in LST_IDLE, a folder or launcher that cannot be settled in
// LST_STOPPED. The launch file is read first because its guid, keep and chooseDir decide the
// folder.
UpdaterState Updater::Run() {
  reporter.SetStatus(reporter.TextOf(Text::kProcessingManifest));
  if (!launchFile.Read(order.fileName, installation.Root())) {
    RefuseLaunchFile();
    return LST_IDLE;
  }
  if (!SettleFolder()) {
    reporter.SetStatus(reporter.TextOf(Text::kCancelled));
    return LST_STOPPED;
  }
  // Without the new launcher in its place, the pass would fetch it and hand over to it again, for ever.
  if (order.finish && !FinishSelfUpdate()) {
    reporter.SetStatus(reporter.TextOf(Text::kCancelled));
    return LST_STOPPED;
  }
  if (!order.finish) DeleteFileForced(installation / kNewLauncherProgram);

  // Either source can force the pass, even if the launch file asks for no update. With neither,
  // the result stays LST_IDLE.
  const bool force = launchFile.force || order.force;
  UpdaterState result = LST_IDLE;
  if (force || launchFile.update)
    result = Update(force);
  else
    ReportEnd(false, false);

  // The run that follows these two needs the launch file again.
  if (result != LST_SELFUPDATE && result != LST_FULLUPDATE && !launchFile.keep)
    DeleteFileForced(installation / launchFile.name);
  return result;
}

void Updater::RefuseLaunchFile() {
  reporter.SetStatus(reporter.TextOf(Text::kFileInvalid));
  listener.ShowMessage(
      launchFile.opened
          ? "Invalid GUID in Qyb Launch file\n\nIf launching from the web try deleting temporary Internet files."
          : Printed("File Not Found:\n\n%s\n\n%s\n\nIf launching from the web try deleting temporary Internet files.",
                    launchFile.name.c_str(), launchText.c_str()),
      "Error");
  // A pending launcher is still put into this folder, though the run ends here. The other
  // installations are not visited.
  if (order.finish) CopyNewLauncherTo(installation.Root());
}

// Without chooseDir, an unregistered product is updated where the run began and a registered one
// in its registered folder. If a kept launch file lies in folder A while the registry names B, the
// player is asked instead of being moved to B.
bool Updater::SettleFolder() {
  const std::optional<std::string> registered = RegReadValue(kInstallationsKey + launchFile.guid, "path");
  if (launchFile.chooseDir || (launchFile.keep && registered && *registered != installation.Root().string()))
    return ChooseUpdateFolder();
  return !registered || MoveTo(*registered);
}

bool Updater::ChooseUpdateFolder() {
  const std::optional<Path> chosen = listener.ChooseFolder("Choose a folder to update:");
  return chosen && MoveTo(*chosen);
}

// A registry entry that names a folder which has gone would otherwise stop every run as if the player had cancelled.
bool Updater::MoveTo(const Path& folder) {
  if (!IsFolder(folder)) {
    listener.Print(Printed("\nThere is no folder %s to update.", folder.c_str()));
    return false;
  }
  installation = Installation(folder);
  listener.SetFolder(installation.Root());
  return true;
}

// The result tells of this installation alone. The other registered folders get their copy as
// well, but a failure there is reported and does not stop the run.
bool Updater::FinishSelfUpdate() {
  const bool copied = CopyNewLauncherTo(installation.Root());
  for (const std::string& product : RegSubkeys(kInstallationsKey)) {
    const std::optional<std::string> folder = RegReadValue(kInstallationsKey + product, "path");
    if (folder && *folder != installation.Root().string() && IsFolder(*folder)) CopyNewLauncherTo(*folder);
  }
  return copied;
}

bool Updater::CopyNewLauncherTo(const Path& folder) {
  const Path launcher = Installation(folder) / kLauncherProgram;
  const FileError error = ReplaceByCopy(installation / kNewLauncherProgram, launcher);
  // What stands in the copy's place may be in any of the installations, so its whole path is given.
  reporter.ReportFileError(error, HoldsNoFile(error) ? CopyPlace(launcher).string() : kLauncherProgram);
  return error == kNoFileError;
}

// Maps the outcome of the pass to a state. For LST_SELFUPDATE and LST_FULLUPDATE it returns
// without an end message, since another run follows.
UpdaterState Updater::Update(bool force) {
  reporter.SetStatus(Printed("Updating %s", installation.Root().c_str()));
  // Taken before the server is asked, so that the time the check needs counts towards the time for
  // reading the folder's name.
  const Clock::time_point deadline = Clock::now() + settings.timeToReadFolderName;
  if (listener.PollCancel()) {
    reporter.SetStatus("");
    return LST_STOPPED;
  }

  UpdatePass pass(settings, launchFile, installation, reporter, mini);
  // The check stands on the left so that it runs in a forced update too; the other way round, ||
  // would skip it.
  if (pass.CheckLastUpdate() || force) {
    while (Clock::now() < deadline && !listener.PollCancel()) std::this_thread::sleep_for(20ms);
    // The pass decides by runPass whether the manifest is read once more. A ReadManifest that
    // finds nothing to transfer ends the loop whatever runPass says.
    while (pass.runPass) {
      listener.SetState(LST_MANIFEST);
      if (!pass.ReadManifest()) break;
      listener.SetState(LST_TRANSFER);
      pass.Transfer();
    }
  }

  if (pass.changesInstalled) ShowChangesPrompt();
  // The order is a ranking: a launcher that is ready wins even if the pass also failed, and
  // LST_CURRENT is left for a pass with none of these flags.
  const UpdaterState result = pass.newLauncherReady                ? LST_SELFUPDATE
                              : pass.markerOutdated                ? LST_FULLUPDATE
                              : pass.failed || pass.downloadFailed ? LST_STOPPED
                                                                   : LST_CURRENT;
  pass.SettleLastUpdate(result == LST_CURRENT);
  if (result == LST_SELFUPDATE || result == LST_FULLUPDATE) return result;
  listener.SetState(result);
  ReportEnd(pass.downloadFailed, pass.failed);
  return result;
}

void Updater::ShowChangesPrompt() {
  if (listener.AskOkCancel(reporter.TextOf(Text::kReadChanges))) listener.OpenDocument(installation / kReleaseNotes);
}

// An interruption outranks a failure in the first status. With both set, kInterrupted is followed
// by kCancelled; with neither, kUpToDate is followed by the line that depends on mini.
void Updater::ReportEnd(bool downloadFailed, bool failed) {
  reporter.SetStatus(reporter.TextOf(downloadFailed ? Text::kInterrupted
                                     : failed       ? Text::kCancelled
                                                    : Text::kUpToDate));
  if (failed)
    reporter.SetStatus(reporter.TextOf(Text::kCancelled));
  else if (!downloadFailed)
    reporter.SetStatus(mini ? "\nGame files are up-to-date." : "\nAll files are up-to-date.");
}

}  // namespace

void UpdaterRun(std::string_view launchText, bool mini, const Path& folder, const Settings& settings,
                UpdateListener& listener) {
  listener.SetState(LST_IDLE);
  listener.SetState(Updater(launchText, mini, folder, settings, listener).Run());
}

}  // namespace launcher
