#pragma once
// The id enumerations of recipes, foods and machine kinds.
#include "data/DesignIds.hpp"
