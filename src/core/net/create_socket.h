#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "core/net/connection.h"
#include "core/net/data_encrypt.h"
#include "core/net/frame.h"

namespace quorvel {

class Inbox;
class MessageControl;
class TcpSocket;

struct SocketOptions {
  std::string address;  // an IPv4 or IPv6 literal
  int port = 0;
  std::string iv;
  std::chrono::milliseconds connectPause{100};
  std::chrono::milliseconds heartbeatInterval{5'000};
  std::chrono::milliseconds silenceLimit{600'000};
  // How long a request waits to start writing, behind another frame or a server that has stopped
  // reading; after a request has given up, the next ones wait no more until a frame goes out.
  std::chrono::milliseconds requestPatience{50};
  // How long a heartbeat waits to start, and any write once started waits for room.
  std::chrono::milliseconds writePatience{2'000};
};

// The TCP connection: a receive thread for each connect attempt and one heartbeat thread for its
// whole life. Destroying it stops and joins both without waiting on the network.
class CreateSocket : public Connection {
 public:
  CreateSocket(SocketOptions options, MessageControl& queue);
  ~CreateSocket() override;

  void CreateReceiveThread() override;
  bool _sendMsg(std::string_view route, const Arguments& arguments, std::string data) override;
  bool _sendString(std::string text, std::string data) override;
  float GetLatency() const override;

 private:
  using Clock = std::chrono::steady_clock;

  void SocketClose();
  void SocketConnect(std::stop_source thisAttempt);
  std::shared_ptr<TcpSocket> _socketStart(std::stop_token stop);
  void _myReceiveControl(std::shared_ptr<TcpSocket> stream, std::stop_token stop);
  void OnHeartbeat(std::string_view payload, Clock::time_point arrived);
  void socketListener(std::stop_token stop);
  void CheckHeartbeat();
  void _netDownControl(std::stop_source lostAttempt);
  bool _sendHeart(std::string payload);
  bool SendRequest(const Frame& frame);
  bool _send(const Frame& frame, std::chrono::milliseconds startPatience);

  const SocketOptions options;
  MessageControl& queue;
  DataEncrypt cipher;

  std::atomic<bool> requestsStalled = false;

  mutable std::mutex mutex;  // guards the six below
  std::stop_source attempt;  // whoever stops it first reports its loss
  std::shared_ptr<TcpSocket> socket;
  std::shared_ptr<Inbox> inbox;  // of the socket, once it is read
  std::optional<Clock::time_point> heartbeatHeard;
  Clock::time_point heartbeatSent;
  // The heartbeat thread answers probes, so that reading never waits on a full socket. Probes that
  // come while an answer is owed share it.
  bool probeOwed = false;
  std::condition_variable_any probeHeard;

  std::jthread receiveThread;
  std::jthread heartbeatThread;
};

}  // namespace quorvel
