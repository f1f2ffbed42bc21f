#pragma once
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// The fields of a posted form, sent in this order.
using WebForm = std::vector<std::pair<std::string, std::string>>;

/// The form as an "application/x-www-form-urlencoded" body: "name=value" pairs joined by "&", every byte
/// but letters, digits and "-._~" written as %XX. An empty form gives an empty body.
std::string EncodeForm(const WebForm& form);

}  // namespace engine
