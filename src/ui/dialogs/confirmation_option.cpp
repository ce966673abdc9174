#include "ui/dialogs/confirmation_option.h"

#include "foundation/common/extension_methods.h"

namespace Norvik::inline UI {

std::vector<ConfirmationOption> AnswersOf(ConfirmationOption options) {
    std::vector<ConfirmationOption> answers = ExtensionMethods::FlagToList(options);
    std::erase(answers, ConfirmationOption::None);
    return answers;
}

}  // namespace Norvik::inline UI
