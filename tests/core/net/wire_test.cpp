#include <gtest/gtest.h>

#include "core/net/base64.h"
#include "core/net/message_control.h"
#include "core/net/request.h"
#include "core/net/stream_decoder.h"
#include "core/net/wire_error.h"
#include "core/net/wire_samples.h"
#include "engine/base/errors.h"

namespace quorvel {
namespace {

using namespace std::string_literals;

// Made with: printf %s "$envelope" | openssl enc -aes-BITS-cbc -K KEY_HEX -iv IV_HEX -base64 -A
TEST(Cipher, AgreesWithTheOpensslCommand) {
  const std::pair<const char*, const char*> kKeysAndTexts[] = {
      {kScrambledKey, "nRbHcivw0afqM7Q1FUMRleSatleoVQ7dV+uzDoAVCM8="},
      {"MG1sa2ppaGdmZWRjYmE5ODc2NTQzMjFu", "ZXj2VPccNUCVIO7mFlypUjePIOip5i+r2ytzv9skZTo="},
      {"MHV0c3JxcG9ubWxramloZ2ZlZGNiYTk4NzY1NDMyMXY=",
       "61Fk7Pvkjj0bgNJ6hSDW+mg9P6K0zHp+2TomaQMAN8M="},
  };
  DataEncrypt cipher(kIv);
  for (const auto& [key, text] : kKeysAndTexts) {
    cipher.DecryptKeyVM(key);
    EXPECT_EQ(cipher.Encrypt(RequestEnvelope("c/getMyClub", {"1"})), text);
    EXPECT_EQ(cipher.Decrypt(text), R"({"m":"c/getMyClub","a":["1"]})");
  }
}

TEST(Cipher, NeedsAKeyThatAesAccepts) {
  DataEncrypt cipher(kIv);
  EXPECT_THROW(cipher.Encrypt("x"), MissingObject);
  cipher.DecryptKeyVM(EncodeBase64(std::string(20, 'k')));
  EXPECT_THROW(cipher.Encrypt("x"), WireError);

  cipher.DecryptKeyVM(kScrambledKey);
  const std::string before = cipher.Encrypt("");
  for (const char* bad : {"", "YQ==", "not base64!", "YW=j", "YWJ", "Y==="}) {
    EXPECT_THROW(cipher.DecryptKeyVM(bad), WireError) << bad;
  }
  EXPECT_EQ(cipher.Encrypt(""), before);
}

TEST(Request, WritesEachKindOfArgument) {
  EXPECT_EQ(Arguments({"牌\"\n", "7"s, -3, size_t{0}, int64_t{1} << 40, true, nullptr}).ToJson(),
            R"(["牌\"\n","7",-3,0,1099511627776,true,null])");
  EXPECT_EQ(Arguments(std::vector{"a"s, "b"s}).ToJson(), R"(["a","b"])");
  EXPECT_EQ(RequestEnvelope("a/quitLogin", {}), R"({"m":"a/quitLogin","a":[]})");
}

TEST(Frame, HasABigEndianHeader) {
  EXPECT_EQ(EncodeFrame({FrameType::Heartbeat, "@", "xy"}, 0x0102030405060708),
            "\0\0\0\x15\0\x63\1\2\3\4\5\6\7\x08\0\0\0\2@xy"s);
}

class StreamDecoderTest : public testing::Test {
 protected:
  DataEncrypt cipher{kIv};
  MessageControl queue;
  StreamDecoder decoder{cipher, queue, [](std::string_view) {}};
};

TEST_F(StreamDecoderTest, SkipsBadJsonAndUnknownFramesAlone) {
  const std::string deep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  decoder.Feed(KeyFrame() + DataFrame("{oops}") + DataFrame("[1]") + DataFrame("") +
               DataFrame(deep) + FrameBytes(FrameType{5}, "") + DataFrame(R"({"m":"ok"})", "\0b"s));

  const Message message = queue.PostMessage().value();
  EXPECT_EQ(message.hashtable.Text("m"), "ok");
  EXPECT_EQ(message.data, "\0b"s);
  EXPECT_FALSE(queue.PostMessage());
}

TEST_F(StreamDecoderTest, CutsABareHeaderOnlyWhenAByteFollowsIt) {
  std::vector<std::string> beats;
  StreamDecoder listening(cipher, queue, [&](std::string_view beat) { beats.emplace_back(beat); });
  const std::string bare = FrameBytes(FrameType::Heartbeat, "");
  listening.Feed(bare);
  EXPECT_TRUE(beats.empty());
  listening.Feed(FrameBytes(FrameType::Heartbeat, "-").substr(0, 1));
  EXPECT_EQ(beats, std::vector<std::string>{""});
  listening.Feed(FrameBytes(FrameType::Heartbeat, "-").substr(1) + bare + bare);
  EXPECT_EQ(beats, (std::vector<std::string>{"", "-", ""}));
}

TEST_F(StreamDecoderTest, RefusesFramesThatCannotBeCutOrDecrypted) {
  // With the first byte behind it, which lets the cutting begin.
  const auto header = [](std::string length, std::string block) {
    return length + "\0\x05"s + std::string(8, '\0') + block + "x";
  };
  const std::string kStreams[] = {
      header("\0\0\0\x11"s, "\0\0\0\0"s),
      header("\1\0\0\1"s, "\0\0\0\0"s),
      header("\xff\xff\xff\xff", "\0\0\0\0"s),
      header("\0\0\0\x13"s, "\0\0\0\2"s),
      header("\0\0\0\x13"s, "\xff\xff\xff\xff"),
      DataFrame("{}"),  // before any key
      KeyFrame() + FrameBytes(FrameType::Data, "***"),
      KeyFrame() + FrameBytes(FrameType::Data, "") + FrameBytes(FrameType::Heartbeat, "-"),
      KeyFrame() + FrameBytes(FrameType::Data, EncodeBase64(std::string(16, 'x'))),
  };
  for (const std::string& stream : kStreams) {
    StreamDecoder fresh(cipher, queue, nullptr);
    EXPECT_THROW(fresh.Feed(stream), std::runtime_error) << &stream - kStreams;
  }
}

}  // namespace
}  // namespace quorvel
