#include "drive/commands.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/base/numbers.h"

namespace quorvel {
namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

// As a shell does: quotes group, a backslash escapes, and # at the start of a word ends the line.
Words SplitWords(std::string_view line) {
  Words words;
  bool inWord = false;
  char quote = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (!quote && (c == ' ' || c == '\t' || c == '\r')) {
      inWord = false;
      continue;
    }
    if (!inWord && c == '#') break;
    if (!std::exchange(inWord, true)) words.emplace_back();
    const char next = i + 1 < line.size() ? line[i + 1] : 0;
    if (c == '\\' && next && (!quote || (quote == '"' && (next == '"' || next == '\\')))) {
      words.back() += line[++i];
    } else if (quote ? c == quote : c == '"' || c == '\'') {
      quote = quote ? 0 : c;
    } else {
      words.back() += c;
    }
  }
  if (quote) throw DriverError("a quote is not closed");
  return words;
}

float Number(const std::string& word) {
  if (const std::optional<float> number = ParseFloat(word)) return *number;
  throw DriverError("\"" + word + "\" is no number");
}

float Duration(const std::string& word) {
  if (Number(word) < 0) throw DriverError("a time cannot be negative");
  return Number(word);
}

Key KeyNamed(const std::string& name) {
  if (name == "back") return Key::Back;
  if (name == "enter") return Key::Enter;
  if (name == "backspace") return Key::Backspace;
  throw DriverError("no key \"" + name + "\"; there are back, enter and backspace");
}

struct Call {
  Driver& driver;
  const Words& words;
  Json& answer;
};

void ListTexts(Call call) {
  call.answer["texts"] = Json::array();
  for (const ShownText& shown : call.driver.Texts()) {
    call.answer["texts"].push_back({{"path", shown.path}, {"text", shown.text}});
  }
}

void Tap(Call call) {
  if (call.words.size() == 2) return call.driver.Tap(call.words[1]);
  if (call.words.size() == 3) throw DriverError("usage: tap TARGET [DX DY]");
  call.driver.Tap(call.words[1], {Number(call.words[2]), Number(call.words[3])});
}

struct Command {
  std::string_view name;
  std::string_view usage;
  size_t leastArguments;
  size_t mostArguments;
  void (*run)(Call);
};

const Command kCommands[] = {
    {"tap", "TARGET [DX DY]", 1, 3, Tap},
    {"drag", "TARGET DX DY", 3, 3,
     [](Call c) {
       c.driver.Drag(c.words[1], {Number(c.words[2]), Number(c.words[3])});
     }},
    {"type", "TEXT", 1, 1, [](Call c) { c.driver.Type(c.words[1]); }},
    {"key", "back|enter|backspace", 1, 1, [](Call c) { c.driver.PressKey(KeyNamed(c.words[1])); }},
    {"wait", "SECONDS", 1, 1, [](Call c) { c.driver.Wait(Duration(c.words[1])); }},
    {"until", "TEXT [SECONDS]", 1, 2,
     [](Call c) { c.driver.Until(c.words[1], c.words.size() > 2 ? Duration(c.words[2]) : 5); }},
    {"texts", "", 0, 0, ListTexts},
    {"links", "", 0, 0, [](Call c) { c.answer["links"] = c.driver.Links(); }},
    {"clipboard", "", 0, 0, [](Call c) { c.answer["clipboard"] = c.driver.Clipboard(); }},
    {"sounds", "", 0, 0, [](Call c) { c.answer["sounds"] = c.driver.Sounds(); }},
    {"vibrations", "", 0, 0, [](Call c) { c.answer["vibrations"] = c.driver.Vibrations(); }},
    {"shot", "FILE", 1, 1, [](Call c) { c.driver.SaveScreen(c.words[1]); }},
};

void Run(Call call) {
  const std::string& name = call.words.front();
  const Command* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw DriverError("no command \"" + name + "\"");
  const size_t count = call.words.size() - 1;
  if (count < command->leastArguments || count > command->mostArguments) {
    throw DriverError("usage: " + name + " " + std::string(command->usage));
  }
  command->run(call);
}

}  // namespace

std::optional<Answer> RunCommand(Driver& driver, std::string_view line) {
  Json answer = {{"ok", true}};
  try {
    const Words words = SplitWords(line);
    if (words.empty()) return std::nullopt;
    Run({driver, words, answer});
  } catch (const std::exception& error) {
    answer = {{"ok", false}, {"error", error.what()}};
  }
  return Answer{answer["ok"].get<bool>(),
                answer.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

}  // namespace quorvel
