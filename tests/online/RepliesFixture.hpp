#pragma once
#include <string>
#include <vector>

#include "OnlineFixture.hpp"
#include "core/VexelConstant.hpp"
#include "data/DesignTables.hpp"
#include "economy/Purchaser.hpp"
#include "economy/RewardManager.hpp"
#include "engine/platform/Preferences.hpp"
#include "online/AccountMerge.hpp"
#include "online/LocalDataBackup.hpp"
#include "telemetry/AdMobSdkManager.hpp"

namespace online {

// The analytics double that also notes the start of the own analytics client.
class StartingAnalytics : public gdtest::Analytics {
 public:
  void InitVexelAnalytics() override { journal->push_back("InitVexelAnalytics"); }
};

// The reply handler against the test backend: the save facade started with
// its neighbours as doubles, and helpers for the replies' traces.
class RepliesFixture : public OnlineFixture {
 protected:
  void ResetStatics() override {
    OnlineFixture::ResetStatics();
    AdMobSdkManager::ResetStatics();
    DesignTables::ResetStatics();
  }

  GameData* StartGame() {
    analytics = Double<StartingAnalytics>("CustomAnalytics");
    timers = Double<gdtest::Timers>("TimerRewardsEngine");
    dw::Ref<GameData> g = Place<GameData>("GameData");
    Step();
    return g;
  }

  // A catalogue whose products have the ids given, keys "key<id>", prices
  // "price<id>" and gifts 100 + id.
  Purchaser* PlaceCatalogue(const std::vector<int>& ids) {
    dw::Ref<Purchaser> shop = Place<Purchaser>("Purchaser");
    shop->prodcuts.clear();  // only the products the test names
    for (int id : ids) {
      PRODUCT p;
      p.purchaseID = static_cast<PURCHASE_ID>(id);
      p.purchaseKey = "key" + std::to_string(id);
      p.price = "price" + std::to_string(id);
      p.giftValue = 100 + id;
      shop->prodcuts.push_back(p);
    }
    return shop;
  }

  // The position of the first log line holding `text`; -1 when none does.
  long LineOf(const std::string& text) {
    const auto& lines = log().lines();
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].text.find(text) != std::string::npos) return static_cast<long>(i);
    return -1;
  }

  // The kinds the backend saw since the client started.
  std::vector<std::string> KindsSince() {
    std::vector<std::string> out;
    for (const auto& e : Exchanges()) out.push_back(e.kind);
    return out;
  }

  static std::string Welcome(const std::string& data) {
    return R"({"Result":"OK","GlobalVersion":4,"time":1,"Data":)" + data + "}";
  }

  dw::Ref<StartingAnalytics> analytics;
  dw::Ref<gdtest::Timers> timers = nullptr;
};

}  // namespace online
