/*
 * Builds the overlay and supplies the feature popups that it opens. CreateGlobalCanvas stores one
 * builder function per popup on the overlay. FeaturePopups later takes the matching builder from
 * the current overlay, adds the popup in front and fills it. The overlay must therefore exist
 * before a popup is opened, while the installation itself does not touch it.
 */
#include "app/Overlay.h"

#include <memory>
#include <utility>

#include "engine/core/App.h"
#include "framework/GlobalCanvas.h"
#include "framework/GlobalCanvasBuilder.h"
#include "items/ItemPopup.h"
#include "missions/TrophyDetailPopup.h"
#include "title/QuitPopup.h"
#include "tutorial/AdditionalTutorialPopup.h"

namespace Vantor {
namespace {

class FeaturePopups : public OverlayFeaturePopups {
 public:
  ItemPopup& OpenItemPopup(const ItemIconUiData& iconUiData, PopupType popupType, const std::string& title,
                           const std::string& body, Action onOk) override {
    // The popup is added first and filled second, since Init needs the instance that the template
    // produced.
    ItemPopup& popup = GlobalCanvas::AddPopupToForefrontInScene<ItemPopup>(GlobalCanvas::Required()._itemPopupTemplate);
    popup.Init(iconUiData, popupType, title, body, std::move(onOk), {}, false);
    return popup;
  }

  void OpenQuitPopup(const std::string& title, const std::string& body) override {
    GlobalCanvas::AddPopupToForefrontInScene<QuitPopup>(GlobalCanvas::Required()._quitPopupTemplate).Init(title, body);
  }

  // The popup is returned after Init, so the caller receives it already filled for this trophy.
  TrophyDetailPopup& OpenTrophyDetailPopup(int32_t trophyId) override {
    TrophyDetailPopup& popup =
        GlobalCanvas::AddPopupToForefrontInScene<TrophyDetailPopup>(GlobalCanvas::Required()._trophyDetailPopupTemplate);
    popup.Init(trophyId);
    return popup;
  }

  void ShowAdditionalTutorial(AdditionalTutorial::Type type) override {
    GlobalCanvas::AddPopupToForefrontInScene<AdditionalTutorialPopup>(
        GlobalCanvas::Required()._additionalTutorialPopupTemplate)
        .Show(type);
  }
};

}  // namespace

GlobalCanvas& CreateGlobalCanvas() {
  // Awake runs once the templates are in place, as it would for a saved object.
  engine::ConstructionScope building;
  GlobalCanvas& overlay = BuildGlobalCanvas();
  // The builders are stored, not called: no popup is built until one is opened.
  overlay._itemPopupTemplate = BuildItemPopup;
  overlay._quitPopupTemplate = BuildQuitPopup;
  overlay._trophyDetailPopupTemplate = BuildTrophyDetailPopup;
  overlay._additionalTutorialPopupTemplate = BuildAdditionalTutorialPopup;
  return overlay;
}

void InstallOverlayFeaturePopups() { GlobalCanvas::InstallFeaturePopups(std::make_unique<FeaturePopups>()); }

}  // namespace Vantor
