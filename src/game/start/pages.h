// The game's two pages, the user agreement and the privacy policy, opened where the player asks.
#pragma once

#include <optional>
#include <string>

// Opens a web address or a page under the assets. When this machine cannot, the answer is what to
// tell the player: where the page is, to open it by hand. Nothing at all for an empty address.
std::optional<std::string> OpenPage(const std::string& address);
