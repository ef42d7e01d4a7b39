#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class AudioDevice;
class Files;
class JavaSide;

enum class Language { English, Chinese, Other };

/// Everything that differs between the desktop program, the driver and the tests. The game above is the same.
struct Platform {
    Size screen{1280, 720};                             ///< the device's screen, in pixels
    std::vector<std::filesystem::path> assetFolders{};  ///< searched in this order
    std::filesystem::path dataFolder{};                 ///< for the store; with none, nothing is saved
    Language language = Language::English;
    /// The same input must give the same frames, however fast the machine is.
    bool isRepeatable = false;
    std::function<std::int64_t()> wallClock{};                        ///< the system's, if not given
    std::function<std::unique_ptr<AudioDevice>(Files&)> openAudio{};  ///< silence, if not given
    JavaSide* java = nullptr;                                         ///< outlives the engine
};

/// Seconds since 1970, UTC.
std::int64_t wallClock();
Language deviceLanguage();
/// From a language code such as "zh", or a tag that starts with one, such as "zh-CN" or "zh_TW".
Language languageOfCode(std::string_view code);

}  // namespace engine
