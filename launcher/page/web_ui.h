#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/page/update_thread.h"

namespace launcher {

// A text as it may stand between single quotes in a statement that sets innerHTML.
std::string EscapeForPage(std::string_view text);

// The launcher's page: it answers the page's buttons, starts the passes and keeps the page's texts current.
class WEBUISAMPLE : public Application::Listener {
 public:
  WEBUISAMPLE(Application& application, const Settings& settings, const Path& folder, std::string_view commandLine);

  void OnLoaded() override;
  void OnUpdate() override;
  void OnShutdown() override;

 private:
  void BindAppObject();
  void OnAppUpdate();
  void OnAppCancel();
  void OnAppPlay();
  void OnAppExit() { application.Quit(); }
  void OnAppMinimize() { view->Minimize(); }
  void OnAppCreateAccount() { application.Open(settings.AccountPageUrl); }
  void OnAppBuyGold() { application.Open(settings.BuyZelcoinsPageUrl); }
  void OnAppWebsite() { application.Open(settings.WebsiteUrl); }
  void OnAppEula() { application.Open(settings.TermsPageUrl); }
  void OnAppFaq() { application.Open(settings.FaqPageUrl); }
  void OnAppManual() { application.Open(settings.ManualPageUrl); }

  void HandOverToNewLauncher(LauncherState& state);
  void StepWhileIdle(const UpdateThread::Locked& state);
  void Show(const LauncherState& state);

  Application& application;
  const Settings& settings;
  MethodDispatcher dispatcher;
  std::unique_ptr<View> view;
  UpdateThread updater;
  bool handedOver = false;
  // What the page has been told, so that an idle launcher runs no script.
  std::vector<std::string> executed;
  int pagesLoaded = 0;
};

}  // namespace launcher
