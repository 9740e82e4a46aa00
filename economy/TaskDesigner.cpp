#include "economy/TaskDesigner.hpp"

// No task is set up yet, so there is nothing to count.
void TaskDesigner::IncrementObjectiveCount(TASK_ID, RECEIPE_ID, POWERUP_ID, int) {}

DISHWOLD_COMPONENT(TaskDesigner);
