#include "drawing.h"

#include <functional>
#include <sstream>

#include <fmt/format.h>

namespace Bake {
namespace {

constexpr int MaxIncludeDepth = 8;
constexpr auto NotFound = std::string_view::npos;

/// Replaces each stretch from `open` to `close` by what `replace` answers for the text between the two.
std::string ReplaceBetween(std::string_view text, std::string_view open, std::string_view close,
                           const std::function<std::string(std::string_view)>& replace) {
    std::string result;
    for (auto start = text.find(open); start != NotFound; start = text.find(open)) {
        const auto inside = start + open.size();
        const auto end = text.find(close, inside);
        if (end == NotFound) break;
        result.append(text.substr(0, start)).append(replace(text.substr(inside, end - inside)));
        text.remove_prefix(end + close.size());
    }
    return result.append(text);
}

Parameters AttributesOf(std::string_view tag) {
    Parameters attributes;
    for (auto equals = tag.find("=\""); equals != NotFound; equals = tag.find("=\"")) {
        const auto name = tag.find_last_of(" \t\n", equals) + 1;
        const auto value = equals + 2;
        const auto end = tag.find('"', value);
        if (end == NotFound) break;
        attributes.emplace(tag.substr(name, equals - name), tag.substr(value, end - value));
        tag.remove_prefix(end + 1);
    }
    return attributes;
}

std::string_view FromRoot(std::string_view svg) {
    return svg.substr(std::min(svg.find("<svg"), svg.size()));
}

/// Renames a drawing's ids, so that they cannot clash with those of the document that includes it.
std::string WithOwnIds(std::string svg) {
    const std::string prefix = "n" + Digest(svg).substr(0, 8);
    for (const std::string_view mark : {" id=\"", "url(#", "href=\"#"}) {
        svg = ReplaceBetween(svg, mark, "", [&](std::string_view) { return std::string(mark) + prefix; });
    }
    return svg;
}

}  // namespace

std::vector<double> Drawing::Numbers(std::string_view attribute, std::size_t count) const {
    const std::string_view root = FromRoot(svg);
    const Parameters attributes = AttributesOf(root.substr(0, root.find('>')));
    const auto found = attributes.find(std::string(attribute));
    if (found == attributes.end()) return {};

    std::vector<double> numbers(count);
    std::istringstream stream(found->second);
    for (double& number : numbers) {
        if (!(stream >> number) || number < 0) {
            throw FileError(source, fmt::format("{} must hold {} numbers, none negative", attribute, count));
        }
    }
    return numbers;
}

void DrawingLibrary::Define(const std::string& name, std::string pattern, Parameters parameters) {
    definitions[name] = {std::move(pattern), std::move(parameters)};
}

Drawing DrawingLibrary::Expand(const std::string& name, const Parameters& parameters, int depth) const {
    if (const auto found = definitions.find(name); found != definitions.end()) {
        return Expand(found->second.pattern, found->second.parameters, depth);
    }
    const fs::path file = folder / (name + ".svg");
    if (depth > MaxIncludeDepth) throw FileError(file, "includes itself");

    const std::string filled = ReplaceBetween(ReadFile(file), "{{", "}}", [&](std::string_view parameter) {
        const auto found = parameters.find(std::string(parameter));
        if (found == parameters.end()) throw FileError(file, fmt::format("no parameter \"{}\" is given", parameter));
        return found->second;
    });
    return {file, ReplaceBetween(filled, "<include", "/>", [&](std::string_view tag) {
                try {
                    return Include(tag, parameters, depth);
                } catch (const FileError& error) {
                    throw FileError(file, std::string("in an include: ") + error.what());
                }
            })};
}

std::string DrawingLibrary::Include(std::string_view tag, Parameters parameters, int depth) const {
    Parameters attributes = AttributesOf(tag);
    for (const auto& [name, value] : attributes) parameters[name] = value;
    std::string svg = WithOwnIds(std::string(FromRoot(Expand(attributes["src"], parameters, depth + 1).svg)));
    if (!attributes.contains("transform")) return svg;
    return fmt::format("<g transform=\"{}\">{}</g>", attributes["transform"], svg);
}

}  // namespace Bake
