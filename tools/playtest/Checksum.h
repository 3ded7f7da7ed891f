#pragma once

#include <string>
#include <utility>
#include <vector>

namespace playtest {

/// A save's fingerprint: FNV-1a (64 bits, in hex) over its entries in key order, each key and value ended by a zero
/// byte. Two plays that leave the same store have the same checksum.
std::string StoreChecksum(std::vector<std::pair<std::string, std::string>> entries);

}  // namespace playtest
