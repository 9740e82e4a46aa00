#pragma once

// The outfit kinds.
enum class ConfirmationPopUpType : int { None = -1, DRESS = 0, HAIR = 1, HAT = 2, GOGGLE = 3 };
