#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <chrono>

#include "core/net/data_encrypt.h"
#include "core/net/message_control.h"
#include "core/net/stream_decoder.h"

namespace quorvel {
namespace {

constexpr const char* kIv = "QuorvelLocalDevs";
constexpr const char* kKey = "0123456789abcdef";
constexpr const char* kScrambledKey = "MGVkY2JhOTg3NjU0MzIxZg==";

const unsigned char* Bytes(const char* text) {
  return reinterpret_cast<const unsigned char*>(text);
}

// A snapshot of that many seats, encrypted.
std::string Payload(int64_t seats) {
  nlohmann::json players = nlohmann::json::array();
  for (int seat = 0; seat < seats; ++seat) {
    players.push_back({{"netID", std::to_string(seat)},
                       {"id", "100101"},
                       {"playName", "一叶知秋"},
                       {"headURL", "sys_head_07"},
                       {"playCoin", 1980},
                       {"betMoney", "20"}});
  }
  DataEncrypt cipher(kIv);
  cipher.DecryptKeyVM(kScrambledKey);
  const nlohmann::json reply = {{"success", "1"}, {"playinfoList", players}};
  return cipher.Encrypt(nlohmann::json{{"m", "<VMDesktopPlayerInfo>"}, {"a", reply}}.dump());
}

// The floor: the same payload decoded by the libraries alone.
nlohmann::json DecodeBare(const std::string& payload, std::vector<unsigned char>& sealed,
                          std::vector<unsigned char>& plain) {
  const int size = EVP_DecodeBlock(sealed.data(), Bytes(payload.data()), payload.size());
  int length = 0;
  int last = 0;
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  EVP_DecryptInit_ex(context, EVP_aes_128_cbc(), nullptr, Bytes(kKey), Bytes(kIv));
  EVP_DecryptUpdate(context, plain.data(), &length, sealed.data(), size / 16 * 16);
  EVP_DecryptFinal_ex(context, plain.data() + length, &last);
  EVP_CIPHER_CTX_free(context);
  return nlohmann::json::parse(plain.data(), plain.data() + length + last);
}

// Goal: at most 1.5 times the floor. The two take turns in batches, so that the other work on the
// machine slows both alike.
void BytesToQueuedMessage(benchmark::State& state) {
  constexpr int kBatch = 50;
  const std::string payload = Payload(state.range());
  const std::string bytes = EncodeFrame({.payload = payload}, 0);
  DataEncrypt cipher(kIv);
  cipher.DecryptKeyVM(kScrambledKey);
  MessageControl queue;
  StreamDecoder decoder(cipher, queue, {});
  std::vector<unsigned char> sealed(payload.size());
  std::vector<unsigned char> plain(payload.size());

  using Clock = std::chrono::steady_clock;
  Clock::duration client{};
  Clock::duration floor{};
  for ([[maybe_unused]] auto batch : state) {
    const auto start = Clock::now();
    for (int i = 0; i < kBatch; ++i) {
      decoder.Feed(bytes);
      benchmark::DoNotOptimize(queue.PostMessage().value());
    }
    const auto between = Clock::now();
    for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(DecodeBare(payload, sealed, plain));
    client += between - start;
    floor += Clock::now() - between;
  }
  const auto Microseconds = [&](Clock::duration taken) {
    return std::chrono::duration<double, std::micro>(taken).count() /
           static_cast<double>(state.iterations() * kBatch);
  };
  state.counters["client_us"] = Microseconds(client);
  state.counters["floor_us"] = Microseconds(floor);
  state.counters["ratio"] = Microseconds(client) / Microseconds(floor);
}
BENCHMARK(BytesToQueuedMessage)->Arg(1)->Arg(9)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
