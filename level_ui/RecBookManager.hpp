#pragma once
#include <vector>

#include "core/Singleton.hpp"
#include "data/RECEIPE_ID.hpp"

// The recipe book of a running level.
class RecBookManager : public Singleton<RecBookManager> {
 public:
  std::vector<RECEIPE_ID> recipeList;  // the level's recipes, first seen first

  void Reset();
  void AddReceipeToList(RECEIPE_ID recId);
  virtual void setList();
  // The book's close button, and the back key while the book is open.
  void CloseRecipeBook();
};
