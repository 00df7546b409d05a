#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/net/reply.h"
#include "engine/scene/node.h"

namespace quorvel {

class InputField;
class Label;

// A club's Telegram, LINE and WhatsApp contacts: their inputs on the forms, their lines on the
// detail screen. They are free text; nothing checks their form or makes links of them.
class ClubSeaContactUi {
 public:
  using Names = std::initializer_list<std::string_view>;

  // Any may be empty.
  struct Fields {
    Ref<InputField> telegram;
    Ref<InputField> line;
    Ref<InputField> whatsapp;
  };

  static constexpr const char* kTelegramHint = "Telegram（@用户名或链接）";
  static constexpr const char* kLineHint = "LINE（ID 或链接）";
  static constexpr const char* kWhatsAppHint = "WhatsApp（+国际区号）";

  // Finds the three rows, copying those that the form lacks, and empties their inputs.
  static Fields EnsureInputs(const Ref<Node>& root, Names telegramNames);
  // Trimmed; empty without an input.
  static std::string SafeText(const Ref<InputField>& input);

  static std::string ReadHashtable(const Reply& map, std::string_view key,
                                   std::string_view fallbackKey = {});
  static Ref<Node> FindContactPanel(const Ref<Node>& area);
  // Writes the three lines. The panel's button copies the first contact that is given.
  static void BindDisplay(const Ref<Node>& panel, const std::string& telegram,
                          const std::string& line, const std::string& whatsapp);

  // Does nothing for an empty Ref.
  static void DestroyNode(const Ref<Node>& node);
  // Empties a label and switches it off.
  static void Blank(const Ref<Label>& label);

 private:
  // The node below `root` with the earliest of the names, leaving out the form's other rows.
  static Ref<Node> FindTransform(const Ref<Node>& root, Names names);
};

}  // namespace quorvel
