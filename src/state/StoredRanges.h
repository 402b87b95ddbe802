#pragma once
// What every stored integer of the game may hold: progress, stock, upgrade steps, flags, countdown
// seconds. Installed into the preference store (GameEconomy does so when it wakes), every read of a key in
// this table comes back within its range, however the save was damaged or edited; see
// engine::PreferenceStore::getInt.
//
//   int low, high;
//   gameStoredRanges().rangeOf("KeyValueOfResturent", low, high);   // 0 to the level file's last level
#include "platform/PreferenceStore.h"

// Far above any stock a player reaches, far enough below the 32-bit end that adding a reward never wraps.
inline constexpr int kMostOfAStock = 1'000'000'000;

const engine::StoredRanges& gameStoredRanges();
