#include "json_file.h"

#include <set>

namespace Bake {

Json ReadJson(const fs::path& file) {
    std::vector<std::set<std::string>> openObjects;
    const auto refuseDoubledKeys = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) openObjects.emplace_back();
        if (event == Json::parse_event_t::object_end) openObjects.pop_back();
        if (event == Json::parse_event_t::key && !openObjects.back().insert(parsed.get<std::string>()).second) {
            throw FileError(file, "the key " + parsed.dump() + " is doubled");
        }
        return true;
    };
    try {
        return Json::parse(ReadFile(file), refuseDoubledKeys);
    } catch (const Json::exception& error) {
        throw FileError(file, error.what());
    }
}

}  // namespace Bake
