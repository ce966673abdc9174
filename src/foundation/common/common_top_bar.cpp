/*
 * Both heights come from the current menu bar, which is tested first because a null instance
 * cannot be asked.
 */
#include "foundation/common/common.h"
#include "session/menu/top_menu_bar.h"

namespace Norvik {

float Common::GetTopMenuHeightInPoints() {
    const auto bar = TopMenuBar::instance();
    return bar ? bar->GetHeightInPoints() : 0;
}

float Common::GetTopMenuHeightInPixels() {
    const auto bar = TopMenuBar::instance();
    return bar ? bar->GetHeightInPixels() : 0;
}

}  // namespace Norvik
