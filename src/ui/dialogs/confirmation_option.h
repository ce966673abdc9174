#pragma once

#include <vector>

namespace Norvik::inline UI {

/// An answer to a question, or with `|` a set of answers.
enum class ConfirmationOption {
    Accept = 1,
    Decline = 2,
    OK = 4,
    Continue = 8,
    Yes = 16,
    No = 32,
    Retry = 64,
    Later = 128,
    Cancel = 256,
    Close = 512,
    Collect = 1024,
    SetupNow = 2048,
    None = 8192,  ///< Never gets a button.
};

constexpr ConfirmationOption operator|(ConfirmationOption a, ConfirmationOption b) {
    return static_cast<ConfirmationOption>(static_cast<int>(a) | static_cast<int>(b));
}

/// The answers of a set that get a button, in the order of their buttons.
inline std::vector<ConfirmationOption> AnswersOf(ConfirmationOption options) {
    std::vector<ConfirmationOption> answers;
    for (int bit = 1; bit <= static_cast<int>(ConfirmationOption::SetupNow); bit <<= 1) {
        if (static_cast<int>(options) & bit) answers.push_back(static_cast<ConfirmationOption>(bit));
    }
    return answers;
}

}  // namespace Norvik::inline UI
