#include "drive/commands.h"

#include "engine/audio/audio_channel.h"
#include "engine/platform/platform.h"
#include "support/screen_test.h"

namespace quorvel {
namespace {

using CommandsTest = ScreenTest;

TEST_F(CommandsTest, EveryLineGetsItsAnswer) {
  Show(R"(
    <Node name="Root">
      <PrimaryButton name="Buried" text="埋着" top="0"/>
      <Plane top="0" height="200"/>
      <PrimaryButton text="罩着" top="300"/>
      <Image name="Mask" top="300" height="100" color="black/0.3"/>
      <TextInput name="Field" bottom="0"/>
      <Label name="Rich" y="-300" markup="true" text="&lt;color=#FF0000>红&lt;/color>"/>
    </Node>)");
  const std::pair<const char*, const char*> script[] = {
      {"  # nothing", ""},
      {"tap 埋着", R"({"ok":false,"error":"cannot reach \"埋着\": it is not on the screen"})"},
      {"tap 罩着",
       R"({"ok":false,"error":"cannot reach \"罩着\": /Root/Mask would take the tap"})"},
      {"type x", R"({"ok":false,"error":"no input field has the keyboard"})"},
      {"tap /Root/Field # the end of a path", R"({"ok":true})"},
      {R"(type 'a b'"#\""c\ d)", R"({"ok":true})"},
      {"key backspace", R"({"ok":true})"},
      {"until 红 0", R"({"ok":true})"},
      {"texts",
       R"({"ok":true,"texts":[{"path":"/Root/Button/Text","text":"罩着"},)"
       R"({"path":"/Root/Field/Text","text":"a b#\"c "},{"path":"/Root/Rich","text":"红"}]})"},
      {"links", R"({"ok":true,"links":[]})"},
      {"drag 红 1", R"({"ok":false,"error":"usage: drag TARGET DX DY"})"},
      {"wait 'soon", R"({"ok":false,"error":"a quote is not closed"})"},
  };
  for (const auto& [line, expected] : script) {
    EXPECT_EQ(RunCommand(*this, line).value_or(Answer()).json, expected) << line;
  }
}

TEST_F(CommandsTest, APointTwinsAndTheDeviceAreReached) {
  Show(R"(
    <Node name="Root">
      <Node name="Mask" top="0" height="400" color="black/0.5"/>
      <Image name="Card" top="100" size="200 200" color="card"/>
      <TextInput name="Field" top="500" placeholder="甲"/>
      <TextInput name="Field" top="600" placeholder="乙"/>
    </Node>)");
  Platform::Clipboard().SetText("抄");
  PlayOneShot("Audio/fapai", 1);
  Platform::Vibrator().Vibrate();
  const std::pair<const char*, const char*> script[] = {
      {"tap /Mask",
       R"({"ok":false,"error":"cannot reach \"/Mask\": /Root/Card would take the tap"})"},
      {"tap /Mask 0 150", R"({"ok":true})"},
      {"tap /Mask 0 -300",
       R"({"ok":false,"error":"cannot reach \"/Mask\": the point lies outside it"})"},
      {"tap /Mask 0", R"({"ok":false,"error":"usage: tap TARGET [DX DY]"})"},
      {"tap /Field[3]",
       R"({"ok":false,"error":"cannot reach \"/Field[3]\": it is not on the screen"})"},
      {"tap /Field[2]", R"({"ok":true})"},
      {"type 二", R"({"ok":true})"},
      {"texts", R"({"ok":true,"texts":[{"path":"/Root/Field/Placeholder","text":"甲"},)"
                R"({"path":"/Root/Field/Text","text":"二"}]})"},
      {"clipboard", R"({"ok":true,"clipboard":"抄"})"},
      {"sounds", R"({"ok":true,"sounds":["Audio/fapai"]})"},
      {"vibrations", R"({"ok":true,"vibrations":1})"},
  };
  for (const auto& [line, expected] : script) {
    EXPECT_EQ(RunCommand(*this, line).value_or(Answer()).json, expected) << line;
  }
}

}  // namespace
}  // namespace quorvel
