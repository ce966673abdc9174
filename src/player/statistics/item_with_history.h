#pragma once

#include <utility>
#include <vector>

#include "platform/core/json_fwd.h"

namespace Norvik {

template <class T>
struct HistoryItemEntry {
    T distinctItem{};
    int value = 0;

    bool operator==(const HistoryItemEntry&) const = default;
};

/// The counts of one day, or of all time.
template <class T>
struct HistoryFullItem {
    int daysFromMill = 0;
    std::vector<HistoryItemEntry<T>> items;
};

/// Counts each of a fixed set of items, for all time and for each of the last days. An item that it does not know is
/// logged and reads as 0. `T` is `int` or `NetworkReachability`.
template <class T>
class ItemWithHistory {
public:
    using Entries = std::vector<HistoryItemEntry<T>>;

    ItemWithHistory() = default;
    ItemWithHistory(int historyCount, std::vector<T> distinctItems);

    /// False for one that was made without items and a length, as in a record that has stored none.
    bool IsSetUp() const { return HistoryCount > 0; }

    void UpdateValue(T item, int value);
    void ClearOlderHistory();

    int GetValue(T item) const;
    /// Counts today and the `noOfDays` days before it.
    int GetValueSinceXDays(T item, int noOfDays) const;
    int GetAllItemValues() const;

    /// The items that tie for the highest count above 0, in their own order.
    Entries GetMaxValues() const;
    Entries GetMaxValuesSinceXDays(int noOfDays) const;

    HistoryFullItem<T> currentItemsValues;
    std::vector<HistoryFullItem<T>> history;
    int HistoryCount = 0;
    std::vector<T> distinctItems;

private:
    HistoryFullItem<T> EmptyBucket(int day) const;
};

template <class T>
void to_json(Json& json, const ItemWithHistory<T>& counter);
template <class T>
void from_json(const Json& json, ItemWithHistory<T>& counter);

}  // namespace Norvik
