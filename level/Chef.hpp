#pragma once
#include <vector>

#include "core/Singleton.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/StateMachineBehaviour.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "level/Customer.hpp"
#include "level/HandObject.hpp"
#include "level/Machine.hpp"

class RecipeHandler;

// One queued target of the chef: a kitchen part or a customer. It refers to
// scene objects and owns neither; a destroyed one counts as absent.
class ChefQueueObject {
 public:
  ChefQueueObject() = default;
  explicit ChefQueueObject(Machine& machine) : machineQuedObject(&machine) {}
  explicit ChefQueueObject(Customer& customer) : customerQuedObject(&customer) {}

  dw::Ref<Machine> machineQuedObject;
  dw::Ref<Customer> customerQuedObject;

  bool IsCustomer() const { return static_cast<bool>(customerQuedObject); }
  // Whether the target's object still exists.
  bool Exists() const { return IsCustomer() || static_cast<bool>(machineQuedObject); }
  // Where the chef stands to work there.
  dw::Vector3 TargetPosition() const;
  // The target's component (customer or machine); nullptr when gone.
  dw::Component* QuedObject() const;
  const dw::Ref<Machine>& MachineQuedObject() const { return machineQuedObject; }
  const dw::Ref<Customer>& CutomerQuedObject() const { return customerQuedObject; }
};

// The chef of a level: serves its queue of targets first in, first out,
// walking to each and letting it act on the two hands on arrival.
class Chef : public Singleton<Chef> {
 public:
  static constexpr int IDOL = 0;
  static constexpr int WALK = 1;
  static constexpr int BACK_WALK = 2;
  static constexpr int HAPPY = 3;
  static constexpr int ANGRY = 4;

  int state = IDOL;
  int leftHandPriority = 0;
  int rightHandPriority = 0;
  HandObject leftHandObject;
  HandObject rightHandObject;

  // Configured: the drawn hands, their dish views (the first is used), the
  // animators of the figure (the first is driven) and the chef's figures.
  dw::Ref<dw::GameObject> leftHand;
  dw::Ref<dw::GameObject> rightHand;
  std::vector<dw::Ref<RecipeHandler>> leftHandRecipeHandler;
  std::vector<dw::Ref<RecipeHandler>> rightHandRecipeHandler;
  std::vector<dw::Ref<dw::Animator>> chefFrontAnimator;
  std::vector<dw::Ref<dw::GameObject>> chefObjects;
  // Configured: the body parts that wear the player's outfit.
  dw::Ref<dw::SpriteRenderer> upperBody, lowerBody, leftHandUpper, leftHandLower, rightHandUpper, rightHandLower,
      rightLegUpper, rightLegLower, rightLegFeet, leftLegUpper, leftLegLower, leftLegFeet, leftLegFeet2, skirts,
      frontHair, backHair, hatObj, googlesObj;

  bool move = false;
  std::vector<ChefQueueObject> chefQueueObjectsList;
  ChefQueueObject currentSelectedTarget;
  float walkSpeed = 10;
  HandObject handObject;  // spare record of a swap
  int tempPriority = 0;
  float CheflocalScale = 1;  // configured; its sign against the x scale gives the facing
  bool flipped = false;

  int State() const { return state; }
  void State(int value) { state = value; }

  // Queue a kitchen part (clickId: the tapped sub-part, or NONE) or a customer.
  void AddTarget(Machine& quedObject, CLICKED_IDS clickId);
  void AddTarget(Customer& quedObject);

  bool IsChefFree() const { return leftHandObject.IsEmpty() || rightHandObject.IsEmpty(); }
  void SetLeftHandValues(RECEIPE_ID id, int quality);
  void SetRightHandValues(RECEIPE_ID id, int quality);
  void ResetLeftHandValues();
  void ResetRightHandValues();
  void ResetHandValues();
  HandObject& getLeftHandObject() { return leftHandObject; }
  HandObject& getRightHandObject() { return rightHandObject; }
  int getLeftHandPriority() const { return leftHandPriority; }
  int getRightHandPriority() const { return rightHandPriority; }
  bool IsWalking() const { return move; }
  void SetStateToIdol();

  // The end of a level.
  void SetWinAnim();
  void SetLooseAnim();

  void ResetChef();
  void AssignCharacterImage();
  void FlipHand();

  void Start() override;
  void Update() override;

 private:
  void SelectTarget();
  bool IsAtSamePosition(const ChefQueueObject& next) const;
  void MoveToTarget(const ChefQueueObject& selectedTarget, bool _IsAtSamePosition);
  void PerformChefWorkAtTargetLocation();
  void CheckForHandOperations();
  void StopAtVanishedTarget();
  void setPrority();
  void EndAnimation(int chefState);
  dw::Animator* FrontAnimator() const;
  RecipeHandler* FirstView(const std::vector<dw::Ref<RecipeHandler>>& views) const;
  void Redraw();
  dw::Routine SetStateToWalk();
  dw::Routine SetHeroAnim();

  // While a customer takes dishes: the hands it empties are redrawn once, as
  // the visit ends, rather than at each dish.
  bool servingCustomer_ = false;
};

// Put on states of the chef's animator: leaving such a state returns the
// pose to idle.
class ChefBehaviour : public dw::StateMachineBehaviour {
 public:
  void OnStateExit(dw::Animator& animator, const dw::AnimatorStateInfo& state) override;
};
