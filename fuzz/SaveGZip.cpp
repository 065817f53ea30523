/*
 * Inflates arbitrary bytes through the save path's gzip code and the serialization helper's, then
 * checks the size limit and a compress-and-inflate round trip. The first byte selects the entry
 * point, and the type of the result selects the CheckInflated overload. Refused input passes,
 * whether it comes back as an empty optional or as one of the ignored exceptions.
 */
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/SaveSystem/Utilities/Zip/GZip.h"
#include "core/Utilities/GZip.h"
#include "fuzz/support/SaveFuzzing.h"

namespace {

using KerboStudio::Core::Utilities::Compression::GZip;
using KerboStudio::Core::Utilities::Compression::IZipProvider;
using namespace Plumwick::Fuzzing;

// What inflates stays under the limit and compresses again to a stream that gives it back.
void CheckInflated(const IZipProvider& zip, const std::optional<std::vector<std::uint8_t>>& inflated) {
    if (!inflated) {
        return;
    }
    if (inflated->size() > GZip::MAX_DECOMPRESSED_BYTES) {
        __builtin_trap();
    }
    // The comparison is between optionals, so a second inflate that yields nothing traps as well.
    // Empty data skips the round trip.
    if (!inflated->empty() && zip.DecompressData(*zip.CompressData(std::span(*inflated))) != inflated) {
        __builtin_trap();
    }
}

// Both text forms end up here, so text inflated by the save path is also compressed and inflated
// again by the helper.
void CheckInflated(const std::optional<std::string>& inflated) {
    if (!inflated) {
        return;
    }
    if (inflated->size() > GZip::MAX_DECOMPRESSED_BYTES) {
        __builtin_trap();
    }
    namespace Helper = KerboStudio::KerboLibs::Utilities;
    if (!inflated->empty() &&
        Helper::GZip::DecompressData(*Helper::GZip::CompressData(*inflated)) != inflated) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Initialize();
    return 0;
}

// First byte: 0 mod 3, the save path's byte form through IZipProvider; 1, its text form (Base64);
// 2, the serialization helper's text form.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const GZip gzip;
    const IZipProvider& zip = gzip;
    const Steered input = Steer(data, size);
    IgnoringDamagedTextErrors([&] {
        // A first byte of 7 gives 7 % 3 = 1, the save path's text form.
        switch (input.choice % 3) {
            case 0:
                CheckInflated(
                    zip, zip.DecompressData(std::span(
                             reinterpret_cast<const std::uint8_t*>(input.rest.data()), input.rest.size())));
                break;
            case 1:
                CheckInflated(zip.DecompressData(input.rest));
                break;
            default:
                CheckInflated(KerboStudio::KerboLibs::Utilities::GZip::DecompressData(input.rest));
                break;
        }
    });
    return 0;
}
