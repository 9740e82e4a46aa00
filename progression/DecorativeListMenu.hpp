#pragma once
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "progression/DecorativeId.hpp"

namespace dw {
class Text;
}
class DecorativeItem;

// The list of the current area's decoratives: buyable ones first, then the
// bought ones, then the locked ones, each group in its design order.
class DecorativeListMenu : public dw::Component {
 public:
  // The panel's one list, set when it is created.
  static inline dw::Ref<DecorativeListMenu> instance;
  static void ResetStatics() { instance.reset(); }

  // Configured.
  dw::Ref<dw::Text> Tittle;
  std::vector<dw::Ref<dw::GameObject>> DecoreativeList;            // one list object per area
  std::vector<dw::Ref<dw::GameObject>> DecoreativeListConatiner;  // per area: its rows are the children

  // Run time.
  bool refreshList = false;
  std::vector<dw::Ref<DecorativeItem>> decorativeItems;  // the rows in their sorted order

  void Awake() override;
  void OnEnable() override;
  // The first frame of each opening sorts and fills the rows.
  void Update() override;

  void Refresh();
  void SortItems();
  // A decorative's position in the sorted rows; 0 when absent.
  int getIndex(DecorativeId id) const;
  // The close button and the back key.
  void closePressed();

 private:
  dw::GameObject* CurrentContainer() const;
};
