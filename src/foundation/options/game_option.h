#pragma once

#include <string>
#include <vector>

namespace Norvik::inline UI {

/// A value that the user can choose.
template <class T>
class IGameOption {
public:
    virtual ~IGameOption() = default;

    virtual std::string GetName() const = 0;
    virtual T GetDefaultValue() const = 0;
    virtual void SaveValue(T value) = 0;
    virtual T LoadValue() = 0;
};

class IGameOptionList {
public:
    virtual ~IGameOptionList() = default;

    virtual std::vector<std::string> GetListOptions() const = 0;
};

/// An option that is stored nowhere.
template <class T>
class GameOptionGeneric final : public IGameOption<T> {
public:
    GameOptionGeneric(T defaultValue, T currentValue, std::string name)
        : defaultValue(std::move(defaultValue)), currentValue(std::move(currentValue)), name(std::move(name)) {}

    std::string GetName() const override { return name; }
    T GetDefaultValue() const override { return defaultValue; }
    void SaveValue(T value) override { currentValue = std::move(value); }
    T LoadValue() override { return currentValue; }

private:
    T defaultValue;
    T currentValue;
    std::string name;
};

}  // namespace Norvik::inline UI
