#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tools/server/account_service.h"

namespace server {

struct Page {
  std::string html;
  int status = 200;     // 500 when what the visitor asked for could not be done; the page says why
  std::string failure;  // with 500, what the log tells of it
};

// The plain page behind one of the game's and the launcher's web links; none for any other path. `form` holds what
// the visitor posted.
std::optional<Page> WebPage(std::string_view path, const Query& form, AccountService& accounts);

}  // namespace server
