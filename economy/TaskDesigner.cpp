#include "economy/TaskDesigner.hpp"

// No task is set up yet, so there is nothing to set up or count.
void TaskDesigner::Init() {}
void TaskDesigner::IncrementObjectiveCount(TASK_ID, RECEIPE_ID, POWERUP_ID, int) {}
void TaskDesigner::SetDailyTaskCount() {}
// The tasks themselves come with the daily tasks; until then none is open.
bool TaskDesigner::IsTaskAvailable() { return false; }
bool TaskDesigner::IsAutoOpenTaskMenu() { return false; }

DISHWOLD_COMPONENT(TaskDesigner);
