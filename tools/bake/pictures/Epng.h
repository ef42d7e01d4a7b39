#pragma once

#include <string>
#include <string_view>

namespace bake {

/// Repacks a well-formed PNG as ".epng": the chunks' payloads in the clear, then their encrypted index.
std::string encryptPng(std::string_view png, std::string_view key);

}  // namespace bake
