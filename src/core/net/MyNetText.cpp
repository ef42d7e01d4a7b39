// The text formats of the maker's server.
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include <fmt/format.h>

#include "core/net/MyNet.h"
#include "engine/base/Numbers.h"

namespace {

// The characters that go out as they are. Apart from the space, the rest become %XX, other letters
// and digits included: "Sam=1" turns into "Sa%6D=%31".
constexpr std::string_view kUnescaped = "SsHhAaOoWw0.-_*=&";
constexpr std::size_t kMaxEncodedLength = 3997;
constexpr int kLastProperty = 7;

}  // namespace

std::string MyNet::urlEncode(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        // Text left over at exactly 3997 characters is cut off, while an escape that steps past
        // the limit, as from 3995 to 3998, gives an empty result.
        if (encoded.size() == kMaxEncodedLength) break;
        if (byte == ' ') {
            encoded += '+';
        } else if (kUnescaped.find(byte) != std::string_view::npos) {
            encoded += byte;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
        if (encoded.size() > kMaxEncodedLength) return {};
    }
    return encoded;
}

std::string MyNet::urlDecode(std::string_view reply) {
    const std::string payload = getStrFromHtml("_:Del1:_", "_:Del2:_", reply);
    std::string decoded;
    for (std::size_t at = 0; at < payload.size(); ++at) {
        if (payload[at] == '%') {
            // A % at the very end has no digits after it and adds nothing. A + is not turned back
            // into a space.
            decoded += hex2Str(payload.substr(at + 1, 2));
            at += 2;
        } else {
            decoded += payload[at];
        }
    }
    // A decoded zero byte ends the text, so "ab%00cd" gives "ab".
    return decoded.substr(0, decoded.find('\0'));
}

std::string MyNet::hex2Str(std::string_view digits) {
    std::string bytes;
    for (std::size_t at = 0; at < digits.size(); at += 2) {
        bytes += static_cast<char>(std::strtol(std::string(digits.substr(at, 2)).c_str(), nullptr, 16));
    }
    return bytes;
}

MyNet::Strings MyNet::explodeStr(std::string_view text, char separator) {
    Strings pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        // Pieces are numbered without the empty ones: "7,,9" puts 9 at index 1.
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string MyNet::getStrFromHtml(std::string_view start, std::string_view end, std::string_view text) {
    const std::size_t first = text.find(start);
    if (first == std::string_view::npos) return {};
    // Looking for the end only behind the start lets both be the same key: "K:abcK:" gives "abc",
    // and a lone "K:" gives nothing.
    text.remove_prefix(first + start.size());
    const std::size_t last = text.rfind(end);
    return last == std::string_view::npos ? "" : std::string(text.substr(0, last));
}

std::string MyNet::getStrFromRespone(std::string_view key, std::string_view text) {
    return getStrFromHtml(key, key, text);
}

// The server hides each digit of its time by adding the digit's position and a fixed offset to it.
std::optional<std::int64_t> MyNet::serverTimeOf(std::string_view reply, int offset) {
    constexpr std::string_view kFrame = "QEV01";
    std::string hidden = getStrFromRespone(kFrame, reply);
    // getStrFromRespone reaches to the last frame, so frames in between are still in the text and
    // would be read as digits.
    for (auto at = hidden.find(kFrame); at != std::string::npos; at = hidden.find(kFrame, at)) {
        hidden.erase(at, kFrame.size());
    }
    if (hidden.empty()) return std::nullopt;
    std::string digits;
    // With offset 40, the codes 41 and 48 give 41 - 0 - 40 = 1 and 48 - 1 - 40 = 7, so "17". Each
    // code adds one character, which keeps the size of digits equal to the position.
    for (const unsigned char code : hidden) digits += std::to_string(code - std::ssize(digits) - offset).front();
    return engine::leadingNumber<std::int64_t>(digits);
}

std::string MyNet::findUserPropValByUuid(std::string_view uuid, const std::vector<Strings>& rows, int property) {
    // The id may stand in any column of a row, not just the first.
    const auto holdsId = [uuid](const Strings& row) { return std::ranges::find(row, uuid) != row.end(); };
    const auto row = std::find_if(rows.rbegin(), rows.rend(), holdsId);
    property = std::min(property, kLastProperty);
    return row != rows.rend() && property >= 0 && property < std::ssize(*row) ? (*row)[property] : "";
}

std::string MyNet::setToLower(std::string text) {
    // std::tolower is defined for EOF and the values of unsigned char, so a negative char must be
    // cast first.
    for (char& byte : text) byte = static_cast<char>(std::tolower(static_cast<unsigned char>(byte)));
    return text;
}

std::string MyNet::setToUpper(std::string text) {
    for (char& byte : text) byte = static_cast<char>(std::toupper(static_cast<unsigned char>(byte)));
    return text;
}

void MyNet::var_dump(const Strings& texts) {
    for (const std::string& text : texts) fmt::print("{} ", text);
    fmt::print("\n");
    // Flushed so that the line shows at once even where stdout is buffered.
    std::fflush(stdout);
}
