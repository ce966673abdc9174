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
std::vector<ConfirmationOption> AnswersOf(ConfirmationOption options);

}  // namespace Norvik::inline UI
