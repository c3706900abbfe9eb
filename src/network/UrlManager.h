#pragma once

#include <string>
#include <string_view>

namespace Vantor {

// The program's addresses: the API and asset bases, the store page, the maintenance text and
// the localized pages of the notice site. The bases come from the settings in force.
class UrlManager {
 public:
  // Chooses the production or the staging set of base addresses; production until called.
  static void SetDefault(bool isStaging);

  // The API base, ending in "/".
  static std::string Api();
  // The asset network's folder of this platform's bundles, ending in "/".
  static std::string Asset();
  static std::string MaintenanceInfo();
  static std::string Store();

  // Pages under the notice site's folder of a language suffix ("ja" or "en").
  static std::string LocalizedNotice(std::string_view suffix);
  static std::string LocalizedHelp(std::string_view suffix);
  static std::string LocalizedCustomerSupport(std::string_view suffix);
  static std::string LocalizedDeviceChangeGuide(std::string_view suffix);
  static std::string LocalizedSikinkessaihou(std::string_view suffix);
  static std::string LocalizedTokuteisyoutorihiki(std::string_view suffix);
  static std::string LocalizedPrivacyPolicy(std::string_view suffix);
  static std::string LocalizedGachaTradeShopNotice(std::string_view suffix);
  static std::string LocalizedMigrationNotice(std::string_view suffix);
  // The terms of use exist in Japanese only: the suffix is not used.
  static std::string LocalizedTermsOfUse(std::string_view suffix);

  static std::string AssetBundleUri(std::string_view name, std::string_view hash);

 private:
  static std::string NoticeBase();
  static std::string NoticePage(std::string_view suffix, std::string_view page);
  static inline bool s_isStaging = false;
};

}  // namespace Vantor
