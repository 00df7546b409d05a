#pragma once

#include <string>
#include <string_view>

#include "core/net/data_encrypt.h"
#include "core/net/frame.h"

// What a server with the key "0123456789abcdef" puts on the wire.
namespace quorvel {

inline constexpr const char* kIv = "QuorvelLocalDevs";
inline constexpr const char* kScrambledKey = "MGVkY2JhOTg3NjU0MzIxZg==";

inline std::string FrameBytes(FrameType type, std::string payload, std::string block = {}) {
  return EncodeFrame({type, std::move(payload), std::move(block)}, 0);
}

inline std::string KeyFrame() { return FrameBytes(FrameType::SessionKey, kScrambledKey); }

inline std::string DataFrame(std::string_view json, std::string block = {}) {
  DataEncrypt cipher(kIv);
  cipher.DecryptKeyVM(kScrambledKey);
  return FrameBytes(FrameType::Data, cipher.Encrypt(json), std::move(block));
}

}  // namespace quorvel
