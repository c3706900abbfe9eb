/*
 * Builds addresses by joining a base from the current settings with fixed path pieces. The staging
 * flag picks the set of bases, and both flag and settings are read again on each call, so a change
 * shows in the next address but not in texts already handed out.
 */
#include "network/UrlManager.h"

#include "util/Settings.h"

namespace Vantor {
namespace {

const ServerAddresses& Addresses(bool isStaging) {
  const Settings& s = Settings::Current();
  return isStaging ? s.staging : s.production;
}

// Adds no separator: a base has to end in "/" or the next part has to start with one. The result
// owns its text, so views of temporaries such as NoticeBase() are fine as arguments.
std::string Join(std::string_view a, std::string_view b, std::string_view c = {}) {
  std::string out;
  out.reserve(a.size() + b.size() + c.size());
  out.append(a).append(b).append(c);
  return out;
}

}  // namespace

void UrlManager::SetDefault(bool isStaging) { s_isStaging = isStaging; }

std::string UrlManager::Api() { return Addresses(s_isStaging).api; }
// The asset base is followed by "assets/android/", whose last "/" AssetBundleUri relies on.
std::string UrlManager::Asset() { return Join(Addresses(s_isStaging).asset, "assets/", "android/"); }
std::string UrlManager::NoticeBase() { return Addresses(s_isStaging).notice; }
std::string UrlManager::MaintenanceInfo() { return Join(NoticeBase(), "maintenance.txt"); }
std::string UrlManager::Store() { return Join("market://details?id=", Settings::Current().applicationId); }

// The page brings its own leading "/": suffix "en" with "/help.html" gives the notice base plus
// "en/help.html".
std::string UrlManager::NoticePage(std::string_view suffix, std::string_view page) {
  return Join(NoticeBase(), suffix, page);
}

std::string UrlManager::LocalizedNotice(std::string_view suffix) { return NoticePage(suffix, "/index.html"); }
std::string UrlManager::LocalizedHelp(std::string_view suffix) { return NoticePage(suffix, "/help.html"); }
std::string UrlManager::LocalizedCustomerSupport(std::string_view suffix) {
  return NoticePage(suffix, "/support/index.html");
}
std::string UrlManager::LocalizedDeviceChangeGuide(std::string_view suffix) {
  return NoticePage(suffix, "/migration/index.html");
}
std::string UrlManager::LocalizedSikinkessaihou(std::string_view suffix) {
  return NoticePage(suffix, "/sikinkessaihou.html");
}
std::string UrlManager::LocalizedTokuteisyoutorihiki(std::string_view suffix) {
  return NoticePage(suffix, "/tokuteisyoutorihiki.html");
}
std::string UrlManager::LocalizedPrivacyPolicy(std::string_view suffix) {
  return NoticePage(suffix, "/privacy_policy.html");
}
std::string UrlManager::LocalizedGachaTradeShopNotice(std::string_view suffix) {
  return NoticePage(suffix, "/gacha_trade_shop_notice.html");
}
std::string UrlManager::LocalizedMigrationNotice(std::string_view suffix) {
  return NoticePage(suffix, "/migration_notice.html");
}
// The folder is part of the fixed text here, so this bypasses NoticePage.
std::string UrlManager::LocalizedTermsOfUse(std::string_view) { return Join(NoticeBase(), "ja/terms_of_use.html"); }

// Name "cards" with hash "1a2b" ends the address in "assets/android/cards-1a2b", so a new hash
// gives a new address.
std::string UrlManager::AssetBundleUri(std::string_view name, std::string_view hash) {
  std::string uri = Asset();
  uri.append(name).append("-").append(hash);
  return uri;
}

}  // namespace Vantor
