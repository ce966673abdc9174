#pragma once

#include "platform/core/ref.h"
#include "platform/core/task.h"

namespace Backend {

class SystemSheet;
struct Product;

/// Asks the player to confirm a test purchase. After a yes it stays up, at work, until it is closed.
class PurchaseSheet {
public:
    explicit PurchaseSheet(const Product& product);

    /// False when the player dismisses it.
    Task<bool> Answer() const { return answer.GetTask(); }
    void Close() const;

private:
    TaskSource<bool> answer;
    Ref<SystemSheet> sheet;
};

}  // namespace Backend
