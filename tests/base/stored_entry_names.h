#pragma once
#include <string>

#include "support/hex.h"

namespace test_support {

// The store's entry names of the saved-data keys: `printf '%s' NAME | openssl dgst -md5`, with the digest
// read as UTF-8 by Python's bytes.decode("utf-8", "replace") and written back out as UTF-8 bytes.
inline const std::string kSettingSoundEntry =
    FromHex("77efbfbdd68c49efbfbdefbfbdefbfbd35efbfbdefbfbdefbfbd7a19efbfbdefbfbd");
inline const std::string kBestScoreEntry =
    FromHex("2e0f63efbfbd5cefbfbdefbfbd57efbfbdefbfbdefbfbd46efbfbdefbfbd1f");
inline const std::string kOurgamesLengthEntry =
    FromHex("efbfbdefbfbdefbfbd63efbfbd7633d298efbfbdefbfbdefbfbd1418efbfbd1f");
inline const std::string kOurgamesBangEntry =
    FromHex("efbfbdefbfbdefbfbdefbfbd02efbfbd3d25efbfbd72c5b26c4c71");

// Values encrypted under the default passphrase "p3ll0carpet2026k" (cipher key
// 9d17236493d5d5cecb871c14445f90e2): `printf '%s' TEXT | openssl enc -des-ede-ecb -K
// 9d17236493d5d5cecb871c14445f90e2 -nosalt | base64`.
inline constexpr const char* kDefaultPassphrase = "p3ll0carpet2026k";
inline constexpr const char* kEncryptedEmpty = "VOshvqyyPgM=";

}  // namespace test_support
