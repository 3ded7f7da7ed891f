/*
 * Reads an image's width and height from its raw bytes without decoding it. A PNG gives them from
 * its header; otherwise the first svg tag is searched, its width and height attributes first and
 * then its viewBox. An empty result means that neither form gave a usable size.
 */
#include "engine/ui/SpriteSize.h"

#include <cstdlib>
#include <string>

namespace engine::ui {

namespace {

std::optional<float> Attribute(std::string_view tag, std::string_view name) {
    std::size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        // Requires whitespace or the start of the tag before the name, so `stroke-width` is not
        // taken for `width`.
        const bool wordStart = at == 0 || tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t';
        const std::size_t eq = at + name.size();
        if (wordStart && eq + 1 < tag.size() && tag[eq] == '=' && (tag[eq + 1] == '"' || tag[eq + 1] == '\'')) {
            const std::string value(tag.substr(eq + 2, tag.find(tag[eq + 1], eq + 2) - eq - 2));
            char* end = nullptr;
            const float number = std::strtof(value.c_str(), &end);
            // Parsing stops at the first character that is not part of a number, so `24px` gives
            // 24; zero, negative or non-numeric values count as absent.
            if (end != value.c_str() && number > 0) {
                return number;
            }
            return std::nullopt;
        }
        at = eq;
    }
    return std::nullopt;
}

}  // namespace

std::optional<glm::vec2> ReadSpriteSize(std::string_view bytes) {
    constexpr std::string_view png = "\x89PNG\r\n\x1a\n";
    // The header's width and height take up bytes 16 to 23, so 24 bytes are enough to read both.
    if (bytes.substr(0, png.size()) == png && bytes.size() >= 24) {
        auto word = [&](std::size_t at) {
            std::uint32_t value = 0;
            for (std::size_t i = 0; i < 4; ++i) {
                // PNG stores numbers with the highest byte first, so earlier bytes are shifted up.
                value = (value << 8U) | static_cast<unsigned char>(bytes[at + i]);
            }
            return static_cast<float>(value);
        };
        return glm::vec2(word(16), word(20));
    }
    const std::size_t start = bytes.find("<svg");
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view tag = bytes.substr(start, bytes.find('>', start) - start);
    auto width = Attribute(tag, "width");
    auto height = Attribute(tag, "height");
    // One attribute alone is not enough; the viewBox then supplies both sizes.
    if (width && height) {
        return glm::vec2(*width, *height);
    }
    const std::size_t box = tag.find("viewBox=");
    if (box != std::string_view::npos && box + 9 < tag.size()) {
        // Skips `viewBox=` and its opening quote, 9 characters. The copy gives strtof the
        // terminating zero that a view lacks.
        const std::string values(tag.substr(box + 9));
        float numbers[4] = {};
        const char* p = values.c_str();
        for (float& number : numbers) {
            char* end = nullptr;
            // A failed parse yields 0 and does not advance, so a short list leaves zeros that the
            // check below rejects. `0 0 64 32` gives 64 by 32.
            number = std::strtof(p, &end);
            p = end;
            while (*p == ',' || *p == ' ') {
                ++p;
            }
        }
        if (numbers[2] > 0 && numbers[3] > 0) {
            return glm::vec2(numbers[2], numbers[3]);
        }
    }
    return std::nullopt;
}

}  // namespace engine::ui
