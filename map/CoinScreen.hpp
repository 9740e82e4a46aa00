#pragma once
#include "core/Singleton.hpp"

// The coin screen of the map; it has no behaviour of its own.
class CoinScreen : public Singleton<CoinScreen> {};
