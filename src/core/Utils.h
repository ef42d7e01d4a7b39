#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

/// From the texture cache, loaded on a miss; null if it cannot be.
engine::Texture* getTxr(std::string_view path);

/// From 0 to n - 1, and 0 for n = 0. All of the game's chance comes from here, and every launch draws the same.
int randNum(int n);

using NodeList = std::vector<engine::Ref<engine::Node>>;

// Each finds nothing unless `rootName` is null or the root's name. A `name` must match whole, a `part` anywhere.
NodeList collect1LevelChildrenByName(engine::Node* root, const char* rootName, std::string_view part);
NodeList collect2LevelChildrenByName(engine::Node* root, const char* rootName, std::string_view name1,
                                     std::string_view part2);
NodeList collect3LevelChildrenByName(engine::Node* root, const char* rootName, std::string_view name1,
                                     std::string_view part2, std::string_view part3);

/// Sets `global_isCnSys` from the device's language.
void getSysLanguageAndSetGVal();
/// Whether the text is one decimal number, with nothing but blanks around it.
bool isNumber(const std::string& text);
/// 0 to 3 are store pages, 1 being this game's; any other index is the maker's download page.
std::string getDownloadPageLink(int index);

// Places for a developer to hang debugging aids on.
inline void setTestLine(engine::Node*) {}
inline void printInfo(engine::Node*, const char* /*label*/) {}
inline void var_dump(const std::vector<std::string>&) {}
