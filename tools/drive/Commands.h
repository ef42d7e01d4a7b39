#pragma once

#include <string>

#include "drive/Driver.h"

namespace drive {

/// Carries out one line of the driver's language, and answers with one line of JSON.
std::string execute(Driver& driver, const std::string& line);

}  // namespace drive
