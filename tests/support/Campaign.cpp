#include "support/Campaign.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <tuple>

#include "core/Constant.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/Random.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiModule.hpp"
#include "help/HelpGenerator.hpp"
#include "help/MapHelpGenerator.hpp"
#include "help/RoomHelpGenerator.hpp"
#include "engine/input/Collider2D.hpp"
#include "progression/DecorInputControl.hpp"
#include "level/Chef.hpp"
#include "map/SubLevelData.hpp"
#include "support/AutoPlayer.hpp"
#include "support/ChildRun.hpp"
#include "support/Doubles.hpp"
#include "support/EngineFixture.hpp"

namespace autoplay {

// ------------------------------------------------------------------ results as JSON

dw::Json CampaignLevel::ToJson() const {
  return {{"area", area},     {"level", level},   {"sub", sub},       {"won", won},    {"coins", coins},
          {"gems", gems},     {"energy", energy}, {"waited", waited}, {"session", session}};
}

CampaignLevel CampaignLevel::FromJson(const dw::Json& j) {
  CampaignLevel l;
  l.area = j.value("area", 0);
  l.level = j.value("level", 0);
  l.sub = j.value("sub", 0);
  l.won = j.value("won", false);
  l.coins = j.value("coins", 0.0);
  l.gems = j.value("gems", 0.0);
  l.energy = j.value("energy", 0.0);
  l.waited = j.value("waited", 0.0);
  l.session = j.value("session", 0);
  return l;
}

int CampaignResult::Won() const {
  return static_cast<int>(std::count_if(levels.begin(), levels.end(), [](const CampaignLevel& l) { return l.won; }));
}
int CampaignResult::Lost() const { return static_cast<int>(levels.size()) - Won(); }

dw::Json CampaignResult::ToJson() const {
  dw::Json list = dw::Json::array();
  for (const CampaignLevel& l : levels) list.push_back(l.ToJson());
  dw::Json popupsJson = dw::Json::object(), screensJson = dw::Json::object();
  for (const auto& [k, n] : popups) popupsJson[k] = n;
  for (const auto& [k, n] : screens) screensJson[k] = n;
  return {{"levels", list},          {"popups", popupsJson},   {"screens", screensJson},
          {"tutorials", tutorials},  {"failures", failures},   {"errors", errors},
          {"waitedSeconds", waitedSeconds}, {"refills", refills}, {"upgrades", upgrades},
          {"bonusRuns", bonusRuns},  {"roomVisits", roomVisits}, {"sessions", sessions},
          {"clockMs", clockMs},      {"wallSeconds", wallSeconds}, {"endCoins", endCoins},
          {"endGems", endGems},      {"endProgress", endProgress}};
}

CampaignResult CampaignResult::FromJson(const dw::Json& j) {
  CampaignResult r;
  if (j.contains("levels"))
    for (const dw::Json& l : j["levels"]) r.levels.push_back(CampaignLevel::FromJson(l));
  auto counts = [&](const char* key, std::map<std::string, int>& out) {
    if (!j.contains(key)) return;
    for (auto it = j[key].begin(); it != j[key].end(); ++it) out[it.key()] = it.value().get<int>();
  };
  counts("popups", r.popups);
  counts("screens", r.screens);
  auto strings = [&](const char* key, std::vector<std::string>& out) {
    if (j.contains(key)) out = j[key].get<std::vector<std::string>>();
  };
  strings("tutorials", r.tutorials);
  strings("failures", r.failures);
  strings("errors", r.errors);
  r.waitedSeconds = j.value("waitedSeconds", 0.0);
  r.refills = j.value("refills", 0.0);
  r.upgrades = j.value("upgrades", 0);
  r.bonusRuns = j.value("bonusRuns", 0);
  r.roomVisits = j.value("roomVisits", 0);
  r.sessions = j.value("sessions", 0);
  r.clockMs = j.value("clockMs", int64_t{0});
  r.wallSeconds = j.value("wallSeconds", 0.0);
  r.endCoins = j.value("endCoins", -1.0);
  r.endGems = j.value("endGems", -1.0);
  if (j.contains("endProgress")) r.endProgress = j["endProgress"].get<std::vector<int>>();
  return r;
}

namespace {

std::string Clock(double seconds) {
  const long s = static_cast<long>(seconds + 0.5);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%ldh%02ldm%02lds", s / 3600, (s / 60) % 60, s % 60);
  return buf;
}

std::string LevelName(int area, int level, int sub) {
  static const char* subs[] = {"A", "B", "C"};
  return "area " + std::to_string(area) + " level " + std::to_string(level + 1) + "-" +
         (sub >= 0 && sub < 3 ? subs[sub] : "?");
}

}  // namespace

std::string CampaignLevel::Line() const {
  std::ostringstream line;
  line << LevelName(area, level, sub) << ": " << (won ? "won" : "lost") << ", coins " << static_cast<long>(coins)
       << ", gems " << static_cast<long>(gems) << ", energy " << static_cast<long>(energy) << ", waited "
       << Clock(waited);
  return line.str();
}

std::string CampaignResult::Summary() const {
  std::ostringstream s;
  s << "levels won " << Won() << ", lost " << Lost() << ", in " << sessions << " sessions\n";
  s << "balances over time (after each tenth level played):";
  for (size_t i = 0; i < levels.size(); ++i)
    if ((i + 1) % 10 == 0 || i + 1 == levels.size())
      s << " [" << i + 1 << ": " << static_cast<long>(levels[i].coins) << " coins, " << static_cast<long>(levels[i].gems)
        << " gems, " << static_cast<long>(levels[i].energy) << " energy]";
  s << "\npopups met:";
  if (popups.empty()) s << " none";
  for (const auto& [k, n] : popups) s << " " << k << " x" << n;
  s << "\ntutorials completed (" << tutorials.size() << "):";
  for (const std::string& t : tutorials) s << " " << t;
  s << "\nscreens seen (" << screens.size() << "):";
  for (const auto& [k, n] : screens) s << " " << k;
  s << "\nupgrades bought " << upgrades << ", energy refills " << refills << ", bonus runs " << bonusRuns
    << ", room visits " << roomVisits;
  s << "\ntime waited for energy " << Clock(waitedSeconds) << ", wall time " << Clock(wallSeconds) << "\n";
  for (const std::string& e : errors) s << "error line: " << e << "\n";
  for (const std::string& f : failures) s << "FAILED: " << f << "\n";
  return s.str();
}

// ------------------------------------------------------------------ what is drawn

namespace {

// A control a finger can press now: shown, interactable and on top at its
// middle.
struct Pressable {
  dw::Ref<dw::GameObject> object;
  std::string path;
  std::string name;
  std::string label;  // the texts drawn on it
  dw::Vector2 at{0, 0};
};

bool Within(const dw::GameObject* hit, const dw::GameObject& root) {
  for (const dw::GameObject* o = hit; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
    if (o == &root) return true;
  return false;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool Has(const std::string& text, std::initializer_list<const char*> words) {
  const std::string low = Lower(text);
  for (const char* w : words)
    if (low.find(w) != std::string::npos) return true;
  return false;
}

// The words of a name: "ResultClose" is "result" and "close", "OK" is "ok".
std::vector<std::string> Words(const std::string& name) {
  std::vector<std::string> out;
  std::string word;
  for (size_t i = 0; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    const bool upper = std::isupper(c) != 0;
    const bool nextLower = i + 1 < name.size() && std::islower(static_cast<unsigned char>(name[i + 1]));
    const bool prevLower = i > 0 && std::islower(static_cast<unsigned char>(name[i - 1]));
    if (!std::isalnum(c) || (upper && (prevLower || nextLower) && !word.empty())) {
      if (!word.empty()) out.push_back(word);
      word.clear();
      if (!std::isalnum(c)) continue;
    }
    word += static_cast<char>(std::tolower(c));
  }
  if (!word.empty()) out.push_back(word);
  return out;
}

bool Named(const std::string& name, std::initializer_list<const char*> words) {
  for (const std::string& w : Words(name))
    for (const char* want : words)
      if (w == want) return true;
  return false;
}

std::vector<Pressable> Pressables(dw::Engine& engine) {
  std::vector<Pressable> out;
  auto& ui = engine.Module<dw::UiModule>();
  const dw::Vector2 size = {1280, 720};
  for (dw::Selectable* control : engine.FindObjectsOfType<dw::Selectable>()) {
    if (!control->isActiveAndEnabled() || !control->IsInteractable()) continue;
    dw::GameObject& o = control->gameObject();
    auto* rect = o.GetComponent<dw::RectTransform>();
    if (!rect) continue;
    const dw::Vector2 at = ui.ScreenPointOf(*rect);
    if (at.x < 0 || at.y < 0 || at.x > size.x || at.y > size.y) continue;
    if (!Within(ui.RaycastTop(at), o)) continue;
    Pressable p;
    p.object = dw::Ref<dw::GameObject>(&o);
    p.path = o.path();
    p.name = o.name();
    for (dw::Text* t : o.GetComponentsInChildren<dw::Text>())
      if (!t->text().empty()) p.label += (p.label.empty() ? "" : " ") + t->text();
    p.at = at;
    out.push_back(std::move(p));
  }
  return out;
}

// The panel a control belongs to: its path below the canvas, up to two steps.
std::string PanelOf(const std::string& path) {
  std::vector<std::string> parts;
  std::stringstream s(path);
  std::string part;
  while (std::getline(s, part, '/')) parts.push_back(part);
  if (parts.size() <= 2) return parts.empty() ? "" : parts.front();
  // A scene's own hud ("RoomHud/Canvas/Panels/Unlock/..."): its panel below
  // the canvas, so furnishing a room shows as screens that change.
  if (parts[1] == "Canvas" && parts.size() > 3 && parts[0] != "Canvas")
    return parts[2] == "Panels" && parts.size() > 4 ? parts[3] : parts[2];
  return parts[1];
}

// A descendant of `root` by name that is drawn.
bool ShownBelow(const dw::GameObject* root, const std::string& name) {
  if (!root || !root->activeInHierarchy()) return false;
  if (root->name() == name) return true;
  for (dw::Transform* child : root->transform().children())
    if (ShownBelow(&child->gameObject(), name)) return true;
  return false;
}

// The number drawn in a text: "20", "1,250", "Start 1" reads 1; -1 without one.
double NumberIn(const std::string& text) {
  std::string digits;
  bool seen = false;
  for (char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits += c;
      seen = true;
    } else if (seen && c != ',') {
      break;
    }
  }
  return seen ? std::stod(digits) : -1;
}

double DrawnNumber(dw::Engine& engine, const std::string& path) {
  dw::GameObject* o = engine.Find(path);
  if (!o || !o->activeInHierarchy()) return -1;
  auto* text = o->GetComponent<dw::Text>();
  return text ? NumberIn(text->text()) : -1;
}


// Whether a level button draws a sub-level mark that is open and not won.
bool HasOpenMark(const SubLevelData& button) {
  for (size_t i = 0; i < button.Sublevels.size(); ++i) {
    const dw::Image* mark = button.Sublevels[i].get();
    if (!mark || !mark->gameObject().activeInHierarchy()) continue;
    if (i < button.UnLockSublevels.size() && mark->sprite() == button.UnLockSublevels[i]) return true;
  }
  return false;
}

struct HudBalances {
  double coins = 0, gems = 0, energy = 0;
};

// ------------------------------------------------------------------ a session

class Session {
 public:
  Session(const CampaignOptions& options, int session, int stopAfter, const CampaignResult& before)
      : options_(options), session_(session), stopAfter_(stopAfter), before_(before) {
    const int64_t clockMs = before.clockMs;
    dw::EngineConfig config;
    config.contentDir = options.contentDir;
    config.dataDir = options.dataDir;
    config.headless = true;
    auto fake = std::make_unique<dwtest::FakeClock>(clockMs > 0 ? clockMs : 1767225600000);
    clock_ = fake.get();
    config.clock = std::move(fake);
    const uint64_t seed = options.seed * 1000 + static_cast<uint64_t>(session);
    config.random = std::make_unique<dw::Mt19937Random>(seed);
    config.seed = seed;
    engine_ = std::make_unique<dw::Engine>(std::move(config));
    if (!options.contentUrl.empty())
      if (auto* settings = dynamic_cast<dw::BuildSettings*>(&engine_->Module<dw::PlatformModule>().settings()))
        settings->Set("content.primaryUrl", options.contentUrl);
    engine_->Module<dw::RenderModule>().SetWindowSize(1280, 720);
    engine_->Module<dw::InputModule>();
    engine_->Module<dw::UiModule>();
  }

  CampaignResult Play();

 private:
  void Frame();
  void Fail(const std::string& why) {
    if (std::find(result_.failures.begin(), result_.failures.end(), why) == result_.failures.end())
      result_.failures.push_back(why);
  }
  void Trace(const std::string& line) {
    if (options_.trace) std::cerr << "[" << Clock(engine_->time().time) << "] " << line << "\n";
  }
  bool InLevel() const;
  void WatchScreen(const std::vector<Pressable>& controls);
  void WatchHelps();
  void WatchBalances();
  bool FollowMapHelp();
  bool Decide(const std::vector<Pressable>& controls);
  bool PressControl(const Pressable& p, const std::string& why);
  // A control pressed a moment ago is let be while its screen goes.
  bool RecentlyPressed(const Pressable& p) const {
    return p.path == lastPath_ && engine_->time().time - lastPressAt_ < 2.5;
  }
  void PressAt(dw::Vector2 at, const std::string& why);
  void OnResult();
  void RecordLevel();
  // No energy for the level: a refill with gems when the player has plenty,
  // else the clock moves on until the bar shows enough.
  bool OnNoEnergy(const std::vector<Pressable>& controls);
  bool OnUpgrades(const std::vector<Pressable>& controls);
  bool OnRoom(const std::vector<Pressable>& controls);
  bool PressWorld(dw::GameObject& object, const std::string& why);

  const CampaignOptions& options_;
  int session_;
  int stopAfter_;
  const CampaignResult& before_;
  // Per area: the open level * 3 + its open sub-level, as the save holds it.
  static std::vector<int> SavedProgress();
  void CheckRestart();
  dwtest::FakeClock* clock_ = nullptr;
  std::unique_ptr<dw::Engine> engine_;
  double clockRemainder_ = 0;
  CampaignResult result_;
  std::unique_ptr<AutoPlayer> player_;
  std::unique_ptr<BonusPlayer> bonus_;
  int levelScene_ = -1;  // the scene handle the player plays in
  bool down_ = false;
  dw::Vector2 point_{0, 0};
  float pressGap_ = 0;  // seconds before the next press outside play
  std::string screen_;  // the screen as last seen
  double sameScreenFor_ = 0;  // game time the screen has stood as it is
  double screenSince_ = 0;
  std::string lastPress_, lastPath_;
  std::string pressedOn_;  // the screen the last press was made on
  double lastPressAt_ = -100;
  double lastSpendAt_ = -100;  // the last press on something that costs
  bool resultSeen_ = false;
  int wonHere_ = 0;
  double waitedBefore_ = 0;  // energy waited for the next level
  int mapHelp_ = -1;         // the map help running, or -1
  std::set<int> levelHelps_;
  bool levelHelpShowing_ = false;
  double coins_ = -1, gems_ = -1;
  bool wantsUpgrades_ = false;
  bool upgradesVisited_ = false;
  std::set<std::string> shotNames_;
  CampaignLevel pending_;
  bool hasPending_ = false;
  int lostInRow_ = 0;  // levels lost one after another
  double energyWanted_ = 0;  // energy the start screen asked for while it is waited for
  double energy_ = -1;
  double levelCost_ = 1;  // the energy the start button shows
  double sinceLevel_ = 0;
  size_t logSeen_ = 0;
  double coinsAtUpgrades_ = 0;  // the coins drawn at the last look at the upgrades
  bool upgradeVisit_ = false;
  bool tileBought_ = false;
  std::set<std::string> tilesTried_;
  bool inRoom_ = false;
  bool roomCardPressed_ = false;
  bool roomButtonPressed_ = false;
  std::set<std::string> markersTried_;
  std::string lastMarker_;     // the room marker pressed last
  bool checkPressed_ = false;  // the room's lens pressed this visit  // game time outside a level since the last one
};

bool Session::InLevel() const {
  const int state = Constant::CurrentState();
  return engine_->FindObjectOfType<Chef>() != nullptr &&
         (state == Constant::GAMEPLAY || state == Constant::RECBOOK_SCREEN || state == Constant::OBJECTIVE_SCREEN);
}

void Session::Frame() {
  clockRemainder_ += options_.frameTime * 1000.0;
  const auto whole = static_cast<int64_t>(std::floor(clockRemainder_));
  clockRemainder_ -= static_cast<double>(whole);
  clock_->Advance(whole);
  engine_->Frame(options_.frameTime);
}

void Session::PressAt(dw::Vector2 at, const std::string& why) {
  point_ = at;
  engine_->Module<dw::InputModule>().PointerDown(at);
  down_ = true;
  lastPress_ = why;
  lastPressAt_ = engine_->time().time;
  Trace("press " + why);
}

bool Session::PressControl(const Pressable& p, const std::string& why) {
  if (!p.object || !p.object->activeInHierarchy()) return false;
  if (NumberIn(p.label) > 0 || Has(why + " " + p.name, {"buy", "upgrade", "refill", "unlock", "purchase", "start", "play"}))
    lastSpendAt_ = engine_->time().time;
  lastPath_ = p.path;
  pressedOn_ = screen_;
  PressAt(p.at, why + " (" + p.path + (p.label.empty() ? "" : " \"" + p.label + "\"") + ")");
  return true;
}

// The map help draws a lens over what it wants pressed: a press in its middle.
bool Session::FollowMapHelp() {
  MapHelpGenerator* help = MapHelpGenerator::Instance();
  if (!help || !help->IsShowingHelp() || help->IsWalking) return false;
  auto& ui = engine_->Module<dw::UiModule>();
  for (const dw::Ref<dw::GameObject>* lens :
       {&help->UILence, &help->AvatarLence, &help->CardLence, &help->DailyTaskLence, &help->RoomLence, &help->Lence}) {
    if (!*lens || !(*lens)->activeInHierarchy()) continue;
    dw::Vector2 at;
    if (auto* rect = (*lens)->GetComponent<dw::RectTransform>())
      at = ui.ScreenPointOf(*rect);
    else {
      const dw::Vector3 p = (*lens)->transform().position();
      at = ui.WorldToScreen({p.x, p.y});
    }
    pressedOn_ = screen_;
    lastSpendAt_ = engine_->time().time;  // the help may show a purchase
    PressAt(at, "the help's lens " + (*lens)->name());
    return true;
  }
  return false;
}

void Session::WatchHelps() {
  if (MapHelpGenerator* help = MapHelpGenerator::Instance()) {
    const int id = help->IsShowingHelp() ? static_cast<int>(help->HelpId()) : -1;
    if (id != mapHelp_) {
      if (mapHelp_ >= 0) result_.tutorials.push_back("map:" + std::to_string(mapHelp_));
      if (id >= 0) Trace("map help " + std::to_string(id) + " starts");
      mapHelp_ = id;
    }
  }
  HelpGenerator* help = HelpGenerator::Instance();
  const bool showing = help && help->IsShowingHelp();
  if (showing) {
    levelHelps_.insert(help->helpId);
  } else if (!levelHelps_.empty()) {
    // Gone with its level while still drawn: it never came to its end.
    if (!help && levelHelpShowing_)
      for (int id : levelHelps_) Fail("the level help " + std::to_string(id) + " did not finish");
    for (int id : levelHelps_) result_.tutorials.push_back("level:" + std::to_string(id));
    levelHelps_.clear();
  }
  levelHelpShowing_ = showing;
}

void Session::WatchBalances() {
  GameData* data = GameData::Instance();
  if (!data) return;
  const double coins = data->COIN(), gems = data->GEM();
  if (coins_ >= 0) {
    // A spend is a press on a control that shows its price or says it buys,
    // or the confirmation that follows it.
    const bool spent = engine_->time().time - lastSpendAt_ < 8;
    if ((coins < coins_ || gems < gems_) && !spent)
      Fail("a balance dropped without a spend pressed (" + std::to_string(static_cast<long>(coins_)) + " -> " +
           std::to_string(static_cast<long>(coins)) + " coins, " + std::to_string(static_cast<long>(gems_)) + " -> " +
           std::to_string(static_cast<long>(gems)) + " gems) after " + lastPress_);
  }
  // A balance that moves is the screen doing something.
  if (coins != coins_ || gems != gems_) screenSince_ = engine_->time().time;
  coins_ = coins;
  gems_ = gems;
  const double energy = data->ENERGY();
  if (energy_ >= 0 && energy < energy_) {
    const bool started = engine_->time().time - lastPressAt_ < 5 && Has(lastPress_, {"start", "retry", "replay", "next", "lens"});
    if (!started || energy_ - energy > std::max(1, data->EnergyToPlayLevel()))
      Fail("the energy dropped by " + std::to_string(static_cast<long>(energy_ - energy)) + " after " + lastPress_);
  }
  energy_ = energy;
}

void Session::WatchScreen(const std::vector<Pressable>& controls) {
  std::set<std::string> panels;
  for (const Pressable& p : controls) panels.insert(PanelOf(p.path));
  std::string name = engine_->activeScene().name;
  if (InLevel()) name += "-play";
  else
    for (const std::string& p : panels) name += "+" + p;
  if (name != screen_) {
    Trace("screen " + name);
    screen_ = name;
    sameScreenFor_ = 0;
    screenSince_ = engine_->time().time;
    ++result_.screens[name];
    for (const std::string& p : panels)
      if (Has(p, {"popup", "panel", "offer", "bonus", "wheel", "reward", "rate", "daily", "gift", "alert", "sale"}))
        ++result_.popups[p];
    if (!options_.shotsDir.empty() && shotNames_.insert(name).second) {
      std::string file = name;
      for (char& c : file)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') c = '_';
      if (file.size() > 80) file.resize(80);
      char order[16];
      std::snprintf(order, sizeof order, "%02d-%03zu-", session_, shotNames_.size());
      std::filesystem::create_directories(options_.shotsDir);
      engine_->Module<dw::RenderModule>().SaveScreenshot(options_.shotsDir / (order + file + ".png"));
    }
  }
}

// What a player presses on the screen outside play, most wanted first.
bool Session::Decide(const std::vector<Pressable>& controls) {
  if (FollowMapHelp()) return true;
  auto find = [&](std::initializer_list<const char*> words, std::initializer_list<const char*> avoid = {}) -> const Pressable* {
    for (const Pressable& p : controls)
      if ((Named(p.name, words) || Named(p.label, words)) && !(avoid.size() && Has(p.path, avoid)) &&
          !RecentlyPressed(p))
        return &p;
    return nullptr;
  };
  auto press = [&](const Pressable* p, const std::string& why) { return p && PressControl(*p, why); };
  (void)0;
  if (OnRoom(controls)) return true;
  if (OnNoEnergy(controls)) return true;
  if (OnUpgrades(controls)) return true;
  // The language choice.
  if (press(find({"confirm"}), "confirm")) return true;
  // A level's result: on to what comes next.
  const int state = Constant::CurrentState();
  if (hasPending_)
    if (dw::GameObject* face = engine_->Find("LevelPanels/Result/Content"); face && face->activeInHierarchy())
      pending_.won = ShownBelow(face, "Win") && !ShownBelow(face, "Loss");
  if (state == Constant::RESULT_SCREEN || state == Constant::GAME_OVER_SCREEN || state == Constant::SO_CLOSE_SCREEN) {
    // No energy for a retry: to the map, to wait there.
    if (energyWanted_ > 0 && press(find({"close", "home", "map"}), "the result's close, to wait for energy")) return true;
    if (press(find({"next", "continue", "collect", "claim", "ok"}), "the result's way on")) return true;
    if (press(find({"close", "home", "map"}), "the result's close")) return true;
  }
  // Rewards and offers first taken, then closed.
  if (press(find({"collect", "claim", "continue", "ok", "got", "thanks", "sure", "find", "download", "done"}), "take it")) return true;
  // The level's start screen.
  // Before a level, a look at the upgrades once the coins have grown.
  if (const Pressable* upgrade = find({"upgrade"}); upgrade && upgrade->path.find("StartPopup") != std::string::npos) {
    const double coins = DrawnNumber(*engine_, "Canvas/CurrencyBar/CoinBar/Value");
    // A moment on the start screen first: a help that starts there goes first.
    if (coins >= 0 && coins >= coinsAtUpgrades_ + 150) {
      if (sameScreenFor_ < 1.8) return false;
      coinsAtUpgrades_ = coins;
      upgradeVisit_ = true;
      tilesTried_.clear();
      return PressControl(*upgrade, "a look at the upgrades");
    }
  }
  if (const Pressable* start = find({"start"}, {"levellist", "maphub"})) {
    if (start->path.find("StartPopup") != std::string::npos && NumberIn(start->label) > 0) levelCost_ = NumberIn(start->label);
    if (press(start, "start the level")) return true;
  }
  // With tickets to spend, the map's room button once a session, as a player
  // goes to furnish (the room's cards follow).
  if (!roomButtonPressed_ && DrawnNumber(*engine_, "Canvas/CurrencyBar/TicketBar/Display/Value") >= 10)
    for (const Pressable& p : controls)
      if (p.path.find("MapHub/ButtonLayout/RoomButton") != std::string::npos) {
        roomButtonPressed_ = true;
        return PressControl(p, "the map's room button, to spend the tickets");
      }
  // The level list: the newest level open.
  const Pressable* newest = nullptr;
  bool listShown = false;
  for (const Pressable& p : controls) {
    if (p.path.find("LevelList") == std::string::npos || p.name.rfind("Level", 0) != 0) continue;
    listShown = true;
    // A level whose lock is drawn is not open yet; one whose marks are all
    // won (or locked) has nothing left to play.
    const SubLevelData* button = p.object->GetComponent<SubLevelData>();
    if (!button) continue;
    if (button->levelLockObject && button->levelLockObject->activeInHierarchy()) continue;
    if (!HasOpenMark(*button)) continue;
    newest = &p;
  }
  if (newest) return !RecentlyPressed(*newest) && PressControl(*newest, "the newest level");
  if (listShown) {
    // Everything on this page is won: the next page, else the next location.
    for (const char* way : {"RightArrow", "Next"})
      for (const Pressable& p : controls)
        if (p.path.find("LevelList") != std::string::npos && p.name == way && !RecentlyPressed(p))
          return PressControl(p, way == std::string("Next") ? "the next location" : "the next page");
  }
  // A decoration room once it is offered, once a session: the first card whose
  // hearts drawn ("60/265") are not full, else the first card.
  if (!roomCardPressed_) {
    const Pressable* card = nullptr;
    for (const Pressable& p : controls) {
      if (p.path.find("RoomCardPanel/Content/List") == std::string::npos || p.name != "Card") continue;
      if (!card) card = &p;
      const size_t slash = p.label.rfind('/');
      if (slash == std::string::npos) continue;
      size_t from = slash;
      while (from > 0 && std::isdigit(static_cast<unsigned char>(p.label[from - 1]))) --from;
      const double got = NumberIn(p.label.substr(from)), of = NumberIn(p.label.substr(slash + 1));
      if (got >= 0 && of > 0 && got < of) {
        card = &p;
        break;
      }
    }
    if (card) {
      roomCardPressed_ = true;
      return PressControl(*card, "the room's card");
    }
  }
  // The bonus level when the map offers its free run.
  for (const Pressable& p : controls)
    if (p.path.find("BonusPanel/Content/Normal/Play") != std::string::npos && !RecentlyPressed(p))
      return PressControl(p, "play the bonus level");
  // Any other popup is closed.
  if (press(find({"close", "later", "skip", "cancel", "cross", "back"}), "close")) return true;
  // The bare map: its play button.
  if (press(find({"play", "levels", "location"}), "the map's play")) return true;
  return false;
}

std::vector<int> Session::SavedProgress() {
  std::vector<int> out;
  GameData* data = GameData::Instance();
  LevelDesigner* design = LevelDesigner::Instance();
  if (!data || !design) return out;
  for (size_t area = 0; area < design->areaData.size(); ++area) {
    const int level = data->GetAreaUnlockedLevel(static_cast<int>(area));
    // Past the last level: the area is done.
    const bool inArea = level >= 0 && static_cast<size_t>(level) < design->areaData[area].levelData.size();
    const int sub = inArea ? data->getUnlockedSubLevel(static_cast<int>(area), level) : 0;
    out.push_back(level * 3 + sub);
  }
  return out;
}

// What the last session saw credited and won is still in the save.
void Session::CheckRestart() {
  if (before_.endCoins < 0) return;
  GameData* data = GameData::Instance();
  if (!data) {
    Fail("the save could not be read after the restart");
    return;
  }
  if (data->COIN() < before_.endCoins || data->GEM() < before_.endGems)
    Fail("the restart lost currency: " + std::to_string(static_cast<long>(before_.endCoins)) + " coins and " +
         std::to_string(static_cast<long>(before_.endGems)) + " gems at the quit, " +
         std::to_string(static_cast<long>(data->COIN())) + " and " + std::to_string(static_cast<long>(data->GEM())) +
         " after");
  const std::vector<int> now = SavedProgress();
  for (size_t a = 0; a < before_.endProgress.size(); ++a)
    if (a >= now.size() || now[a] < before_.endProgress[a])
      Fail("the restart lost progress in area " + std::to_string(a));
}

// On the upgrade screen it opened itself: each tile in turn, its upgrade
// bought when the price drawn on the button is within the coins drawn.
bool Session::OnUpgrades(const std::vector<Pressable>& controls) {
  const Pressable *close = nullptr, *buy = nullptr, *foodTab = nullptr;
  std::vector<const Pressable*> tiles;
  for (const Pressable& p : controls) {
    if (p.path.find("UpgradeScreen/") == std::string::npos) continue;
    if (p.path.find("UpgradeScreen/Frame/Close") != std::string::npos) close = &p;
    else if (p.name == "UpgradeButton") buy = &p;
    else if (p.name == "FoodTab") foodTab = &p;
    else if (p.path.find("/Lists/") != std::string::npos && p.name != "Scrollbar") tiles.push_back(&p);
  }
  if (!close) {
    upgradeVisit_ = false;
    return false;
  }
  if (!upgradeVisit_) return false;
  const double coins = DrawnNumber(*engine_, "Canvas/CurrencyBar/CoinBar/Value");
  if (buy && !RecentlyPressed(*buy) && !tileBought_) {
    const double price = NumberIn(buy->label);
    if (price > 0 && coins >= price) {
      tileBought_ = true;
      ++result_.upgrades;
      return PressControl(*buy, "buy the upgrade");
    }
  }
  for (const Pressable* tile : tiles) {
    if (tilesTried_.count(tile->path) || tilesTried_.size() > 24) continue;
    tilesTried_.insert(tile->path);
    tileBought_ = false;
    // Each tile once: a way forward on a screen whose name stays.
    screenSince_ = engine_->time().time;
    return PressControl(*tile, "the upgrade tile");
  }
  if (foodTab && !tilesTried_.count("food")) {
    tilesTried_.insert("food");
    return PressControl(*foodTab, "the food upgrades");
  }
  upgradeVisit_ = false;
  return PressControl(*close, "close the upgrades");
}

bool Session::PressWorld(dw::GameObject& object, const std::string& why) {
  auto* collider = object.GetComponent<dw::Collider2D>();
  auto& ui = engine_->Module<dw::UiModule>();
  dw::Vector2 world;
  if (collider && collider->isActiveAndEnabled()) {
    world = collider->InsidePoint();
  } else if (auto* rect = object.GetComponent<dw::RectTransform>()) {
    pressedOn_ = screen_;
    PressAt(ui.ScreenPointOf(*rect), why);
    return true;
  } else {
    const dw::Vector3 p = object.transform().position();
    world = {p.x, p.y};
  }
  pressedOn_ = screen_;
  PressAt(ui.WorldToScreen(world), why);
  return true;
}

// In a decoration room: its help's lens, its introduction, the unlock of an
// item with the tickets, the first look of the picker and its tick, then
// every marker once, and back to the map.
bool Session::OnRoom(const std::vector<Pressable>& controls) {
  const int scene = engine_->activeScene().buildIndex;
  if (scene < 7 || scene > 9) {
    inRoom_ = false;
    return false;
  }
  if (!inRoom_) {
    inRoom_ = true;
    ++result_.roomVisits;
    markersTried_.clear();
    checkPressed_ = false;
  }
  if (RoomHelpGenerator* help = RoomHelpGenerator::Instance.get(); help && help->IsShowingHelp() && !help->IsWalking) {
    if (engine_->time().time - lastPressAt_ < 1.0) return true;
    if (help->Lence && help->Lence->activeInHierarchy()) {
      lastSpendAt_ = engine_->time().time;
      return PressWorld(*help->Lence, "the room help's lens");
    }
    // A hand points at a control: the control drawn nearest to it.
    auto& ui = engine_->Module<dw::UiModule>();
    for (const dw::Ref<dw::GameObject>* hand : {&help->VariationTickHandObject, &help->VariationHandObject}) {
      if (!*hand || !(*hand)->activeInHierarchy()) continue;
      dw::Vector2 at;
      if (auto* rect = (*hand)->GetComponent<dw::RectTransform>()) {
        at = ui.ScreenPointOf(*rect);
      } else {
        const dw::Vector3 p = (*hand)->transform().position();
        at = ui.WorldToScreen({p.x, p.y});
      }
      const Pressable* nearest = nullptr;
      float best = 250;
      for (const Pressable& p : controls) {
        const float d = std::hypot(p.at.x - at.x, p.at.y - at.y);
        if (d < best) {
          best = d;
          nearest = &p;
        }
      }
      if (nearest) return PressControl(*nearest, "what the room help's hand points at");
    }
  }
  auto named = [&](const char* part, const char* name) -> const Pressable* {
    for (const Pressable& p : controls)
      if (p.path.find(part) != std::string::npos && p.name == name && !RecentlyPressed(p)) return &p;
    return nullptr;
  };
  for (auto [part, name, why] : std::initializer_list<std::tuple<const char*, const char*, const char*>>{
           {"IntroDuction", "Play", "the room's start"},
           {"RoomComplete", "Home", "the finished room's home"},
           {"Panels/Unlock", "Buy", "unlock the item with tickets"},

           {"NotEnough", "Close", "close"},
           {"MessegePopup", "Close", "close"},
           {"RoomShopPopup", "Close", "close"}})
    if (const Pressable* p = named(part, name)) return PressControl(*p, why);
  // The picker: the first look once, then its tick.
  if (const Pressable* first = named("Panels/Picker", "T1"); first && markersTried_.insert(first->path).second)
    return PressControl(*first, "the first look");
  // A look with a price drawn on it, once per item: chosen, then bought with its tick.
  for (const char* tile : {"T1", "T2", "T3"})
    if (const Pressable* look = named("Panels/Picker", tile);
        look && NumberIn(look->label) > 0 && markersTried_.insert(lastMarker_ + "/" + tile).second)
      return PressControl(*look, "a look for tickets");
  if (const Pressable* tick = named("Panels/Picker", "Tick")) return PressControl(*tick, "the look's tick");
  if (engine_->time().time - lastPressAt_ < 1.0) return true;
  for (DecorInputControl* marker : engine_->FindObjectsOfType<DecorInputControl>()) {
    if (!marker->IsMarker() || !marker->gameObject().activeInHierarchy()) continue;
    const std::string path = marker->gameObject().path();
    if (!markersTried_.insert(path).second) continue;
    lastMarker_ = path;
    return PressWorld(marker->gameObject(), "the room marker " + path);
  }
  // Every item seen: the lens, which marks every item with looks to get, once a visit.
  if (!checkPressed_)
    if (const Pressable* check = named("Buttons", "Check")) {
      checkPressed_ = true;
      markersTried_.clear();
      return PressControl(*check, "the room's lens");
    }
  if (const Pressable* back = named("Buttons", "Back")) return PressControl(*back, "back to the map");
  return false;
}

bool Session::OnNoEnergy(const std::vector<Pressable>& controls) {
  const Pressable *refill = nullptr, *close = nullptr;
  for (const Pressable& p : controls) {
    if (p.path.find("SuppliesPanel") == std::string::npos) continue;
    if (p.name == "Refill") refill = &p;
    if (p.name == "Close") close = &p;
  }
  if (!close) return false;
  const double gems = DrawnNumber(*engine_, "Canvas/CurrencyBar/GemBar/Value");
  const double price = refill ? NumberIn(refill->label) : -1;
  // A careful player keeps half its gems; the careless one waits.
  if (!options_.careless && refill && price > 0 && gems >= 2 * price && !RecentlyPressed(*refill)) {
    result_.refills += 1;
    return PressControl(*refill, "refill the energy with gems");
  }
  if (RecentlyPressed(*close)) return false;
  energyWanted_ = std::max(1.0, levelCost_);
  return PressControl(*close, "close the supplies and wait for energy");
}

void Session::OnResult() {
  // The result as drawn: its win face or its loss face.
  dw::GameObject* panel = engine_->Find("LevelPanels/Result");
  LevelDesigner* design = LevelDesigner::Instance();
  pending_ = CampaignLevel{};
  pending_.area = design ? design->AreaIndex() : -1;
  pending_.level = design ? design->LevelIndex() : -1;
  pending_.sub = design ? design->SubLevelIndex() : -1;
  pending_.won = false;  // read from the result's face once it shows
  (void)panel;
  pending_.waited = waitedBefore_;
  pending_.session = session_;
  waitedBefore_ = 0;
  hasPending_ = true;
}

// Back on the map after a level: the balances it left.
void Session::RecordLevel() {
  hasPending_ = false;
  CampaignLevel l = pending_;
  if (GameData* data = GameData::Instance()) {
    l.coins = data->COIN();
    l.gems = data->GEM();
    l.energy = data->ENERGY();
  }
  result_.levels.push_back(l);
  if (l.won) ++wonHere_;
  lostInRow_ = l.won ? 0 : lostInRow_ + 1;
  if (options_.progress) options_.progress(l.Line());
}

CampaignResult Session::Play() {
  dwtest::LogCapture log;
  const auto wallStart = std::chrono::steady_clock::now();
  dw::Log::OpenFile(options_.dataDir / "dishwold.log");
  try {
    engine_->LoadSceneNow(0);
  } catch (const std::exception& e) {
    Fail(std::string("start-up scene: ") + e.what());
    return result_;
  }
  // The save is read in the first frame.
  Frame();
  CheckRestart();
  const int maxFrames = static_cast<int>(6 * 3600 / options_.frameTime);
  for (int frame = 0; frame < maxFrames && result_.failures.empty() && !engine_->quitRequested(); ++frame) {
    Frame();
    if (options_.trace)
      for (; logSeen_ < log.lines().size(); ++logSeen_)
        if (log.lines()[logSeen_].level >= dw::LogLevel::Warning) Trace("log: " + log.lines()[logSeen_].text);
    WatchHelps();
    WatchBalances();
    const int state = Constant::CurrentState();
    const bool ended = state == Constant::RESULT_SCREEN || state == Constant::GAME_OVER_SCREEN;
    if (ended && !resultSeen_ && engine_->FindObjectOfType<Chef>()) {
      resultSeen_ = true;
      OnResult();
    }
    // Back in play (a retry) or out of the level: the next result is a new one.
    if (!ended) resultSeen_ = resultSeen_ && engine_->FindObjectOfType<Chef>() && !InLevel();
    const bool onMap = engine_->activeScene().buildIndex == 1;
    // A retry from the result goes straight into the level again.
    if (hasPending_ && (onMap || InLevel())) RecordLevel();
    if (wonHere_ >= stopAfter_ && !InLevel() && !ended && onMap) break;
    if (energyWanted_ > 0) {
      // Waiting for energy: the clock moves on half a minute a frame.
      const double drawn = DrawnNumber(*engine_, "Canvas/CurrencyBar/EnergyBar/Value");
      if (drawn >= 0 && drawn < energyWanted_ && waitedBefore_ < 24 * 3600) {
        clock_->Advance(30000);
        sinceLevel_ = 0;
        waitedBefore_ += 30;
        result_.waitedSeconds += 30;
        continue;
      }
      // Without the bar drawn (a level's result) the player first goes to
      // the map, where the bar shows, and waits there.
      if (drawn >= 0) {
        Trace("energy " + std::to_string(static_cast<int>(drawn)) + " after waiting " + Clock(waitedBefore_));
        energyWanted_ = 0;
      }
    }
    if (down_) {
      engine_->Module<dw::InputModule>().PointerUp(point_);
      down_ = false;
      pressGap_ = 0.6f;
      continue;
    }
    if (engine_->activeScene().buildIndex == 10) {
      // The bonus level, played by the bonus player through to its result and back.
      if (!bonus_) {
        bonus_ = std::make_unique<BonusPlayer>(*engine_);
        ++result_.bonusRuns;
        Trace("the bonus level");
      }
      sinceLevel_ = 0;
      sameScreenFor_ = 0;
      screenSince_ = engine_->time().time;
      bonus_->BeforeFrame(options_.frameTime);
      continue;
    }
    bonus_.reset();
    if (InLevel()) {
      sinceLevel_ = 0;
      if (!player_ || levelScene_ != engine_->activeScene().handle) {
        // The careless player takes care once a sub-level has beaten it a few
        // times running, as a player does, so it still gets on.
        const bool careful = !options_.careless || lostInRow_ >= 3;
        PlayerOptions po = careful ? PlayerOptions::Good(options_.seed + result_.levels.size())
                                   : PlayerOptions::Careless(options_.seed + result_.levels.size());
        player_ = std::make_unique<AutoPlayer>(*engine_, po);
        levelScene_ = engine_->activeScene().handle;
      }
      sameScreenFor_ = 0;
      screenSince_ = engine_->time().time;
      player_->BeforeFrame(options_.frameTime);
      WatchScreen({});
      continue;
    }
    // Screens that go round without a level between them are no way forward either.
    if ((sinceLevel_ += options_.frameTime) > 10 * options_.stuckSeconds) {
      Fail("no level played for " + std::to_string(static_cast<int>(sinceLevel_)) + " s of game time; the last screen " +
           screen_ + ", the last press " + lastPress_);
      break;
    }
    if ((pressGap_ -= options_.frameTime) > 0) continue;
    const std::vector<Pressable> controls = Pressables(*engine_);
    WatchScreen(controls);
    // A press is given time to take the screen somewhere before the next.
    if (screen_ == pressedOn_ && engine_->time().time - lastPressAt_ < 2.5) continue;
    pressedOn_.clear();
    sameScreenFor_ = engine_->time().time - screenSince_;
    if (sameScreenFor_ > options_.stuckSeconds) {
      std::string help;
      if (MapHelpGenerator* h = MapHelpGenerator::Instance(); h && h->IsShowingHelp())
        help = " (the map help " + std::to_string(static_cast<int>(h->HelpId())) + " at step " +
               std::to_string(h->StepCount()) + (h->IsWalking ? ", walking" : "") + ")";
      if (dw::GameObject* canvas = engine_->Find("Canvas"))
        for (dw::Transform* child : canvas->transform().children())
          if (child->gameObject().activeSelf()) help += " " + child->gameObject().name();
      Fail("no way forward on the screen " + screen_ + " for " + std::to_string(static_cast<int>(options_.stuckSeconds)) +
           " s" + help + ", state " + std::to_string(Constant::CurrentState()));
      if (!options_.shotsDir.empty())
        engine_->Module<dw::RenderModule>().SaveScreenshot(options_.shotsDir / ("stuck-" + std::to_string(session_) + ".png"));
      break;
    }
    if (!Decide(controls)) {
      pressGap_ = 0.6f;
      // Nothing to press for a while: the back key, as a phone's player would.
      if (sameScreenFor_ > 6 && engine_->time().time - lastPressAt_ > 6) {
        engine_->PressKey(dw::KeyCode::Escape);
        lastPress_ = "the back key";
        lastPath_.clear();
        lastPressAt_ = engine_->time().time;
        Trace("press the back key");
      }
    }
  }
  if (mapHelp_ >= 0) Fail("the map help " + std::to_string(mapHelp_) + " did not finish");
  result_.clockMs = clock_->UtcNowMs();
  if (GameData* data = GameData::Instance()) {
    result_.endCoins = data->COIN();
    result_.endGems = data->GEM();
  }
  result_.endProgress = SavedProgress();
  for (const auto& line : log.lines())
    if (line.level == dw::LogLevel::Error) result_.errors.push_back(line.text);
  result_.sessions = 1;
  engine_->SendApplicationQuit();
  engine_.reset();
  result_.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  return result_;
}

}  // namespace

CampaignResult PlaySession(const CampaignOptions& options, int session, int stopAfter, const CampaignResult& before) {
  Session s(options, session, stopAfter, before);
  return s.Play();
}

CampaignResult PlaySessionIsolated(const CampaignOptions& options, int session, int stopAfter,
                                   const CampaignResult& before) {
  std::string fault;
  dw::Json j = dwtest::RunInChild([&] { return PlaySession(options, session, stopAfter, before).ToJson(); }, fault);
  CampaignResult r;
  if (fault.empty())
    r = CampaignResult::FromJson(j);
  else
    r.failures.push_back("the session: " + fault);
  return r;
}

CampaignResult RunCampaign(const CampaignOptions& options) {
  CampaignResult total;
  const auto wallStart = std::chrono::steady_clock::now();
  CampaignResult last;  // the end values of the session before
  // A campaign resumed on a folder an earlier run left goes on from where
  // that one quit: its clock (energy waited for stays waited) and what it saw
  // credited, checked against the save at the first restart.
  const std::filesystem::path statePath = options.dataDir / "campaign-state.json";
  int firstSession = 0;
  if (std::ifstream in(statePath); in) {
    try {
      const dw::Json j = dw::Json::parse(in);
      last.clockMs = j.value("clockMs", int64_t{0});
      last.endCoins = j.value("endCoins", -1.0);
      last.endGems = j.value("endGems", -1.0);
      if (j.contains("endProgress")) last.endProgress = j["endProgress"].get<std::vector<int>>();
      firstSession = j.value("sessions", 0);
    } catch (const std::exception& e) {
      total.failures.push_back("the campaign's state " + statePath.string() + " cannot be read: " + e.what());
    }
  }
  for (int session = firstSession; total.Won() < options.levels && total.failures.empty() && total.errors.empty(); ++session) {
    const int stopAfter = std::min(std::max(1, options.restartEvery), options.levels - total.Won());
    if (last.clockMs > 0) last.clockMs += static_cast<int64_t>(options.sessionGapHours * 3600000.0);
    const CampaignResult r = PlaySessionIsolated(options, session, stopAfter, last);
    const int wonBefore = total.Won();
    total.levels.insert(total.levels.end(), r.levels.begin(), r.levels.end());
    for (const auto& [k, n] : r.popups) total.popups[k] += n;
    for (const auto& [k, n] : r.screens) total.screens[k] += n;
    total.tutorials.insert(total.tutorials.end(), r.tutorials.begin(), r.tutorials.end());
    total.failures.insert(total.failures.end(), r.failures.begin(), r.failures.end());
    total.errors.insert(total.errors.end(), r.errors.begin(), r.errors.end());
    total.waitedSeconds += r.waitedSeconds;
    total.refills += r.refills;
    total.upgrades += r.upgrades;
    total.bonusRuns += r.bonusRuns;
    total.roomVisits += r.roomVisits;
    total.sessions += 1;
    last.clockMs = total.clockMs = r.clockMs;
    last.endCoins = total.endCoins = r.endCoins;
    last.endGems = total.endGems = r.endGems;
    last.endProgress = total.endProgress = r.endProgress;
    if (total.Won() == wonBefore && r.failures.empty()) total.failures.push_back("a session won nothing");
    if (r.clockMs > 0) {
      std::ofstream out(statePath);
      out << dw::Json{{"clockMs", r.clockMs}, {"endCoins", r.endCoins}, {"endGems", r.endGems},
                      {"endProgress", r.endProgress}, {"sessions", session + 1}}
                 .dump()
          << "\n";
    }
  }
  total.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  return total;
}

}  // namespace autoplay
