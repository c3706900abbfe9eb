#pragma once

#include <string>

namespace Vantor {

// The customer-support page with what support needs to know of the player and the device.
std::string SupportPageUrl();

// Opens "WebView" on top of the current scene with the text of titleKey over the page.
void AddWebViewScene(const std::string& titleKey, std::string url);

}  // namespace Vantor
