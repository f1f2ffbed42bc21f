// Fuzzes the content server's three promotion feeds as records: any body either reads into the record,
// or is refused with a reason and leaves the record as it was; a record read writes back to JSON that
// reads to the same record again.
// Build with clang: cmake --preset fuzz && cmake --build --preset fuzz, then run feed_records_fuzz.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "base/services/promotion_json.h"

namespace {

// `earlier` stands for what a screen already holds when a new body comes in.
template <class Record>
void Check(std::string_view body, const Record& earlier) {
    Record record = earlier;
    std::string why;
    if (!JsonData::ReadFeed(body, record, why)) {
        if (why.empty()) __builtin_trap();
        if (nlohmann::json(record) != nlohmann::json(earlier)) __builtin_trap();
        return;
    }
    const nlohmann::json written = record;
    Record again;
    if (!JsonData::ReadFeed(written.dump(), again, why) || nlohmann::json(again) != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    Check(body, JsonData::OurgameJsonArray{{{"Pello", "ourgames/pello.png", "", "", "", "", ""}}});
    Check(body, JsonData::GameBannerJsonArray{{{"Pello", true, "gamebanner/pello.jpg", "", "", ""}}, true});
    Check(body,
          JsonData::OurgameBannerJsonArray{{{"Pello", true, "ourgamesbanner/pello.png", "", "", ""}}, true});
    return 0;
}
