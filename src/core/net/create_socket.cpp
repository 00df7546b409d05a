#include "core/net/create_socket.h"

#include <pthread.h>

#include <new>
#include <utility>
#include <vector>

#include "core/net/inbox.h"
#include "core/net/message_control.h"
#include "core/net/tcp_socket.h"
#include "engine/base/log.h"

namespace quorvel {
namespace {

using std::chrono::milliseconds;

constexpr size_t kReadSize = 102'400;
constexpr const char* kBeat = "@";
constexpr const char* kProbe = "-";
constexpr const char* kProbeAnswer = "+";

// False when a stop cut it short.
bool Sleep(std::stop_token stop, milliseconds time) {
  std::mutex mutex;
  std::unique_lock lock(mutex);
  std::condition_variable_any().wait_for(lock, stop, time, [] { return false; });
  return !stop.stop_requested();
}

// Named, so that a look from outside (top -H, /proc) tells the connection's threads apart.
void NameThisThread(const char* name) { pthread_setname_np(pthread_self(), name); }

int64_t _getCurTime() {
  return duration_cast<milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

CreateSocket::CreateSocket(SocketOptions options, MessageControl& queue)
    : options(std::move(options)),
      queue(queue),
      cipher(this->options.iv),
      heartbeatThread([this](std::stop_token stop) { socketListener(stop); }) {}

CreateSocket::~CreateSocket() { SocketClose(); }

// The threads are joined as members.
void CreateSocket::SocketClose() {
  const std::lock_guard lock(mutex);
  attempt.request_stop();
}

void CreateSocket::CreateReceiveThread() {
  const std::stop_source next;
  {
    const std::lock_guard lock(mutex);
    std::exchange(attempt, next).request_stop();
    socket.reset();
    inbox.reset();
  }
  if (receiveThread.joinable()) receiveThread.join();
  receiveThread = std::jthread([this, next] { SocketConnect(next); });
}

bool CreateSocket::_sendMsg(std::string_view route, const Arguments& arguments, std::string data) {
  const Frame frame{FrameType::Data, cipher.Encrypt(RequestEnvelope(route, arguments)),
                    std::move(data)};
  LogDebug("发送消息 :{}", route);  // never the arguments: they may hold a password
  return SendRequest(frame);
}

bool CreateSocket::_sendString(std::string text, std::string data) {
  return SendRequest({FrameType::Data, std::move(text), std::move(data)});
}

bool CreateSocket::_sendHeart(std::string payload) {
  return _send({FrameType::Heartbeat, std::move(payload)}, options.writePatience);
}

// Requests come from the main thread, which must not wait long on a server that has stopped
// reading.
bool CreateSocket::SendRequest(const Frame& frame) {
  return _send(frame, requestsStalled ? milliseconds(0) : options.requestPatience);
}

// An answer that came while nothing woke for it is taken now, and timed from its arrival.
float CreateSocket::GetLatency() const {
  std::unique_lock lock(mutex);
  const std::shared_ptr<Inbox> current = inbox;
  lock.unlock();
  if (current && current->IsAnswerOwed()) current->LookIn(/*mayWait=*/false);
  lock.lock();
  if (!heartbeatHeard) return 0;
  return std::chrono::duration<float, std::milli>(*heartbeatHeard - heartbeatSent).count();
}

// A server past the queue's limits, or one that exhausts memory, is a lost connection like any
// other: the client reconnects at once instead of working through what it sent.
void CreateSocket::SocketConnect(std::stop_source thisAttempt) {
  NameThisThread("net-receive");
  const std::stop_token stop = thisAttempt.get_token();
  if (!Sleep(stop, options.connectPause)) return;
  std::string overwhelmed;
  try {
    if (const std::shared_ptr<TcpSocket> stream = _socketStart(stop)) {
      _myReceiveControl(stream, stop);
    }
  } catch (const QueueOverflow& error) {
    overwhelmed = error.what();
  } catch (const std::bad_alloc&) {
    queue.ClearMessage();
    overwhelmed = "内存不足，已清空消息";
  }
  if (!overwhelmed.empty()) LogWarning("接收消息失败:{}，断开重连", overwhelmed);
  _netDownControl(thisAttempt);
}

std::shared_ptr<TcpSocket> CreateSocket::_socketStart(std::stop_token stop) {
  // While the server is away this logs some eight attempts a second; the log file's size is capped.
  LogInfo("连接服务器: {}:{}", options.address, options.port);
  std::shared_ptr<TcpSocket> stream;
  try {
    stream = std::make_shared<TcpSocket>(options.address, options.port, stop);
  } catch (const std::exception& error) {
    if (!stop.stop_requested()) LogWarning("连接服务器失败:{}", error.what());
    return nullptr;
  }
  LogInfo("连接服务器成功");

  const std::lock_guard lock(mutex);
  if (stop.stop_requested()) return nullptr;
  socket = stream;
  heartbeatHeard = heartbeatSent = Clock::now();
  probeOwed = false;  // a probe of the lost connection is no one's to answer
  requestsStalled = false;
  queue.AddMessage(Message::Of(kNetConnected));
  return stream;
}

// Lets QueueOverflow and std::bad_alloc through, with the decoder's memory already given back.
void CreateSocket::_myReceiveControl(std::shared_ptr<TcpSocket> stream, std::stop_token stop) {
  // Where the heartbeat thread and the latency look in, until the stream ends.
  struct Published {
    ~Published() {
      const std::lock_guard lock(owner.mutex);
      if (owner.inbox == inbox) owner.inbox.reset();
    }
    CreateSocket& owner;
    const std::shared_ptr<Inbox> inbox;
  } const published{
      *this, std::make_shared<Inbox>(stream, cipher, queue,
                                     [this](std::string_view payload, Clock::time_point arrived) {
                                       OnHeartbeat(payload, arrived);
                                     })};
  {
    const std::lock_guard lock(mutex);
    if (socket == stream) inbox = published.inbox;
  }
  try {
    std::vector<char> buffer(kReadSize);
    for (bool open = true; open;) open = published.inbox->WaitAndTake(buffer);
    if (!stop.stop_requested()) LogWarning("nRecLenth <= 0  == 0（服务器关闭了连接）");
  } catch (const QueueOverflow&) {
    throw;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& error) {
    if (!stop.stop_requested()) LogWarning("接收消息失败:{}", error.what());
  }
}

void CreateSocket::OnHeartbeat(std::string_view payload, Clock::time_point arrived) {
  {
    const std::lock_guard lock(mutex);
    heartbeatHeard = arrived;
    if (payload != kProbe) return;
    probeOwed = true;
  }
  probeHeard.notify_one();
}

void CreateSocket::socketListener(std::stop_token stop) {
  NameThisThread("net-heartbeat");
  Clock::time_point nextCheck = Clock::now() + options.heartbeatInterval;
  std::unique_lock lock(mutex);
  while (true) {
    const bool asked = probeHeard.wait_until(lock, stop, nextCheck, [this] { return probeOwed; });
    if (stop.stop_requested()) return;
    probeOwed = false;
    lock.unlock();
    if (asked) _sendHeart(kProbeAnswer);
    if (Clock::now() >= nextCheck) {
      CheckHeartbeat();
      nextCheck = Clock::now() + options.heartbeatInterval;
    }
    lock.lock();
  }
}

// Having never connected counts as silence too, which ends a first connect that hangs. An answer
// that came since the last beat, which wakes nothing, is taken first.
void CreateSocket::CheckHeartbeat() {
  std::unique_lock lock(mutex);
  if (const std::shared_ptr<Inbox> current = inbox) {
    lock.unlock();
    current->LookIn(/*mayWait=*/true);
    lock.lock();
  }
  const Clock::time_point now = Clock::now();
  if (!heartbeatHeard || now - *heartbeatHeard > options.silenceLimit) {
    heartbeatHeard = heartbeatSent = now;
    const std::stop_source silentAttempt = attempt;
    lock.unlock();
    LogWarning("服务器没有响应，重新连接");
    _netDownControl(silentAttempt);
  } else if (socket && now - heartbeatSent >= options.heartbeatInterval) {
    heartbeatSent = now;
    const std::shared_ptr<Inbox> current = inbox;
    lock.unlock();
    if (current) current->ExpectAnswer();
    const bool sent = _sendHeart(kBeat);
    if (current) current->BeatSent(sent);
  }
}

void CreateSocket::_netDownControl(std::stop_source lostAttempt) {
  const std::lock_guard lock(mutex);
  if (!lostAttempt.request_stop()) return;
  socket.reset();
  inbox.reset();
  queue.AddMessage(Message::Of(kNetDown));
}

// A failure is left for the receive thread to notice and report.
bool CreateSocket::_send(const Frame& frame, milliseconds startPatience) {
  std::unique_lock lock(mutex);
  const std::shared_ptr<TcpSocket> stream = socket;
  lock.unlock();
  if (!stream) return false;
  const std::string bytes = EncodeFrame(frame, _getCurTime());
  try {
    LogDebug("发送消息了，长度{}", bytes.size());
    requestsStalled = !stream->Write(bytes, startPatience, options.writePatience);
    if (requestsStalled) {
      LogWarning("服务器没有接收，请求等待超时，未发出");
      return false;
    }
    LogDebug("发送成功了{}", bytes.size());
    return true;
  } catch (const std::exception& error) {
    LogWarning("{} ERROR!!!!!!!!!!!!!!!!", error.what());
    return false;
  }
}

}  // namespace quorvel
