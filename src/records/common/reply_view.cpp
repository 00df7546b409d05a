#include "records/common/reply_view.h"

#include "core/shell/static_function.h"
#include "device/pictures/show_picture.h"
#include "engine/base/numbers.h"
#include "uikit/widgets/card_row.h"
#include "uikit/widgets/data_icon.h"

namespace quorvel {

void ReplyView::Write(std::string_view path, std::string_view text) const {
  root->Child<Label>(path)->SetText(text);
}

void ReplyView::Text(std::string_view path, std::string_view key, std::string_view prefix) const {
  Write(path, std::string(prefix) + reply.TextOr(key));
}

void ReplyView::Score(std::string_view path, std::string_view key) const {
  Text(path, key);
  root->Child<Label>(path)->SetColor(StaticFunction::GetColor(reply.Int64(key).value_or(0)));
}

void ReplyView::Picture(std::string_view path, std::string_view key) const {
  ShowPicture(root->Child<SpriteGraphic>(path), reply.TextOr(key));
}

void ReplyView::Cards(std::string_view path, std::string_view key) const {
  root->Child<CardRow>(path)->ShowJoined(reply.TextOr(key));
}

void ReplyView::Rings(std::span<const Ring> rings) const {
  std::vector<Ref<DataIcon>> dataicons;
  for (const Ring& ring : rings) dataicons.push_back(root->Child<DataIcon>(ring.path));
  for (size_t i = 0; i < rings.size(); ++i) {
    const float fraction = ParseFloat(reply.TextOr(rings[i].key)).value_or(0);
    dataicons[i]->SetData(dataicons, fraction, rings[i].caption);
  }
}

}  // namespace quorvel
