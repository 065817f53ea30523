#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

// The backend's 49 region codes in the backend's own order (not alphabetical: "BE" before "BD",
// "PL" before "PK"); WORLDWIDE travels as "WORLD_WIDE". Every record with a region nests its own
// RegionEnum from this one list:
//   enum class RegionEnum { KERBO_REGION_CODES(KERBO_ENUM_MEMBER) };
//   KERBO_WIRE_ENUM(Namespace::Record::RegionEnum, KERBO_REGION_CODES)
// clang-format off
#define KERBO_REGION_CODES(X)                                                                         \
    X(AE, "AE") X(AR, "AR") X(AT, "AT") X(AU, "AU") X(BE, "BE") X(BD, "BD") X(BR, "BR") X(CA, "CA")   \
    X(CH, "CH") X(CN, "CN") X(DE, "DE") X(DK, "DK") X(EG, "EG") X(ES, "ES") X(FI, "FI") X(FR, "FR")   \
    X(GB, "GB") X(HK, "HK") X(ID, "ID") X(IN, "IN") X(IS, "IS") X(IT, "IT") X(JP, "JP") X(KR, "KR")   \
    X(KZ, "KZ") X(LATAM, "LATAM") X(LU, "LU") X(MX, "MX") X(MY, "MY") X(NA, "NA") X(NG, "NG")         \
    X(NL, "NL") X(NO, "NO") X(PL, "PL") X(PK, "PK") X(QA, "QA") X(RU, "RU") X(SA, "SA") X(SE, "SE")   \
    X(SG, "SG") X(TH, "TH") X(TR, "TR") X(UK, "UK") X(US, "US") X(VN, "VN")                           \
    X(WORLDWIDE, "WORLD_WIDE") X(EMEA, "EMEA") X(APAC, "APAC") X(OTHER, "OTHER")
// clang-format on

namespace Kerbo::Api::Services {

#define KERBO_REGION_CODE_ENTRY(member, wire) {#member, wire},
// Member name and wire string of each region code, in order.
inline constexpr auto REGION_CODES = std::to_array<std::pair<std::string_view, std::string_view>>(
    {KERBO_REGION_CODES(KERBO_REGION_CODE_ENTRY)});
#undef KERBO_REGION_CODE_ENTRY

}  // namespace Kerbo::Api::Services
