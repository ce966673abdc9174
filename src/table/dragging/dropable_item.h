#pragma once

/// Hears how the drag of its object has ended.
class IDropableItem {
public:
    virtual ~IDropableItem() = default;

    virtual void OnDropSucceed() = 0;
    virtual void OnDropFailed() = 0;
};
