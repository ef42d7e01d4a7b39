#pragma once

#include <map>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "bake/Files.h"

namespace bake {

/// An SVG source: pictures laid side by side, and the drawings and styles that they share.
struct Sheet {
    fs::path file;
    pugi::xml_document document;
    std::map<std::string, pugi::xml_node> nodesById;
    std::vector<pugi::xml_node> styles;
    std::vector<const Sheet*> imports;  ///< the other sheets that it refers to
};

/// Reads sheets, each of them once, along with those that they refer to. Faults are thrown.
class Sheets {
public:
    const Sheet& open(const fs::path& file);

    /// A sheet that is not on disk; `file` is what its references are relative to.
    const Sheet& parse(const fs::path& file, const std::string& text);

private:
    std::map<fs::path, Sheet> sheetsByFile;
};

/// One frame of a picture as a document of its own: posed, and holding only the drawings that it really uses, so
/// that it changes exactly when the picture does.
std::string cutOut(const Sheet& sheet, pugi::xml_node picture, int frame);

}  // namespace bake
