/*
 * Drives one picker: it hands an item's variations to the tiles in order and sets the action
 * button to suit the selected tile. The selection is not stored here but found by asking the
 * tiles, so the button and the position query are right only after the tiles are filled. Closing
 * hides the tiles and the picker, and may pass control to the room for the next item.
 */
#include "progression/VariationUnlockHandler.hpp"

#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "progression/DecorManager.hpp"

void VariationUnlockHandler::setData(Decoration& d) {
  decoration = &d;
  // Filling shows only the tiles it uses, so leftovers from a longer list must be hidden first:
  // with four tiles and two variations, tiles 2 and 3 stay hidden.
  disableAllVariations();
  // Too few tiles is not fatal: the loop below stops at the shorter list and the variations beyond
  // it get no tile.
  if (variations.size() < d.variations.size())
    dw::Log::Once(dw::LogLevel::Warning, "picker tiles " + gameObject().path(),
                  "The picker " + gameObject().path() + " has " + std::to_string(variations.size()) +
                      " tiles for the " + std::to_string(d.variations.size()) + " variations of " +
                      RoomDecorIdName(d.decorId));
  for (size_t i = 0; i < d.variations.size() && i < variations.size(); ++i)
    if (variations[i] && d.variations[i]) variations[i]->setData(d, *d.variations[i]);
  gameObject().SetActive(true);
  handleImageForActionButton();
}

VariationUIItem* VariationUnlockHandler::SelectedTile() const {
  // The activeSelf test matters because disable hides a tile but leaves its marker's flag as it
  // was, so an unused tile can still report itself selected.
  for (const auto& tile : variations)
    if (tile && tile->gameObject().activeSelf() && tile->IsSelected()) return tile.get();
  return nullptr;
}

void VariationUnlockHandler::handleImageForActionButton() {
  DecorManager* room = DecorManager::Current();
  VariationUIItem* tile = SelectedTile();
  const Variation* v = tile ? tile->VVariation() : nullptr;
  // The tick is the default picture; a locked VIDEO variation replaces it below. Without a
  // selected tile the green background keeps its last state.
  if (actionImage) actionImage->sprite(room ? room->TickImage : dw::Sprite());
  if (!v) return;
  if (v->isLocked) {
    if (greenImage) greenImage->SetActive(false);
    if (v->price.type == UNLOCK_TYPE::VIDEO && actionImage && room) actionImage->sprite(room->VideoSprite);
  } else if (greenImage) {
    greenImage->SetActive(true);
  }
}

dw::Vector3 VariationUnlockHandler::getSelectedVariationPostion() const {
  const VariationUIItem* tile = SelectedTile();
  return tile ? tile->transform().position() : dw::Vector3{0, 0, 0};
}

void VariationUnlockHandler::disableAllVariations() {
  for (const auto& tile : variations)
    if (tile) tile->disable();
}

void VariationUnlockHandler::disable(bool, bool isShowNextDecor) {
  disableAllVariations();
  // A picker that is already hidden stops here, so closing it twice does not call unlockNextDecor
  // again.
  if (!gameObject().activeSelf()) return;
  gameObject().SetActive(false);
  if (isShowNextDecor)
    if (DecorManager* room = DecorManager::Current()) room->unlockNextDecor();
}

DISHWOLD_COMPONENT(VariationUnlockHandler)
    .field("postion", &VariationUnlockHandler::postion)
    .field("actionImage", &VariationUnlockHandler::actionImage)
    .field("greenImage", &VariationUnlockHandler::greenImage)
    .field("variations", &VariationUnlockHandler::variations);
