#include "platform/scene/scenes.h"

#include <deque>
#include <map>

#include "platform/core/static.h"
#include "platform/core/unhandled.h"
#include "platform/scene/object.h"

inline namespace Platform {
namespace {

struct Catalog {
    std::map<std::string, std::function<void()>> builders;
    std::deque<std::shared_ptr<SceneLoad>> loads;
    std::string activeName;
};

Static<Catalog> catalog;

void Require(const std::string& name) {
    if (!Scenes::Exists(name)) throw std::invalid_argument("There is no scene '" + name + "'");
}

}  // namespace

void Scenes::Register(std::string name, std::function<void()> build) {
    catalog->builders[std::move(name)] = std::move(build);
}

bool Scenes::Exists(const std::string& name) {
    return catalog->builders.contains(name);
}

const std::string& Scenes::ActiveName() {
    return catalog->activeName;
}

void Scenes::Load(const std::string& name) {
    Require(name);
    for (const Ref<Object>& root : Object::Roots()) {
        if (root && !root->IsKeptAcrossScenes()) root->DestroyNow();
    }
    catalog->activeName = name;
    RunIsolated(catalog->builders[name]);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(const std::string& name, Activation activation) {
    Require(name);
    auto load = std::make_shared<SceneLoad>();
    load->name = name;
    load->held = activation == Activation::Held;
    return catalog->loads.emplace_back(std::move(load));
}

bool Scenes::IsLoading() {
    return !catalog->loads.empty() && !catalog->loads.front()->held;
}

void Scenes::AdvanceLoads() {
    if (catalog->loads.empty()) return;
    const auto load = catalog->loads.front();
    load->progress = SceneLoad::Ready;
    if (load->held) return;
    catalog->loads.pop_front();
    Load(load->name);
    load->progress = 1;
}

}  // namespace Platform
