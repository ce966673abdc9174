/*
 * Puts a text on the device's clipboard through the platform layer.
 */
#pragma once

#include "platform/host/device.h"

namespace Norvik::ClipboardExtension {

inline void CopyToClipboard(const std::string& str) {
    Device::SetClipboard(str);
}

}  // namespace Norvik::ClipboardExtension
