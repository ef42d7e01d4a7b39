/*
 * Helpers for finding nodes by name, drawing random numbers, testing text, and reading the
 * device's language and the build's settings. The lookups rest on one filter that goes a single
 * level down; the deeper ones feed its result back into it.
 */
#include "core/Utils.h"

#include <cstdlib>
#include <sstream>

#include "core/Globals.h"
#include "core/Settings.h"
#include "engine/Platform.h"
#include "engine/graphics/TextureCache.h"

using namespace engine;

namespace {

enum class Match { Whole, Part };

// An empty list here leaves every later level empty, so a wrong root name needs no test further
// on.
NodeList rootIfNamed(Node* root, const char* name) {
    return !name || root->name() == name ? NodeList{root} : NodeList{};
}

// Results come parent by parent, in the order of the children.
NodeList childrenNamed(const NodeList& parents, Match match, std::string_view name) {
    NodeList found;
    for (const auto& parent : parents) {
        for (const auto& child : parent->children()) {
            const std::string& own = child->name();
            if (match == Match::Whole ? own == name : own.find(name) != std::string::npos) found.push_back(child);
        }
    }
    return found;
}

}  // namespace

Texture* getTxr(std::string_view path) {
    return textures().load(path);
}

int randNum(int n) {
    // The case of 0 is apart because a remainder by zero is undefined.
    return n == 0 ? 0 : std::rand() % n;
}

NodeList collect1LevelChildrenByName(Node* root, const char* rootName, std::string_view part) {
    return childrenNamed(rootIfNamed(root, rootName), Match::Part, part);
}

NodeList collect2LevelChildrenByName(Node* root, const char* rootName, std::string_view name1, std::string_view part2) {
    return childrenNamed(childrenNamed(rootIfNamed(root, rootName), Match::Whole, name1), Match::Part, part2);
}

NodeList collect3LevelChildrenByName(Node* root, const char* rootName, std::string_view name1, std::string_view part2,
                                     std::string_view part3) {
    return childrenNamed(collect2LevelChildrenByName(root, rootName, name1, part2), Match::Part, part3);
}

void getSysLanguageAndSetGVal() {
    global_isCnSys = deviceLanguage() == Language::Chinese;
}

bool isNumber(const std::string& text) {
    std::istringstream stream(text);
    double number = 0;
    char rest = 0;
    // The first read takes the number; the second skips blanks and has to find nothing. So "12 "
    // passes, while "12 k" and blank text fail.
    return (stream >> number) && !(stream >> rest);
}

std::string getDownloadPageLink(int index) {
    const auto& pages = settings().storePages;
    return index >= 0 && index < std::ssize(pages) ? pages[index] : settings().downloadPage;
}
