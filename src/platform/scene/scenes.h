#pragma once

#include <functional>
#include <memory>
#include <string>

inline namespace Platform {

/// A scene that is on its way in. It is built in a later frame, once its activation is allowed.
class SceneLoad {
public:
    /// Where the progress stays while the activation is held.
    static constexpr float Ready = 0.9F;

    float Progress() const { return progress; }
    bool IsDone() const { return progress == 1; }
    void AllowActivation() { held = false; }

private:
    friend class Scenes;

    std::string name;
    float progress = 0;
    bool held = false;
};

/// The named scenes, of which one is active. A change destroys every root that is not kept across scenes, then builds
/// the new scene. An unknown name throws.
class Scenes {
public:
    enum class Activation { Allowed, Held };

    static void Register(std::string name, std::function<void()> build);
    static bool Exists(const std::string& name);

    /// Empty before the first load.
    static const std::string& ActiveName();

    static void Load(const std::string& name);
    static std::shared_ptr<SceneLoad> LoadAsync(const std::string& name, Activation activation = Activation::Allowed);
    /// Whether a load goes on in the next frame.
    static bool IsLoading();

private:
    friend class Stage;
    static void AdvanceLoads();
};

}  // namespace Platform
