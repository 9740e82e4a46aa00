#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace dw {
class Text;
}
class HorizontalProgressBar;

// The popup that offers, downloads and reports the archive of a downloaded
// area (index 0 to 2 for areas 5 to 7). The controller's opener hands it the
// archive index as it shows the panel; the downloader reaches it through
// `instance` to report completion.
class DownloadMenu : public dw::Component {
 public:
  static inline dw::Ref<DownloadMenu> instance;
  static void ResetStatics() { instance.reset(); }

  // The bar's full width.
  static constexpr float kBarWidth = 352.0f;

  // Configured fields.
  dw::Ref<dw::Text> Tittle, Message, Yes, No, Done;
  dw::Ref<dw::GameObject> YesButton, NoButton, CloseButton, DoneButton;
  dw::Ref<HorizontalProgressBar> progressBar;

  void OnEnable() override;
  // While the bar shows it follows the downloader's progress.
  void Update() override;

  int AreaIndex() const { return areaIndex; }
  // Stores the archive index and puts the popup into its asking state.
  virtual void AreaIndex(int index);

  void OnYesPressed();
  // Also the close button's.
  void OnNoPressed();
  void OnDone();
  void OnDownloadComplete();
  // percent of 100 over the full width.
  void SetWidth(float percent);

 protected:
  int areaIndex = 0;

 private:
  void SetTitleAndMessage();
  void ShowBar(bool on);
};
