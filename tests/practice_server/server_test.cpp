#include "practice_server/server.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <openssl/evp.h>
#include <unistd.h>

#include "practice_server/core/world.h"
#include "practice_server/net/wire.h"

namespace practice {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr char kIv[] = "QuorvelLocalDevs";

// A bare socket to one of the server's ports; waiting on it keeps the server going.
class Peer {
 public:
  Peer(Server& server, int port) : server(server) {
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  }
  ~Peer() { close(socket); }

  void Write(std::string_view bytes) { send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  // Empty once the server has closed the connection.
  std::string Read() {
    std::array<char, 4096> chunk;
    for (int tries = 0; tries < 10000; ++tries) {
      server.Poll(1ms);
      const ssize_t size = recv(socket, chunk.data(), chunk.size(), MSG_DONTWAIT);
      if (size >= 0 || errno != EAGAIN)
        return std::string(chunk.data(), std::max<ssize_t>(size, 0));
    }
    throw std::runtime_error("the server says nothing");
  }

  // Neither closed nor answered.
  bool Waits() {
    char byte;
    return recv(socket, &byte, 1, MSG_DONTWAIT | MSG_PEEK) < 0 && errno == EAGAIN;
  }

  std::string ReadToEnd() {
    std::string all;
    for (std::string more; !(more = Read()).empty();) all += more;
    return all;
  }

 private:
  Server& server;
  int socket = ::socket(AF_INET, SOCK_STREAM, 0);
};

class GamePeer : public Peer {
 public:
  explicit GamePeer(Server& server) : Peer(server, server.Port()) {
    const std::string payload = NextFrame().payload;
    EVP_DecodeBlock(reinterpret_cast<unsigned char*>(cipher.key.data()),
                    reinterpret_cast<const unsigned char*>(payload.data()), payload.size());
    cipher.key.resize(16);
    std::reverse(cipher.key.begin() + 1, cipher.key.end() - 1);
  }

  Frame NextFrame() {
    while (true) {
      if (const auto frame = reader.Next()) return *frame;
      const std::string bytes = Read();
      if (bytes.empty()) throw std::runtime_error("the server hung up");
      reader.Append(bytes);
    }
  }

  Json NextMessage() { return Json::parse(cipher.Decrypt(NextFrame().payload).value()); }

  Cipher cipher{std::string(18, '\0'), kIv};

 private:
  FrameReader reader;
};

std::string LoginFrame(const Cipher& cipher) {
  return EncodeFrame(
      {FrameType::kData, cipher.Encrypt(R"({"m":"a/QDLogin","a":["demo","123456"]})")}, 0);
}

std::string Fetch(Server& server, const std::string& path) {
  Peer peer(server, server.WebPort());
  peer.Write("GET " + path + " HTTP/1.1\r\n\r\n");
  return peer.ReadToEnd();
}

// The expected texts come from the openssl command.
TEST(ServerWire, MatchesKnownValues) {
  const Cipher cipher{"0123456789abcdef", kIv};
  const std::string plain = R"({"m":"c/getMyClub","a":["1"]})";
  EXPECT_EQ(cipher.KeyPayload(), "MGVkY2JhOTg3NjU0MzIxZg==");
  EXPECT_EQ(cipher.Encrypt(plain), "nRbHcivw0afqM7Q1FUMRleSatleoVQ7dV+uzDoAVCM8=");
  EXPECT_EQ(cipher.Decrypt("nRbHcivw0afqM7Q1FUMRleSatleoVQ7dV+uzDoAVCM8="), plain);
  for (const char* payload : {"", "=", "====", "not base64", "AAAA"}) {
    EXPECT_EQ(cipher.Decrypt(payload), std::nullopt) << payload;
  }
  EXPECT_EQ(EncodeFrame({FrameType::kHeartbeat, "@"}, 0x0102),
            std::string("\0\0\0\x13\0\x63\0\0\0\0\0\0\1\2\0\0\0\0@", 19));
}

TEST(ServerSockets, AStaleFrameIsDroppedAndASplitOneIsAnswered) {
  Server server;
  GamePeer peer(server);
  peer.Write(LoginFrame({"0123456789abcdef", kIv}) + EncodeFrame({FrameType::kHeartbeat, "@"}, 0));
  EXPECT_EQ(peer.NextFrame().type, FrameType::kHeartbeat);

  for (const char byte : LoginFrame(peer.cipher)) {
    peer.Write({&byte, 1});
    server.Poll();
  }
  EXPECT_EQ(peer.NextMessage()["a"]["id"], "100001");
}

TEST(ServerSockets, GarbageOrACutEndsOnlyThatConnection) {
  Server server;
  GamePeer good(server);
  GamePeer bad(server);
  bad.Write(std::string(18, '\xff'));
  EXPECT_EQ(bad.ReadToEnd(), "");

  good.Write(LoginFrame(good.cipher));
  good.NextMessage();
  const User& demo = server.GetWorld().users.Get("100001");
  EXPECT_TRUE(demo.IsOnline());
  server.CutLink("demo");
  EXPECT_FALSE(demo.IsOnline());
  good.ReadToEnd();
}

TEST(ServerSockets, ABurstLargerThanTheSocketsBuffersArrivesWhole) {
  Server server;
  GamePeer peer(server);
  peer.Write(LoginFrame(peer.cipher));
  peer.NextMessage();
  const std::string filler(100'000, 'x');
  for (int i = 0; i < 60; ++i) {
    server.GetWorld().users.Get("100001").Push("<Burst>", {{"i", i}, {"filler", filler}});
  }
  for (int next = 0; next < 60;) {
    Json message = peer.NextMessage();
    if (message["m"] != "<Burst>") continue;
    ASSERT_EQ(message["a"]["i"], next++);
  }
}

TEST(ServerSockets, PortsAreExclusiveAndFreeAgainAtOnce) {
  std::optional<Server> server(std::in_place);
  const ServerOptions same{.port = server->Port(), .webPort = server->WebPort()};
  EXPECT_THROW(Server({.port = same.port}), std::runtime_error);
  EXPECT_THROW(Server({.webPort = same.webPort}), std::runtime_error);

  const GamePeer connected(*server);
  Fetch(*server, "/terms");
  Peer unanswered(*server, same.webPort);
  unanswered.Write("GET /terms HTTP/1.1\r\n\r\n");
  server.emplace(same);
  EXPECT_THAT(Fetch(*server, "/terms"), HasSubstr("使用說明"));
}

TEST(ServerSockets, TheWebOriginServesPagesAndPicturesAndNoOtherFile) {
  Server server;
  for (const char* path : {"/", "/privacy", "/refund", "/ad", "/invite?room=600101"}) {
    EXPECT_THAT(Fetch(server, path), StartsWith("HTTP/1.1 200")) << path;
  }
  EXPECT_THAT(Fetch(server, "/v1/create-qr-code/?size=280x280&margin=8&data=a%20b"),
              HasSubstr("\x89PNG"));
  for (const char* path : {"/nothing", "/F/../../../../seed/users.json", "/F/..", "/F//etc/passwd",
                           "/v1/create-qr-code/?data=", "/v1/create-qr-code/?size=-1&data=a"}) {
    EXPECT_THAT(Fetch(server, path), StartsWith("HTTP/1.1 404")) << path;
  }
}

TEST(ServerSockets, TheWebOriginServesOthersWhileClientsSendSlowly) {
  Server server;
  std::vector<std::unique_ptr<Peer>> slow;
  for (int i = 0; i < 64; ++i) {
    slow.push_back(std::make_unique<Peer>(server, server.WebPort()));
    slow.back()->Write("GET /terms HTTP/1.1\r\nHost: 127.0.0.1\r\n");
  }
  EXPECT_THAT(Fetch(server, "/terms"), StartsWith("HTTP/1.1 200"));
  for (const auto& peer : slow) EXPECT_TRUE(peer->Waits()) << "given up before the fresh one";
  // Then each of them meets its deadline, as does one that sends a byte at a time.
  for (const auto& peer : slow) peer->ReadToEnd();
  Peer trickle(server, server.WebPort());
  trickle.Write("GET /terms HTTP/1.1\r\nX: ");
  const auto giveUp = std::chrono::steady_clock::now() + 30s;
  while (trickle.Waits() && std::chrono::steady_clock::now() < giveUp) {
    trickle.Write("a");
    std::this_thread::sleep_for(250ms);
  }
  EXPECT_FALSE(trickle.Waits());
}

}  // namespace
}  // namespace practice
