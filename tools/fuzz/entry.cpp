/*
 * Hands each libFuzzer input to Fuzz under a new Runtime, with one temporary folder for the whole
 * process.
 */
#include "entry.h"

#include <cstdint>

#include "platform/core/console.h"
#include "platform/core/runtime.h"
#include "platform/io/data_folder.h"
#include "platform/io/temporary_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TemporaryFolder folder;
    const Runtime runtime;
    Console::SetEchoLevel(std::nullopt);
    Files::SetDurableWrites(false);
    DataFolder::Open(folder.Root());
    // The data has no terminating null, so its size goes along.
    Fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
