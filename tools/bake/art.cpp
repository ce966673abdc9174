/*
 * Reads the art folder into bundles of sprites and templates, and plans the pictures that stay
 * outside them. ReadArt and PlanLoosePictures each use a drawing library of their own and define
 * the card faces in it first, because later drawings may include a card. Names are paths relative
 * to the art folder without their extension, and the library finds a drawing by that name.
 */
#include "art.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "json_file.h"
#include "picture.h"

namespace Bake {
namespace {

// ReadArt skips these folders and PlanLoosePictures walks them, so a name added here moves from
// the bundles to the loose pictures.
constexpr std::array ServedFolders{"storage", "web"};
constexpr std::array Ranks{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
constexpr std::array Suits{"C", "D", "H", "S"};

std::string Lower(std::string text) {
    // The unsigned parameter matters: std::tolower is undefined for a negative char other than
    // EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

std::string DrawingName(const DrawingLibrary& library, const fs::path& file) {
    return file.lexically_relative(library.Folder()).replace_extension().string();
}

/// The drawing in parts/cards/ that fills a face beside its index.
std::string FigureOf(std::string_view rank) {
    if (rank == "A") return "ace";
    if (rank == "J") return "jack";
    if (rank == "Q") return "queen";
    return rank == "K" ? "king" : "number";
}

void AddDeck(Bundles& bundles, DrawingLibrary& library, const std::string& theme, const Json& deck) {
    for (const std::string suit : Suits) {
        Parameters parameters = deck.at("card").get<Parameters>();
        // A merge adds only the keys that are absent, so a value under `card` wins over the
        // suit's. The suit, rank, figure and index are assigned afterwards and replace any such
        // key from the JSON.
        parameters.merge(deck.at(suit).get<Parameters>());
        parameters["suit"] = suit;
        for (const std::string rank : Ranks) {
            parameters["rank"] = rank;
            parameters["figure"] = FigureOf(rank);
            parameters["index"] = rank == "10" ? "index_ten" : "index";
            const std::string name = "cards/" + theme + "/" + rank + suit;
            // The face must be defined before it can be loaded by this name. The ten of spades
            // ends in "/10S" here and has the alias "10S" in the bundle.
            library.Define(name, "parts/cards/face", parameters);
            bundles["cards." + theme].sprites[rank + suit] = library.Load(name);
        }
    }
}

/// Lets any drawing of the library include a card, and answers the bundles of the faces.
Bundles DefineDecks(DrawingLibrary& library) {
    Bundles bundles;
    WithJson(library.Folder() / "decks.json", [&](const Json& decks) {
        for (const auto& [theme, deck] : decks.items()) AddDeck(bundles, library, theme, deck);
    });
    return bundles;
}

// The alias is the bare file name, so of two SVG files with the same stem the later one replaces
// the earlier, and a file may also replace a generated card face.
void AddFolder(BundleContent& content, const DrawingLibrary& library, const fs::path& folder) {
    for (const fs::path& file : FilesBelow(folder)) {
        const std::string alias = file.stem().string();
        if (file.extension() == ".svg") content.sprites[alias] = library.Load(DrawingName(library, file));
        if (file.extension() == ".json") content.templates[alias] = ReadJson(file).dump();
    }
}

/// Without a `data-density`, a loose picture has one pixel for a point.
Recipe LoosePicture(const Drawing& drawing) {
    const auto density = drawing.Numbers("data-density", 1);
    return PictureRecipe(drawing, density.empty() ? 1 : density.front());
}

}  // namespace

Bundles ReadArt(const fs::path& artFolder) {
    DrawingLibrary library(artFolder);
    Bundles bundles = DefineDecks(library);

    for (const fs::path& bundle : FoldersIn(artFolder)) {
        const std::string name = bundle.filename().string();
        if (name == "parts" || std::ranges::count(ServedFolders, name) > 0) continue;
        for (const fs::path& theme : FoldersIn(bundle)) {
            // Lower case makes a folder `Cards/Blue` add to the bundle `cards.blue`, the same one
            // a deck called `blue` fills. A folder without files still creates its bundle.
            AddFolder(bundles[Lower(name + "." + theme.filename().string())], library, theme);
        }
    }
    return bundles;
}

void PlanLoosePictures(Plan& plan, const fs::path& artFolder) {
    DrawingLibrary library(artFolder);
    // Called for the definitions alone, as the faces themselves are not loose pictures.
    DefineDecks(library);
    if (fs::exists(artFolder / "icon.svg")) plan["icon.png"] = LoosePicture(library.Load("icon"));
    for (const char* folder : ServedFolders) {
        for (const fs::path& file : FilesBelow(artFolder / folder)) {
            if (file.extension() != ".svg") continue;
            const std::string name = DrawingName(library, file);
            plan["backend/" + name + ".png"] = LoosePicture(library.Load(name));
        }
    }
}

}  // namespace Bake
