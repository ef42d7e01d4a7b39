// Helpers over the store, which may hold any value under any key.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Store.h"

/// The pattern with `number` in place of its first "%d". Nothing else in it has a meaning.
std::string formatKey(std::string_view pattern, int number);

/// The sum, held within the range of int.
int saturatingAdd(int value, int amount);
/// Adds to a stored integer, absent being 0, and returns the new value. The amount may be negative.
int addToStored(std::string_view key, int amount = 1);

/// Stores the wall clock's time.
void storeTimeNow(std::string_view key);
/// Unix seconds; nothing if the key is absent or its text is no number.
std::optional<std::int64_t> storedTime(std::string_view key);
