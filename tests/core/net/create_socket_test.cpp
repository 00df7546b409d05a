/*
 * Tests the client's connection over real loopback sockets, with the test's own thread playing the
 * server. Attempt starts the receive thread, which reports through the queue: kNetConnected, then
 * the pushed messages, and kNetDown on a loss. ConnectWithKey also sends the key frame, which
 * _sendMsg needs before its first request. The options are handed over when Attempt makes the
 * connection object, so a test sets them before that.
 */
#include "core/net/create_socket.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "core/net/loopback_server.h"
#include "core/net/message_control.h"
#include "core/net/tcp_socket.h"
#include "core/net/wire_samples.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

// Polls until the condition holds or 20 seconds have passed. The condition may run many times and
// may have effects, as in NextRoute, where each call tries to take a message.
template <class Condition>
bool Eventually(Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(200us);
  }
  return true;
}

// Listing /proc/self/fd opens a descriptor that is counted too. It is there in every count, so
// comparing two counts still works.
ptrdiff_t CountEntries(const char* folder) {
  return std::distance(std::filesystem::directory_iterator(folder), {});
}

// How often the process's threads of that name have gone to sleep, and so been woken.
int64_t VoluntarySwitches(const std::string& threadName) {
  int64_t switches = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    if (name != threadName) continue;
    std::ifstream status(task.path() / "status");
    for (std::string line; std::getline(status, line);) {
      // The prefix is 24 characters long, and stoll skips the blank after it. Testing the start of
      // the line keeps out the nonvoluntary_ctxt_switches line, which contains the same words.
      if (line.starts_with("voluntary_ctxt_switches:")) switches += std::stoll(line.substr(24));
    }
  }
  return switches;
}

// The route goes into the JSON unescaped, so it must hold no quotes or backslashes. Push("ready")
// frames {"m":"ready"}.
std::string Push(const std::string& route) { return DataFrame(R"({"m":")" + route + "\"}"); }

class CreateSocketTest : public testing::Test {
 protected:
  CreateSocketTest() { SetConsoleLogLevel(LogLevel::Error); }

  // Takes the oldest message off the queue. After 20 seconds without one it returns a text that
  // matches no route, so the caller's comparison fails readably instead of hanging.
  std::string NextRoute() {
    std::optional<Message> message;
    Eventually([&] { return (message = queue.PostMessage()).has_value(); });
    return message ? message->hashtable.Text("m") : "nothing came";
  }

  // The object is made once and then reused, which is what lets a reconnect keep the key. A test
  // that wants a new one resets connection first.
  void Attempt() {
    if (!connection) connection.emplace(options, queue);
    connection->CreateReceiveThread();
  }

  // The listener's backlog holds the new connection until Accept takes it. A failed ASSERT in here
  // leaves this helper, not the test that called it.
  void Connect() {
    Attempt();
    server.Accept();
    ASSERT_EQ(NextRoute(), kNetConnected);
  }

  void ConnectWithKey() {
    Connect();
    // Key and message go out together. Frames are handled in order, so once "ready" arrives the
    // key has been taken and _sendMsg may be used.
    server.Send(KeyFrame() + Push("ready"));
    ASSERT_EQ(NextRoute(), "ready");
  }

  // The order of these members matters: options needs the server's port, and connection comes last
  // so that it is destroyed first, while the queue it reports to still exists. The long heartbeat
  // interval keeps beats out of the tests that do not shorten it.
  LoopbackServer server;
  SocketOptions options{"127.0.0.1", server.port, kIv, /*connectPause=*/0ms,
                        /*heartbeatInterval=*/1h};
  MessageControl queue;
  std::optional<CreateSocket> connection;
};

TEST_F(CreateSocketTest, SendsOnlyOnceTheKeyHasComeAndKeepsItOverAReconnect) {
  Connect();
  EXPECT_THROW(connection->_sendMsg("a/early", {}, ""), MissingObject);
  server.Send(KeyFrame() + Push("ready"));
  ASSERT_EQ(NextRoute(), "ready");
  EXPECT_TRUE(connection->_sendMsg("c/getMyClub", {"1"}, ""));
  EXPECT_EQ(server.Receive().payload, "nRbHcivw0afqM7Q1FUMRleSatleoVQ7dV+uzDoAVCM8=");

  server.HangUp();
  ASSERT_EQ(NextRoute(), kNetDown);
  // With a key but no connection a request returns false; before the key had come it threw.
  EXPECT_FALSE(connection->_sendMsg("a/lost", {}, ""));

  Connect();
  EXPECT_TRUE(connection->_sendMsg("c/getMyClub", {"1"}, ""));
  // Connect sent no key frame this time. The same request still gives the same payload, so the
  // first key is in use.
  EXPECT_EQ(server.Receive().payload, "nRbHcivw0afqM7Q1FUMRleSatleoVQ7dV+uzDoAVCM8=");
}

TEST_F(CreateSocketTest, SendsAPlainTextWithItsTrailingBlock) {
  // No key frame is sent, so _sendString works without one and the payload arrives unchanged.
  Connect();
  EXPECT_TRUE(connection->_sendString("plain", "block"));
  const Frame frame = server.Receive();
  EXPECT_EQ(frame.payload, "plain");
  EXPECT_EQ(frame.block, "block");
}

TEST_F(CreateSocketTest, DecodesFramesSplitAtAnyByteAndSeveralInOneRead) {
  ConnectWithKey();
  const std::string split = Push("split");
  for (size_t cut = 1; cut < split.size(); ++cut) {
    // The arrival of "whole" shows that the first half was read before the second is sent.
    server.Send(Push("whole") + split.substr(0, cut));
    ASSERT_EQ(NextRoute(), "whole");
    // One write completes the cut frame and brings two more, so leftovers and several frames in
    // one read are covered together. The cut runs from 1 to size - 1, which leaves neither part
    // empty.
    server.Send(split.substr(cut) + Push("second") + Push("third"));
    for (const char* route : {"split", "second", "third"}) ASSERT_EQ(NextRoute(), route) << cut;
  }
}

TEST_F(CreateSocketTest, ReportsEachLossOnceAndStartsAfresh) {
  // Four endings: a plain close, a frame cut short, bytes that form no frame, and a payload that
  // cannot be decoded. The message behind the last one must not be delivered.
  const std::string kLastWords[] = {"", Push("cut").substr(0, 25), std::string(18, '\xff'),
                                    FrameBytes(FrameType::Data, "***") + Push("unread")};
  for (const std::string& bytes : kLastWords) {
    // Expects kNetConnected as the next message, so a loss reported twice, or bytes left over from
    // the last connection, would fail here.
    ConnectWithKey();
    server.Send(bytes);
    server.HangUp();
    ASSERT_EQ(NextRoute(), kNetDown);
  }
  ConnectWithKey();
  connection.reset();
  EXPECT_FALSE(queue.PostMessage()) << "closing is no loss";
}

TEST_F(CreateSocketTest, AServerPastTheQueuesLimitsIsALostConnection) {
  // The wrapping {"m":""} adds 8 bytes to the 1 000 of the route.
  const std::string route(1'000, 'r');  // a message of 1 008 bytes
  struct Case {
    QueueLimits limits;
    int pushes;
    bool lost;
  };
  // Each limit is tried when just reached and when passed by one: 4 messages make 4 032 bytes and
  // fit, the fifth makes 5 040 and does not. The last case goes far past the limit.
  const Case kCases[] = {
      {{.messages = 40}, 40, false},    {{.messages = 40}, 41, true},
      {{.bytes = 4 * 1'008}, 4, false}, {{.bytes = 4 * 1'008}, 5, true},
      {{.messages = 40}, 400, true},
  };
  for (const auto& [limits, pushes, lost] : kCases) {
    // Atomic because the listener is called from the receive thread while the test polls.
    std::atomic<bool> heardAll = false;
    const LogListener listener([&](LogLevel, std::string_view line) {
      for (const char* end : {"积压", "服务器关闭了连接"})
        heardAll = heardAll || line.find(end) != line.npos;
    });
    MessageControl bounded(limits);
    CreateSocket socket(options, bounded);
    socket.CreateReceiveThread();
    server.Accept();
    // Takes the report of the connection off the queue, so the flood starts with an empty one.
    ASSERT_TRUE(Eventually([&] { return bounded.PostMessage().has_value(); }));
    std::string flood = KeyFrame();
    for (int i = 0; i < pushes; ++i) flood += Push(route);
    server.Send(flood);
    // A flood that fits leaves the connection up, so the server ends it and both kinds of case
    // finish with a kNetDown.
    if (!lost) server.HangUp();
    // Nothing is taken from the queue until the log shows that the flood is over. Draining earlier
    // would make room and could hide an overflow.
    ASSERT_TRUE(Eventually([&] { return heardAll.load(); })) << pushes;

    std::vector<std::string> routes;
    Eventually([&] {
      while (std::optional<Message> message = bounded.PostMessage()) {
        routes.push_back(message->hashtable.Text("m"));
      }
      return !routes.empty() && routes.back() == kNetDown;
    });
    // On an overflow the waiting messages are dropped too, so kNetDown is all that remains.
    std::vector<std::string> expected(lost ? 0 : pushes, route);
    expected.emplace_back(kNetDown);
    EXPECT_EQ(routes, expected) << pushes;

    socket.CreateReceiveThread();
    server.Accept();
    EXPECT_TRUE(Eventually([&] { return bounded.PostMessage().has_value(); })) << "reconnects";
  }
}

TEST_F(CreateSocketTest, AnyFailureToOpenIsANetDown) {
  // The temporary server closes at the end of this statement, which leaves a port where nobody
  // listens.
  options.port = LoopbackServer().port;
  for (const char* address : {"127.0.0.1", "not an address", ""}) {
    options.address = address;
    connection.reset();
    Attempt();
    EXPECT_EQ(NextRoute(), kNetDown) << address;
  }
}

TEST_F(CreateSocketTest, LogsEveryFailedConnectWithItsReason) {
  options.port = LoopbackServer().port;
  std::vector<std::string> failures;
  const LogListener listener([&](LogLevel, std::string_view line) {
    if (line.starts_with("连接服务器失败:")) failures.emplace_back(line);
  });
  for (int attempt = 0; attempt < 3; ++attempt) {
    Attempt();
    ASSERT_EQ(NextRoute(), kNetDown);
  }
  EXPECT_THAT(failures, testing::Each("连接服务器失败:Connection refused"));
  // Each also matches an empty list, so the count is needed to show one line for every attempt.
  EXPECT_EQ(failures.size(), 3);
}

TEST_F(CreateSocketTest, AHundredReconnectsLeaveNothingBehind) {
  std::jthread([] {}).join();  // a sanitiser starts a thread of its own with the first one
  const ptrdiff_t threads = CountEntries("/proc/self/task");
  const ptrdiff_t descriptors = CountEntries("/proc/self/fd");
  for (int i = 0; i < 100; ++i) {
    ConnectWithKey();
    server.HangUp();
    ASSERT_EQ(NextRoute(), kNetDown);
  }
  connection.reset();
  // The descriptors must be closed by the time reset returns, while an ended thread may stay
  // listed for a moment and so gets time to go.
  EXPECT_EQ(CountEntries("/proc/self/fd"), descriptors);
  EXPECT_TRUE(Eventually([&] { return CountEntries("/proc/self/task") <= threads; }));
}

TEST_F(CreateSocketTest, AnswersAProbe) {
  Connect();
  // Zero until something has been measured; the answered probe below makes it positive.
  EXPECT_EQ(connection->GetLatency(), 0);
  server.Send(FrameBytes(FrameType::Heartbeat, "-"));
  const Frame answer = server.Receive();
  EXPECT_EQ(answer.type, FrameType::Heartbeat);
  EXPECT_EQ(answer.payload, "+");
  EXPECT_GT(connection->GetLatency(), 0);
}

TEST_F(CreateSocketTest, BeatsAndGivesUpOnASilentServer) {
  options.heartbeatInterval = 800ms;
  options.silenceLimit = 3s;
  Connect();
  EXPECT_EQ(server.Receive().payload, "@");
  // Negative while a beat has no answer. The server stays silent, so the silence limit then ends
  // the connection, and the last Connect shows that it can be opened again.
  EXPECT_LT(connection->GetLatency(), 0);
  EXPECT_EQ(NextRoute(), kNetDown);
  Connect();
}

TEST_F(CreateSocketTest, TakesTheAnswerToABeatWithoutWakingTheReaderAndTimesItsArrival) {
  options.heartbeatInterval = 1s;
  Connect();
  ASSERT_EQ(server.Receive().payload, "@");
  const int64_t before = VoluntarySwitches("net-receive");
  server.Send(FrameBytes(FrameType::Heartbeat, "@"));
  // Less than the 1 s interval, so no further beat is due that would wake the reader. It also puts
  // the reading of the latency at least 300 ms after the answer, past the bound of 250 below.
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(VoluntarySwitches("net-receive"), before);
  const float latency = connection->GetLatency();
  EXPECT_GT(latency, 0);
  EXPECT_LT(latency, 250) << "timed from its arrival, not from when it was taken";
}

TEST_F(CreateSocketTest, DeliversWhatComesWhileABeatIsUnansweredAtOnce) {
  options.heartbeatInterval = 1s;
  ConnectWithKey();
  const std::string beat = FrameBytes(FrameType::Heartbeat, "@");
  const std::string push = Push("behind");
  // Each case is sent in parts, a moment apart; the next beat would take it only after a second.
  const std::vector<std::vector<std::string>> kCases = {
      {beat, push},
      {beat, push.substr(0, 10), push.substr(10)},
      {push.substr(0, 10), push.substr(10)},
      {beat.substr(0, 10), beat.substr(10) + push.substr(0, 1), push.substr(1)},
  };
  for (size_t i = 0; i < std::size(kCases); ++i) {
    // Waits for a new beat, so that each case begins with one unanswered.
    ASSERT_EQ(server.Receive().payload, "@");
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& part : kCases[i]) {
      server.Send(part);
      std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(NextRoute(), "behind") << i;
    // Half the heartbeat interval: a message held back until the next beat would miss it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms) << i;
  }
}

TEST_F(CreateSocketTest, AnswersProbesAtOnceWhetherOrNotTheServerAnswersBeats) {
  options.heartbeatInterval = 1s;
  Connect();
  const std::string probe = FrameBytes(FrameType::Heartbeat, "-");
  ASSERT_EQ(server.Receive().payload, "@");
  server.Send(FrameBytes(FrameType::Heartbeat, "@"));
  std::this_thread::sleep_for(20ms);
  server.Send(probe);
  EXPECT_EQ(server.Receive().payload, "+") << "before the next beat";

  // Two beats go unanswered; from then on nothing waits for answers.
  ASSERT_EQ(server.Receive().payload, "@");
  ASSERT_EQ(server.Receive().payload, "@");
  server.Send(probe);
  EXPECT_EQ(server.Receive().payload, "+") << "before the next beat";
}

TEST_F(CreateSocketTest, NeverWaitsForAConnectThatHangs) {
  // With its backlog taken, a listener leaves further connects unanswered.
  const LoopbackServer full(0);
  // Occupies the backlog, so the connects below get neither an acceptance nor a refusal.
  const TcpSocket first("127.0.0.1", full.port, {});
  options.port = full.port;
  options.heartbeatInterval = 100ms;
  Attempt();
  EXPECT_EQ(NextRoute(), kNetDown);
  Attempt();
  std::this_thread::sleep_for(50ms);
  // Closes while the second connect is still pending. This must neither hang nor report a loss.
  connection.reset();
  EXPECT_FALSE(queue.PostMessage());
}

TEST_F(CreateSocketTest, WritesLongRequestsWholeBetweenProbeAnswers) {
  options.writePatience = 20s;
  ConnectWithKey();
  const std::string text(6 << 20, 'x');
  // Sent from a second thread because the server is not reading yet, and 6 MiB need not fit into
  // the socket's buffers. The thread is joined before the fixture destroys the connection.
  const std::jthread sender([&] { EXPECT_TRUE(connection->_sendMsg("a/long", {text}, "")); });

  for (int probes = 0; probes < 20; ++probes) {
    server.Send(FrameBytes(FrameType::Heartbeat, "-"));
    std::this_thread::sleep_for(10ms);
  }
  // Probes that come while the request holds the socket share one answer.
  Frame frame;
  while ((frame = server.Receive()).type == FrameType::Heartbeat) EXPECT_EQ(frame.payload, "+");
  EXPECT_EQ(frame.payload.size() + kFrameHeaderSize,
            DataFrame(RequestEnvelope("a/long", {text})).size());
  // One more exchange shows that the stream is still cut at the right places after the long
  // request.
  server.Send(FrameBytes(FrameType::Heartbeat, "-"));
  EXPECT_EQ(server.Receive().payload, "+");
}

TEST_F(CreateSocketTest, AServerThatStopsReadingNeverHoldsUpARequest) {
  // Must come before the connection is accepted. The small buffer fills early, within the rounds
  // allowed below.
  server.ShrinkReceiveBuffer();
  ConnectWithKey();
  const std::string probes = [] {
    std::string many;
    for (int i = 0; i < 50; ++i) many += FrameBytes(FrameType::Heartbeat, "-");
    return many;
  }();
  // Requests and answers fill what the server leaves unread, until a request finds no room.
  const std::string filler(4096, 'x');
  bool refused = false;
  std::chrono::steady_clock::duration longest{};
  for (int round = 0; round < 4000 && !refused; ++round) {
    // TrySend, because a blocking Send could stall this thread when neither side takes any more
    // bytes.
    server.TrySend(probes);
    const auto start = std::chrono::steady_clock::now();
    refused = !connection->_sendMsg("g/tap", {filler}, "");
    longest = std::max(longest, std::chrono::steady_clock::now() - start);
  }
  EXPECT_TRUE(refused);
  EXPECT_LT(longest, 100ms);
  for (int tap = 0; tap < 5; ++tap) {
    const auto start = std::chrono::steady_clock::now();
    // The way out is still blocked, so even a tiny request is refused, and again without waiting.
    EXPECT_FALSE(connection->_sendMsg("g/tap", {"1"}, ""));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms);
  }
  // Send first writes what TrySend left over, so this message does not land in the middle of a
  // probe.
  server.Send(Push("still heard"));
  EXPECT_EQ(NextRoute(), "still heard");
}

TEST_F(CreateSocketTest, DropsTheConnectionRatherThanLeaveHalfAFrame) {
  options.writePatience = 50ms;
  ConnectWithKey();
  // Nobody reads, so 10 MiB cannot be written within the 50 ms. After part of a frame the server
  // could not find the start of the next, hence the kNetDown.
  EXPECT_FALSE(connection->_sendMsg("a/long", {std::string(10 << 20, 'x')}, ""));
  EXPECT_EQ(NextRoute(), kNetDown);
}

TEST_F(CreateSocketTest, LogsNoSecret) {
  std::string log;
  {
    const LogListener listener([&](LogLevel, std::string_view line) { log += line; });
    ConnectWithKey();
    connection->_sendMsg("a/QDLogin", {"7", "hunter22"}, "");
    // The first message is not valid JSON and the second carries a password; neither may be quoted
    // in the log.
    server.Send(DataFrame("{hunter22}") + DataFrame(R"({"m":"in","a":{"password":"hunter22"}})"));
    ASSERT_EQ(NextRoute(), "in");
  }
  // Shows that the listener heard the request; on an empty log the checks below would pass without
  // proving anything.
  EXPECT_THAT(log, testing::HasSubstr("a/QDLogin"));
  for (const char* secret : {"hunter22", "0123456789abcdef", kScrambledKey}) {
    EXPECT_THAT(log, testing::Not(testing::HasSubstr(secret)));
  }
}

}  // namespace
}  // namespace quorvel
