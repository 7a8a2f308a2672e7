#include "tools/server/web_pages.h"

namespace server {
namespace {

constexpr int kZelcoinsPerVisit = 100;

constexpr struct {
  std::string_view path;
  const char* title;
  const char* text;
} kPages[] = {
    {"/", "Fernhollow", "Archery, rifle, clays and wildlife. This is the local server on your own machine."},
    {"/fh/play_now.php", "Make an account",
     "Start the game and sign in with a new name and a password of your choice. That makes the account."},
    {"/acct_forgot_pass.php", "Forgotten password",
     "This server keeps only a hash of your password and sends no mail. Sign in with a new name to start again."},
    {"/manual.php", "Manual",
     "Aim with the mouse. The left button fires, or draws and looses the bow. The right button zooms, R reloads and "
     "Escape pauses."},
    {"/offers.php", "Special offers", "The pro shop marks what is on offer. Better weapons unlock as your rank rises."},
    {"/makers.php", "The makers", "Every bow and gun in the valley comes from the workshop behind the pro shop."},
    {"/share.php", "Share", "This server posts nothing anywhere, so you will have to tell your friends yourself."},
    {"/terms.php", "Terms", "Your account and your scores stay on this machine. The coins are worth no money."},
    {"/faq.php", "Questions",
     "<b>How do I get coins?</b> Glintcoins are earned in play. Zelcoins are "
     "<a href='/fh/buy_zelcoins_handle.php'>free on this server</a>."},
};

std::string Html(const std::string& title, const std::string& content) {
  return "<!doctype html><meta charset=utf-8><title>" + title +
         "</title><body style='font:18px/1.5 sans-serif;max-width:34em;margin:4em "
         "auto;background:#16241c;color:#f1ead6'>"
         "<style>a{color:#e8b54a}</style><h1>" +
         title + "</h1><p>" + content;
}

std::string ZelcoinsPage(const Query& form, AccountService& accounts) {
  std::string outcome;
  const auto login = form.find("name");
  const auto password = form.find("password");
  if (login != form.end() && password != form.end()) {
    const AccountService::Grant grant = accounts.GrantZelcoins(login->second, password->second, kZelcoinsPerVisit);
    switch (grant.outcome) {
      case AccountService::Grant::kGranted:
        outcome = "You now have " + grant.balance + " Zelcoins.";
        break;
      case AccountService::Grant::kNoAccount:
        outcome = "That name and password open no account.";
        break;
      case AccountService::Grant::kAtLimit:
        outcome = "No Zelcoins were added: your balance is at its limit.";
        break;
    }
  }
  return Html("Zelcoins", outcome +
                              "<form method=post><p><input name=name placeholder=Name> "
                              "<input name=password type=password placeholder=Password> <button>Add " +
                              std::to_string(kZelcoinsPerVisit) + " Zelcoins</button></form>");
}

}  // namespace

std::optional<std::string> WebPage(std::string_view path, const Query& form, AccountService& accounts) {
  if (path == "/fh/buy_zelcoins_handle.php") return ZelcoinsPage(form, accounts);
  for (const auto& page : kPages)
    if (page.path == path) return Html(page.title, page.text);
  return {};
}

}  // namespace server
