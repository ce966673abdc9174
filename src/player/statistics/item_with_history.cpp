#include "player/statistics/item_with_history.h"

#include <algorithm>

#include "foundation/logging/debug.h"
#include "platform/core/json.h"
#include "platform/host/device.h"
#include "player/statistics/day_number.h"

namespace Norvik {
namespace {

/// Null when the bucket lacks the item.
template <class Bucket, class T>
auto* EntryOf(Bucket& bucket, T item) {
    const auto entry = std::ranges::find(bucket.items, item, &HistoryItemEntry<T>::distinctItem);
    return entry == bucket.items.end() ? nullptr : &*entry;
}

template <class T, class Count>
std::vector<HistoryItemEntry<T>> Leaders(const std::vector<T>& items, Count countOf) {
    std::vector<HistoryItemEntry<T>> leaders;
    int best = 1;
    for (const T item : items) {
        const int count = countOf(item);
        if (count < best) continue;
        if (count > best) leaders.clear();
        best = count;
        leaders.push_back({item, count});
    }
    return leaders;
}

void LogAsException(const std::string& text) {
    Debug::LogException(std::out_of_range(text), ExceptionSource::NV);
}

}  // namespace

/// [day, item, count, item, count...]
template <class T>
void to_json(Json& json, const HistoryFullItem<T>& bucket) {
    json = Json::array({bucket.daysFromMill});
    for (const auto& [item, count] : bucket.items) {
        json.push_back(item);
        json.push_back(count);
    }
}

template <class T>
void from_json(const Json& json, HistoryFullItem<T>& bucket) {
    const auto numbers = FromJson<std::vector<int>>(json);
    if (numbers.size() % 2 == 0) throw JsonError("expected a day and pairs of an item and its count");
    bucket = {.daysFromMill = numbers.front()};
    for (std::size_t i = 1; i < numbers.size(); i += 2) {
        bucket.items.push_back({static_cast<T>(numbers[i]), numbers[i + 1]});
    }
}

template <class T>
ItemWithHistory<T>::ItemWithHistory(int historyCount, std::vector<T> distinctItems)
    : HistoryCount(historyCount), distinctItems(std::move(distinctItems)) {
    currentItemsValues = EmptyBucket(TodayNumber());
}

template <class T>
HistoryFullItem<T> ItemWithHistory<T>::EmptyBucket(int day) const {
    HistoryFullItem<T> bucket{.daysFromMill = day};
    for (const T item : distinctItems) bucket.items.push_back({item, 0});
    return bucket;
}

template <class T>
void ItemWithHistory<T>::UpdateValue(T item, int value) {
    if (auto* total = EntryOf(currentItemsValues, item)) {
        total->value += value;
    } else {
        currentItemsValues.items.push_back({item, value});
        Debug::LogWarningFormat("History element '{0}' was missing and have been added manually.", item);
    }

    const int today = TodayNumber();
    auto bucket = std::ranges::find(history, today, &HistoryFullItem<T>::daysFromMill);
    if (bucket == history.end()) bucket = history.insert(bucket, EmptyBucket(today));

    auto* entry = EntryOf(*bucket, item);
    if (!entry) return LogAsException(Concat(item, ", not found [", ToText(history), "]"));
    entry->value += value;
    ClearOlderHistory();
}

template <class T>
void ItemWithHistory<T>::ClearOlderHistory() {
    const int firstDay = TodayNumber() - HistoryCount;
    std::erase_if(history, [&](const auto& bucket) { return bucket.daysFromMill < firstDay; });
}

template <class T>
int ItemWithHistory<T>::GetValue(T item) const {
    if (const auto* entry = EntryOf(currentItemsValues, item)) return entry->value;
    const std::string failure = Concat("Retrieving item current value for ", item, " , not found in history [",
                                       ToText(currentItemsValues), "]");
    Debug::LogError(failure);
    LogAsException(failure);
    return 0;
}

template <class T>
int ItemWithHistory<T>::GetValueSinceXDays(T item, int noOfDays) const {
    const int firstDay = TodayNumber() - noOfDays;
    int sum = 0;
    for (const auto& bucket : history) {
        if (bucket.daysFromMill < firstDay) continue;
        const auto* entry = EntryOf(bucket, item);
        if (!entry) {
            LogAsException(
                Concat("Retrieving item history for ", item, " , not found in history [", ToText(history), "]"));
            return 0;
        }
        sum += entry->value;
    }
    return sum;
}

template <class T>
int ItemWithHistory<T>::GetAllItemValues() const {
    int sum = 0;
    for (const auto& entry : currentItemsValues.items) sum += entry.value;
    return sum;
}

template <class T>
auto ItemWithHistory<T>::GetMaxValues() const -> Entries {
    return Leaders(distinctItems, [&](T item) { return GetValue(item); });
}

template <class T>
auto ItemWithHistory<T>::GetMaxValuesSinceXDays(int noOfDays) const -> Entries {
    return Leaders(distinctItems, [&](T item) { return GetValueSinceXDays(item, noOfDays); });
}

template <class T>
void to_json(Json& json, const ItemWithHistory<T>& counter) {
    json["currentItemsValues"] = counter.currentItemsValues;
    json["history"] = counter.history;
    json["HistoryCount"] = counter.HistoryCount;
    json["distinctItems"] = counter.distinctItems;
}

template <class T>
void from_json(const Json& json, ItemWithHistory<T>& counter) {
    ReadField(json, "currentItemsValues", counter.currentItemsValues);
    ReadField(json, "history", counter.history);
    ReadField(json, "HistoryCount", counter.HistoryCount);
    ReadField(json, "distinctItems", counter.distinctItems);
}

template class ItemWithHistory<int>;
template void to_json(Json&, const ItemWithHistory<int>&);
template void from_json(const Json&, ItemWithHistory<int>&);

template class ItemWithHistory<NetworkReachability>;
template void to_json(Json&, const ItemWithHistory<NetworkReachability>&);
template void from_json(const Json&, ItemWithHistory<NetworkReachability>&);

}  // namespace Norvik
