#include "practice_server/net/game_listener.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "practice_server/core/world.h"
#include "practice_server/net/wire.h"

namespace practice {
namespace {

using asio::ip::tcp;

// A client this far behind has stopped reading.
constexpr size_t kLargestBacklog = 16 << 20;

// One client's socket. Its pending operations keep it alive.
class Connection : public Link, public std::enable_shared_from_this<Connection> {
 public:
  Connection(World& world, tcp::socket socket, std::string iv)
      : world(world), socket(std::move(socket)), cipher{SecretText(16), std::move(iv)} {}

  void Start() {
    std::error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    socket.non_blocking(true, ignored);
    Write({FrameType::kSessionKey, cipher.KeyPayload()});
    Read();
  }

  void Close() {
    CloseSocket();
    world.SignOut(*this);
  }

 private:
  void Deliver(const Json& envelope) override {
    Write({FrameType::kData,
           cipher.Encrypt(envelope.dump(-1, ' ', false, Json::error_handler_t::replace))});
  }

  // The pending read then fails and signs the user out, safely outside any handler.
  void CloseSocket() {
    std::error_code ignored;
    socket.close(ignored);
  }

  void Read() {
    socket.async_read_some(asio::buffer(chunk),
                           [self = shared_from_this()](std::error_code error, size_t size) {
                             error ? self->Close() : self->OnRead(size);
                           });
  }

  void OnRead(size_t size) {
    reader.Append({chunk.data(), size});
    while (socket.is_open()) {
      const auto frame = reader.Next();
      if (!frame) break;
      OnFrame(*frame);
    }
    reader.IsBroken() ? Close() : Read();
  }

  void OnFrame(const Frame& frame) {
    if (frame.type == FrameType::kHeartbeat && frame.payload == "@") {
      Write(frame);
    } else if (frame.type == FrameType::kData) {
      // Just after a reconnect a client still uses the old key; such a frame is dropped.
      if (const auto envelope = cipher.Decrypt(frame.payload)) world.Receive(*this, *envelope);
    }
  }

  void Write(const Frame& frame) {
    const bool isWaiting = !backlog.empty();
    backlog += EncodeFrame(frame, world.clock.Now());
    if (backlog.size() > kLargestBacklog) return CloseSocket();
    if (!isWaiting) Flush();
  }

  void Flush() {
    std::error_code error;
    backlog.erase(0, socket.write_some(asio::buffer(backlog), error));
    if (error && error != asio::error::would_block) return CloseSocket();
    if (backlog.empty()) return;
    socket.async_wait(tcp::socket::wait_write,
                      [self = shared_from_this()](std::error_code) { self->Flush(); });
  }

  World& world;
  tcp::socket socket;
  Cipher cipher;
  FrameReader reader;
  std::array<char, 8192> chunk;
  std::string backlog;
};

}  // namespace

struct GameListener::State {
  void Accept() {
    acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
      if (!error) {
        const auto connection = std::make_shared<Connection>(world, std::move(socket), iv);
        std::erase_if(connections, [](const auto& other) { return other.expired(); });
        connections.push_back(connection);
        connection->Start();
      }
      Accept();
    });
  }

  World& world;
  std::string iv;
  asio::io_context context;
  tcp::acceptor acceptor{context};
  std::vector<std::weak_ptr<Connection>> connections;
};

GameListener::GameListener(World& world, int port, std::string iv)
    : state(new State{world, std::move(iv)}) {
  try {
    // This constructor allows the address to be reused, so a restart need not wait.
    state->acceptor = tcp::acceptor(
        state->context, {asio::ip::address_v4::loopback(), static_cast<uint16_t>(port)});
  } catch (const std::system_error& error) {
    throw std::runtime_error(
        fmt::format("cannot listen on port {}: {}", port, error.code().message()));
  }
  state->Accept();
}

GameListener::~GameListener() {
  Cut([](const Link&) { return true; });
}

int GameListener::Port() const { return state->acceptor.local_endpoint().port(); }

void GameListener::Poll(std::chrono::milliseconds wait) {
  if (wait > 0ms) state->context.run_one_for(wait);
  state->context.poll();
}

void GameListener::Cut(const std::function<bool(const Link&)>& which) {
  for (const auto& entry : state->connections) {
    if (const auto connection = entry.lock(); connection && which(*connection)) connection->Close();
  }
}

}  // namespace practice
