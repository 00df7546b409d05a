#pragma once

#include <string>

namespace quorvel {

// Where uploaded files and the service's own pictures lie, without a trailing slash.
std::string GetUploadFileBaseUrl();

}  // namespace quorvel
