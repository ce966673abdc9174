#pragma once

#include <map>
#include <optional>

#include "files.h"

namespace Bake {

/// A self-contained SVG document.
struct Drawing {
    fs::path source;  ///< The file to blame for a fault.
    std::string svg;

    /// The numbers in an attribute of the root element; empty when it is absent, and else exactly `count`.
    std::vector<double> Numbers(std::string_view attribute, std::size_t count) const;
};

using Parameters = std::map<std::string, std::string>;

/// Reads the drawings of the art folder and resolves the two things that they may use beyond SVG:
/// `<include src="parts/felt" transform="..." light="#1B7F5F"/>` stands for another drawing, and `{{light}}` for a
/// parameter given by the includes above it.
class DrawingLibrary {
public:
    explicit DrawingLibrary(fs::path folder) : folder(std::move(folder)) {}

    const fs::path& Folder() const { return folder; }

    /// Makes `name` a drawing that has no file of its own: the drawing `pattern` with these parameters.
    void Define(const std::string& name, std::string pattern, Parameters parameters);

    /// `name` is a path below the folder, without ".svg".
    Drawing Load(const std::string& name) const { return Expand(name, {}, 0); }

private:
    struct Definition {
        std::string pattern;
        Parameters parameters;
    };

    Drawing Expand(const std::string& name, const Parameters& parameters, int depth) const;
    std::string Include(std::string_view tag, Parameters parameters, int depth) const;

    fs::path folder;
    std::map<std::string, Definition> definitions;
};

}  // namespace Bake
