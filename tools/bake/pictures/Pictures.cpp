/*
 * Plans one render job for each frame of the top-level pictures that carry a data-file attribute.
 * All art files share one Sheets, so a sheet that several others import is parsed once.
 */
#include "bake/pictures/Pictures.h"

#include <stdexcept>

#include <fmt/format.h>

#include "bake/pictures/Render.h"
#include "bake/pictures/Sheets.h"

namespace bake {
namespace {

constexpr std::string_view kFrameMark = "####";

void addFrames(const Sheet& sheet, pugi::xml_node picture, std::vector<Job>& jobs) {
    const std::string pattern = picture.attribute("data-file").value();
    const std::size_t mark = pattern.find(kFrameMark);
    const int frames = picture.attribute("data-frames").as_int(1);
    // A missing size reads as 0 and is refused too.
    if (picture.attribute("width").as_int() < 1 || picture.attribute("height").as_int() < 1) {
        throw std::runtime_error(pattern + " needs a width and a height");
    }
    // Without the mark, several frames would all get the same output name.
    if (frames < 1 || (frames > 1 && mark == std::string::npos)) {
        throw std::runtime_error(fmt::format("{} cannot name {} frames", pattern, frames));
    }
    for (int frame = 0; frame < frames; ++frame) {
        std::string output = pattern;
        // Frame 7 of "walk_####.png" becomes "walk_0007.png".
        if (mark != std::string::npos) output.replace(mark, kFrameMark.size(), fmt::format("{:04}", frame));
        try {
            jobs.push_back(renderJob(output, cutOut(sheet, picture, frame)));
        } catch (const std::runtime_error& error) {
            // Errors from the cutting do not know the output, so its name is put in front.
            throw std::runtime_error(fmt::format("{}: {}", output, error.what()));
        }
    }
}

}  // namespace

void planPictures(const fs::path& sources, Plan& plan) {
    Sheets sheets;
    for (const fs::path& file : filesBelow(sources / "art", ".svg")) {
        // The function borrows the sheets and the loop's file, so it has to run before either is
        // gone.
        plan.add(file, [&] {
            const Sheet& sheet = sheets.open(file);
            std::vector<Job> jobs;
            for (const pugi::xml_node picture : sheet.document.document_element().children("svg")) {
                if (picture.attribute("data-file")) addFrames(sheet, picture, jobs);
            }
            return jobs;
        });
    }
}

void planFont(const fs::path& /*sources*/, Plan& plan) {
    plan.add(FONT_FILE, [] { return std::vector{readyJob("Sansation_Bold.ttf", readFile(FONT_FILE))}; });
}

}  // namespace bake
