/*
 * Splits a map text into lines and hands each to the first directive whose keyword equals its
 * first word, passing over lines that no reader takes.
 */
#include "sim/map/map_text.h"

#include "sim/map/segments.h"

namespace brisvane {

ParsedMap parse_map_text(std::string_view text) {
    ParsedMap parsed;
    for (const std::string_view line : split(text, '\n')) {
        parse_map_line(parsed, line);
        // Checked after each line, so a text that makes too many obstacles is stopped early.
        check_item_count(parsed.map.obstacles.size());
    }
    return parsed;
}

bool parse_map_line(ParsedMap& parsed, std::string_view line) {
    const std::vector<std::string_view> tokens = split_words(before_comment(line));
    if (tokens.empty()) return true;
    for (const std::span<const Directive> directives : {scenery_directives(), layout_directives()}) {
        const auto found = std::ranges::find(directives, tokens[0], &Directive::keyword);
        if (found != directives.end()) return found->read(parsed, Arguments(Words(tokens).subspan(1)));
    }
    return false;
}

}  // namespace brisvane
