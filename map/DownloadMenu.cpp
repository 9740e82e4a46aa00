/*
 * Takes the player through three states of fetching a later area: asking, downloading and done.
 * AreaIndex(int) selects the archive and returns to the asking state. OnYesPressed hides the
 * buttons, shows the bar and starts the download, and Update then fills the bar from the
 * downloader's progress. OnDownloadComplete swaps the bar for the Done button, and OnDone opens
 * the area on the map. The stored index counts archives; it becomes an area number only where
 * ServerStartAreaIndex is added.
 */
#include "map/DownloadMenu.hpp"

#include "core/HorizontalProgressBar.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "core/VexelConstant.hpp"
#include "engine/Registry.hpp"
#include "map/GameManager.hpp"
#include "map/MapTexts.hpp"
#include "online/LoadAssetBundle.hpp"
#include "progression/DecorConstants.hpp"

namespace {
void Show(const dw::Ref<dw::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
void ButtonSound() { SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND); }
}  // namespace

void DownloadMenu::SetTitleAndMessage() {
  // Indices 0 to 2 stand for areas 5 to 7, so index 1 gives area 6 here, whose title takes the
  // English font.
  const int area = areaIndex + VexelConstant::ServerStartAreaIndex;
  // The texts of areas 6 and 7 are never translated.
  const std::string titleFont = area == 5 ? StringConstant::getFont() : StringConstant::getEnglishFont();
  SetMapText(Tittle, StringConstant::getAreaTittle(area), titleFont);
  SetMapText(Message, StringConstant::Download_Message, StringConstant::getFont());
}

void DownloadMenu::ShowBar(bool on) {
  if (progressBar) progressBar->gameObject().SetActive(on);
}

void DownloadMenu::OnEnable() {
  const std::string font = StringConstant::getFont();
  // Uses the index stored so far; AreaIndex(int) writes both texts again once the opener passes
  // the new one.
  SetTitleAndMessage();
  SetMapText(Yes, StringConstant::Download, font);
  SetMapText(No, StringConstant::Not_Now, font);
  SetMapText(Done, DecorConstants::Done, font);
  SetWidth(0);
  instance = this;
}

void DownloadMenu::AreaIndex(int index) {
  areaIndex = index;
  SetTitleAndMessage();
  Show(YesButton, true);
  Show(NoButton, true);
  Show(CloseButton, true);
  Show(DoneButton, false);
  ShowBar(false);
}

void DownloadMenu::Update() {
  // The downloader is asked for its progress only while the bar shows, so the asking and done
  // states leave the bar's width alone.
  if (progressBar && progressBar->gameObject().activeInHierarchy()) SetWidth(LoadAssetBundle::Instance()->progressValue);
}

void DownloadMenu::SetWidth(float percent) {
  if (progressBar) progressBar->setCurrentWidth(percent, 100.0f, kBarWidth);
}

void DownloadMenu::OnYesPressed() {
  ButtonSound();
  Show(YesButton, false);
  Show(NoButton, false);
  Show(CloseButton, false);
  ShowBar(true);
  // Empties the bar before the request, so it doesn't open with the fill of an earlier download.
  SetWidth(0);
  LoadAssetBundle::Instance()->DownloadAsssetBundleZip(areaIndex);
}

void DownloadMenu::OnNoPressed() {
  ButtonSound();
  if (GameManager* map = GameManager::Instance.get()) map->CloseDownloadPanel();
}

void DownloadMenu::OnDownloadComplete() {
  ShowBar(false);
  Show(DoneButton, true);
  SetMapText(Message, StringConstant::Download + " " + StringConstant::Complete, StringConstant::getFont());
}

void DownloadMenu::OnDone() {
  GameManager* map = GameManager::Instance.get();
  // Without a map controller the popup stays open, since nothing could take over the area.
  if (!map) return;
  map->CloseDownloadPanel();
  map->OnMapPlayPressed(areaIndex + VexelConstant::ServerStartAreaIndex);
}

DISHWOLD_COMPONENT(DownloadMenu)
    .field("Tittle", &DownloadMenu::Tittle)
    .field("Message", &DownloadMenu::Message)
    .field("Yes", &DownloadMenu::Yes)
    .field("No", &DownloadMenu::No)
    .field("Done", &DownloadMenu::Done)
    .field("YesButton", &DownloadMenu::YesButton)
    .field("NoButton", &DownloadMenu::NoButton)
    .field("CloseButton", &DownloadMenu::CloseButton)
    .field("DoneButton", &DownloadMenu::DoneButton)
    .field("progressBar", &DownloadMenu::progressBar)
    .method("OnYesPressed", &DownloadMenu::OnYesPressed)
    .method("OnNoPressed", &DownloadMenu::OnNoPressed)
    .method("OnDone", &DownloadMenu::OnDone)
    .method("OnDownloadComplete", &DownloadMenu::OnDownloadComplete);
