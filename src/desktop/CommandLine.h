#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

/// The `--name value` options of a program. Whatever is wrong with them is thrown as std::runtime_error.
class CommandLine {
public:
    CommandLine(int argc, char** argv, std::initializer_list<std::string_view> names, std::string_view usage);

    /// `--size WxH`, which stands for the device's screen.
    engine::Size screen() const;
    /// Empty if the option was not given.
    std::filesystem::path path(std::string_view name) const;

private:
    std::map<std::string_view, std::string_view> values_;
};
