/*
 * Loads SVG sheets with all the sheets they refer to, and cuts single frames of pictures out of
 * them as self-contained documents. Parsing a sheet indexes its ids and shared styles, then opens
 * each file that its references name. Cutting copies the styles and the picture, replaces
 * animations by their values for the frame, strips the file names from references, and copies each
 * target into the defs, where its own references are followed in turn.
 */
#include "bake/pictures/Sheets.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace bake {
namespace {

using namespace std::string_view_literals;

/// "../kit.svg#brass", or "#brass" with no file.
struct Reference {
    std::string file;
    std::string id;
};

template <typename Visit>
void forEachElement(pugi::xml_node root, const Visit& visit) {
    // The parent is visited before its children are listed. The root may be a document, but below
    // it only elements are visited.
    visit(root);
    for (const pugi::xml_node child : root.children()) {
        if (child.type() == pugi::node_element) forEachElement(child, visit);
    }
}

std::string_view trimmed(std::string_view text, std::string_view padding = " \t\r\n") {
    // For text that is all padding the min empties the view; the search below then finds nothing,
    // and npos + 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(padding), text.size()));
    return text.substr(0, text.find_last_not_of(padding) + 1);
}

std::vector<std::string> splitValues(const char* list) {
    std::vector<std::string> values;
    std::istringstream stream(list);
    for (std::string value; std::getline(stream, value, ';');) {
        // Blank entries are dropped, so "0; 5;" gives two values.
        if (!trimmed(value).empty()) values.emplace_back(trimmed(value));
    }
    return values;
}

/// Adds the target to `found` and returns it without its file.
std::string localiseTarget(std::string_view target, std::vector<Reference>& found) {
    const std::size_t hash = target.find('#');
    // A data URL carries its content with it, and a # in it names no element.
    if (hash == std::string_view::npos || target.starts_with("data:")) return std::string(target);
    found.push_back({std::string(target.substr(0, hash)), std::string(target.substr(hash + 1))});
    return std::string(target.substr(hash));
}

std::string localiseUrls(std::string_view text, std::vector<Reference>& found) {
    constexpr std::string_view kOpening = "url(";
    std::string result;
    // Each round consumes the text up to the closing bracket, or to the end if there is none.
    // "url('a.svg#b') red" becomes "url(#b) red", with the quotes gone.
    for (std::size_t start = 0; (start = text.find(kOpening)) != std::string_view::npos;) {
        start += kOpening.size();
        const std::size_t end = std::min(text.find(')', start), text.size());
        result.append(text.substr(0, start));
        result += localiseTarget(trimmed(text.substr(start, end - start), " '\""), found);
        text.remove_prefix(end);
    }
    return result.append(text);
}

bool isLink(std::string_view attributeName) {
    return attributeName == "href" || attributeName == "xlink:href";
}

/// Strips the file from every reference at or below `root`, and returns them as they were.
std::vector<Reference> localise(pugi::xml_node root) {
    std::vector<Reference> found;
    forEachElement(root, [&](pugi::xml_node node) {
        if (node.name() == "style"sv) {
            for (pugi::xml_node text : node.children()) text.set_value(localiseUrls(text.value(), found).c_str());
        }
        for (pugi::xml_attribute attribute : node.attributes()) {
            // A link attribute is a target as a whole, while others may hold url(...) anywhere in
            // their value.
            const auto rewrite = isLink(attribute.name()) ? localiseTarget : localiseUrls;
            attribute.set_value(rewrite(attribute.value(), found).c_str());
        }
    });
    return found;
}

std::set<std::string> filesReferredTo(const pugi::xml_document& document) {
    // Localising rewrites what it walks, so it works on a copy; the sheet itself must keep the
    // file names for the later cutting.
    pugi::xml_document scratch;
    scratch.reset(document);
    std::vector<Reference> references = localise(scratch);
    forEachElement(document, [&](pugi::xml_node node) {
        if (!isLink(node.attribute("attributeName").value())) return;
        // The targets of an animated link stand in its list of values, where localise does not
        // look. Only the collected references matter here, not the returned text.
        for (const auto& value : splitValues(node.attribute("values").value())) localiseTarget(value, references);
    });
    std::set<std::string> files;
    for (const Reference& reference : references) {
        if (!reference.file.empty()) files.insert(reference.file);
    }
    return files;
}

pugi::xml_attribute ensureAttribute(pugi::xml_node node, const char* name) {
    const pugi::xml_attribute attribute = node.attribute(name);
    return attribute ? attribute : node.append_attribute(name);
}

/// Replaces every animation at or below `root` with its value for the frame.
void pose(pugi::xml_node root, int frame) {
    // Collected first, because removing nodes during the walk would disturb it.
    std::vector<pugi::xml_node> animations;
    forEachElement(root, [&](pugi::xml_node node) {
        if (node.name() == "animate"sv || node.name() == "animateTransform"sv) animations.push_back(node);
    });
    for (const pugi::xml_node animation : animations) {
        const auto values = splitValues(animation.attribute("values").value());
        if (values.empty()) throw std::runtime_error(fmt::format("an <{}> has no values", animation.name()));
        // Frames beyond the list start over: with 3 values, frame 4 takes the one at index 1.
        std::string value = values[frame % values.size()];
        pugi::xml_attribute target =
            ensureAttribute(animation.parent(), animation.attribute("attributeName").as_string("transform"));
        if (animation.name() == "animateTransform"sv) {
            // A sum is appended to the present transform, so "scale(2)" with a rotation of 45
            // becomes "scale(2) rotate(45)", and several sums add up in document order. Otherwise
            // the old transform is replaced.
            value = fmt::format("{} {}({})", animation.attribute("additive").value() == "sum"sv ? target.value() : "",
                                animation.attribute("type").as_string("translate"), value);
        }
        target.set_value(std::string(trimmed(value)).c_str());
        animation.parent().remove_child(animation);
    }
}

/// The sheet and all that it draws on, each after those that it draws on itself.
std::vector<const Sheet*> familyOf(const Sheet& sheet) {
    std::vector<const Sheet*> family;
    std::set<const Sheet*> seen;
    const auto add = [&](const auto& self, const Sheet* member) -> void {
        // Marked before its imports are followed, so sheets that import each other do not recurse
        // forever.
        if (!seen.insert(member).second) return;
        for (const Sheet* import : member->imports) self(self, import);
        family.push_back(member);
    };
    add(add, &sheet);
    return family;
}

/// Builds one frame's document by copying the picture and then whatever the copies refer to.
class Cutter {
public:
    Cutter(const Sheet& sheet, pugi::xml_node picture, int frame) : frame(frame) {
        pugi::xml_node root = document.append_child("svg");
        for (const pugi::xml_attribute inherited : sheet.document.document_element().attributes()) {
            root.append_copy(inherited);
        }
        // The new document has the picture's size, and the sheet's own viewBox would scale or
        // shift what is drawn in it.
        root.remove_attribute("viewBox");
        ensureAttribute(root, "xmlns") = "http://www.w3.org/2000/svg";
        for (const char* side : {"width", "height"}) ensureAttribute(root, side) = picture.attribute(side).value();
        ensureAttribute(root, "xmlns:xlink") = "http://www.w3.org/1999/xlink";
        defs = root.append_child("defs");

        forEachElement(picture, [&](pugi::xml_node node) { ownIds.insert(node.attribute("id").value()); });
        // Imported sheets come first in the family, so at equal specificity the rules of the
        // importing sheet win.
        for (const Sheet* member : familyOf(sheet)) {
            for (const pugi::xml_node style : member->styles) copy(*member, style, defs);
        }
        pugi::xml_node placed = copy(sheet, picture, root, true);
        // The position belongs to the sheet's layout; without it the picture sits at the origin of
        // its own document.
        for (const char* name : {"x", "y", "data-file", "data-frames"}) placed.remove_attribute(name);
    }

    std::string text() const {
        std::ostringstream stream;
        // Raw output adds no indentation, which could show up as spaces within a text.
        document.save(stream, "", pugi::format_raw);
        return stream.str();
    }

private:
    pugi::xml_node copy(const Sheet& home, pugi::xml_node original, pugi::xml_node parent, bool isPicture = false) {
        const pugi::xml_node copied = parent.append_copy(original);
        // Posing comes before localising, so that a link set by an animation is followed to this
        // frame's target.
        pose(copied, frame);
        for (const Reference& reference : localise(copied)) {
            // What the picture defines itself has already been copied with it, and a second copy
            // would repeat the id.
            if (!(isPicture && reference.file.empty() && ownIds.contains(reference.id))) bringIn(home, reference);
        }
        return copied;
    }

    void bringIn(const Sheet& from, const Reference& reference) {
        const Sheet& home = homeOf(from, reference);
        // The id is entered before its element is copied, so elements that refer to each other are
        // brought in once and the recursion ends. One document has room for one meaning of an id,
        // hence the error when a second sheet claims it.
        const auto [brought, isNew] = homesById.try_emplace(reference.id, &home);
        if (isNew) copy(home, home.nodesById.at(reference.id), defs);
        if (brought->second != &home) {
            throw std::runtime_error(fmt::format("#{} means one thing in {} and another in {}", reference.id,
                                                 home.file.string(), brought->second->file.string()));
        }
    }

    static const Sheet& homeOf(const Sheet& from, const Reference& reference) {
        // A reference without a file means its own sheet first, then the first member of the
        // family that has the id. With a file, the path is taken from the referring sheet's
        // folder, and only that sheet will do.
        if (reference.file.empty() && from.nodesById.contains(reference.id)) return from;
        const fs::path named = (from.file.parent_path() / reference.file).lexically_normal();
        for (const Sheet* member : familyOf(from)) {
            if ((reference.file.empty() || member->file == named) && member->nodesById.contains(reference.id)) {
                return *member;
            }
        }
        throw std::runtime_error(
            fmt::format("{}#{} is not defined (used in {})", reference.file, reference.id, from.file.string()));
    }

    int frame;
    pugi::xml_document document;
    pugi::xml_node defs;
    std::set<std::string> ownIds;
    std::map<std::string, const Sheet*> homesById;
};

}  // namespace

const Sheet& Sheets::open(const fs::path& file) {
    // The absolute, normalised path is the key, so different relative spellings lead to the same
    // sheet.
    const auto known = sheetsByFile.find(fs::absolute(file).lexically_normal());
    return known != sheetsByFile.end() ? known->second : parse(file, readFile(file));
}

const Sheet& Sheets::parse(const fs::path& file, const std::string& text) {
    const fs::path key = fs::absolute(file).lexically_normal();
    pugi::xml_document document;
    // White space is kept because it separates the spans of a text.
    const auto parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) {
        const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, parsed.offset), '\n');
        throw std::runtime_error(fmt::format("{} line {}: {}", key.filename().string(), line, parsed.description()));
    }

    // Entered before its imports are read, since sheets may refer to each other.
    Sheet& sheet = sheetsByFile[key] = Sheet{key, std::move(document), {}, {}, {}};
    forEachElement(sheet.document, [&](pugi::xml_node node) {
        // If an id occurs twice, the first element keeps it.
        if (const auto id = node.attribute("id")) sheet.nodesById.try_emplace(id.value(), node);
        // A style inside a picture belongs to that picture alone.
        const pugi::xml_node owner = node.parent().name() == "defs"sv ? node.parent().parent() : node.parent();
        if (node.name() == "style"sv && owner == sheet.document.document_element()) sheet.styles.push_back(node);
    });
    for (const std::string& other : filesReferredTo(sheet.document)) {
        // This can add entries while the reference to this sheet is in use, and imports keep
        // pointers to them, so the container must not move its entries.
        sheet.imports.push_back(&open(key.parent_path() / other));
    }
    return sheet;
}

std::string cutOut(const Sheet& sheet, pugi::xml_node picture, int frame) {
    return Cutter(sheet, picture, frame).text();
}

}  // namespace bake
