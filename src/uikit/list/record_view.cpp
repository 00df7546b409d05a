#include "uikit/list/record_view.h"

#include "core/shell/static_function.h"
#include "device/pictures/show_picture.h"
#include "engine/base/numbers.h"
#include "engine/ui/label.h"
#include "uikit/widgets/card_row.h"
#include "uikit/widgets/data_icon.h"

namespace quorvel {

std::string RecordView::Value(std::string_view key) const {
  return listRow ? listRow->Text(key) : reply.TextOr(key);
}

void RecordView::Write(std::string_view path, std::string_view text) const {
  root->Child<Label>(path)->SetText(text);
}

void RecordView::Text(std::string_view path, std::string_view key, std::string_view prefix) const {
  Write(path, std::string(prefix) + Value(key));
}

void RecordView::Score(std::string_view path, std::string_view key) const {
  const std::string score = Value(key);
  const Ref<Label> label = root->Child<Label>(path);
  label->SetText(score);
  label->SetColor(StaticFunction::GetColor(ParseInt64(score).value_or(0)));
}

void RecordView::Show(std::string_view path, bool shown) const {
  root->Child(path)->SetActive(shown);
}

void RecordView::Picture(std::string_view path, std::string_view key) const {
  ShowPicture(root->Child<SpriteGraphic>(path), Value(key));
}

void RecordView::Cards(std::string_view path, std::string_view key) const {
  root->Child<CardRow>(path)->ShowJoined(Value(key));
}

void RecordView::Rings(std::span<const Ring> rings) const {
  std::vector<Ref<DataIcon>> dataicons;
  for (const Ring& ring : rings) dataicons.push_back(root->Child<DataIcon>(ring.path));
  for (size_t i = 0; i < rings.size(); ++i) {
    const float fraction = ParseFloat(Value(rings[i].key)).value_or(0);
    dataicons[i]->SetData(dataicons, fraction, rings[i].caption);
  }
}

}  // namespace quorvel
