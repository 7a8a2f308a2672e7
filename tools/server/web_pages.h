#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tools/server/account_service.h"

namespace server {

// The plain page behind one of the game's and the launcher's web links; none for any other path. `form` holds what
// the visitor posted. What the server cannot do for it throws, as in AccountService::GrantZelcoins.
std::optional<std::string> WebPage(std::string_view path, const Query& form, AccountService& accounts);

}  // namespace server
