#include "clubs/club_row.h"

#include "device/pictures/show_picture.h"
#include "engine/ui/label.h"

namespace quorvel {

void ClubRow::Write(std::string_view path, std::string_view text) {
  Child<Label>(path)->SetText(text);
}

void ClubRow::LoadPicture(std::string_view path, std::string_view address) {
  ShowPicture(Child<SpriteGraphic>(path), address);
}

}  // namespace quorvel
