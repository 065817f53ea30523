#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/FuzzSupport.h"
#include "game/purchase/StoreOrdersFile.h"

using Kerbo::Purchase::Core::StoreOrdersFile;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Plumwick::Fuzzing::Initialize();
    return 0;
}

// The input is the text of store-orders.json. It reads, never throwing, to unreadable or to the
// orders it holds; those orders written back read back the same, with nothing skipped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const StoreOrdersFile file = StoreOrdersFile::Parse(Plumwick::Fuzzing::AsText(data, size));
    if (!file.readable) {
        if (file.problem.empty() || !file.orders.empty()) {
            __builtin_trap();
        }
        return 0;
    }
    for (const StoreOrdersFile::KeptOrder& order : file.orders) {
        if (order.transactionId.empty() || order.productId.empty()) {
            __builtin_trap();
        }
    }
    const StoreOrdersFile again = StoreOrdersFile::Parse(StoreOrdersFile::Write(file.orders));
    if (!again.readable || again.skippedEntries != 0 || again.orders != file.orders) {
        __builtin_trap();
    }
    return 0;
}
